// A memory list that keeps the byte at the stack pointer in view and marks it green.
#pragma once

#include "gui/windows/memory_window.h"

#include <optional>

namespace zelsim {

class StackWindow final : public MemWindow {
public:
    StackWindow();

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    /// The addresses from the first line to the last.
    struct Cover {
        int first;
        int last;
        bool restarted; // The lines are all new ones.
    };

    /// Starts with the pointer in the last of so many rows.
    explicit StackWindow(int rows);

    void suspend() override { pointerView.observe(nullptr); }
    void resume() override;
    void catchUp() override;

    void pointerMoved();
    /// The lines as the moves so far would have left them.
    [[nodiscard]] Cover cover() const;

    Watcher<Word> pointerView;
    // A run moves the pointer far more often than it can make lines, so a move only changes this, and the lines
    // follow once a frame. They end up as if each move had been followed: grown by one line for every step just past
    // either end, and made anew after every jump away from them.
    std::optional<Cover> pending;
};

} // namespace zelsim
