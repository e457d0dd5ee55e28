// A memory list that keeps the byte at the stack pointer in view and marks it green.
#pragma once

#include "gui/windows/memory_window.h"

namespace zelsim {

class StackWindow final : public MemWindow {
public:
    StackWindow();

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    /// The addresses of the first line and the last.
    struct Cover {
        int first;
        int last;
    };

    /// Starts with the pointer in the last of so many rows.
    explicit StackWindow(int rows);

    void suspend() override { pointerView.observe(nullptr); }
    void resume() override;
    void catchUp() override;

    void pointerMoved();
    void coverPointer(int pointer);
    /// The lines as they are.
    [[nodiscard]] Cover made() const { return {addresses.first(), addresses.end() - 1}; }

    Watcher<Word> pointerView;
    // A run pushes and pulls far more bytes than lines can be made for, so a move only changes these, and the lines
    // follow once a frame. They end up as if each move had been followed: grown by one line for every step just past
    // either end, and made anew after every jump away from them.
    Cover cover;
    bool restarted = false; // The lines are to be made all anew.
    bool moved = false;     // Since the last frame.
};

} // namespace zelsim
