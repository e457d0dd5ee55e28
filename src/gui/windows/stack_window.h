// A memory list that keeps the byte at the stack pointer in view and marks it green.
#pragma once

#include "gui/windows/memory_window.h"

namespace zelsim {

class StackWindow final : public MemWindow {
public:
    StackWindow();

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    /// Starts with the pointer in the last of so many rows.
    explicit StackWindow(int rows);

    void suspend() override { pointerView.observe(nullptr); }
    void resume() override;
    void catchUp() override;

    void pointerMoved();
    void coverPointer();

    Watcher<Word> pointerView;
    int movesThisFrame = 0;
};

} // namespace zelsim
