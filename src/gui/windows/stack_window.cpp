/*
 * Follows the stack pointer with a list of memory lines. A move of the pointer is only noted at
 * first: pointerMoved widens or replaces cover, the range of addresses wanted, and asks for a
 * redraw once. catchUp then makes the lines match cover, scrolls to the pointer and reads cover
 * back from the real lines.
 */
#include "gui/windows/stack_window.h"

#include "cpu/kern.h"

namespace zelsim {

namespace {

std::uint16_t stackPointer() { return theKern->regSP.get(); }

class StackListLine final : public MemListLine {
public:
    using MemListLine::MemListLine;

    [[nodiscard]] QColor backgroundColour() const override {
        // Compares with the register at the time of drawing, so the mark moves without any change
        // to the lines.
        return address == stackPointer() ? colours::pointer : MemListLine::backgroundColour();
    }
};

std::unique_ptr<AListLine> makeStackLine(std::uint16_t address) { return std::make_unique<StackListLine>(address); }

} // namespace

// Near address 0 there are fewer rows, so that the first address does not become negative: a
// pointer of 3 gives at most 4 rows, from 0 to 3.
StackWindow::StackWindow() : StackWindow(std::min(usualRows, stackPointer() + 1)) {}

StackWindow::StackWindow(int rows)
    : MemWindow(Text::StackListTitle, Icon::Stack, stackPointer() + 1 - rows, rows, makeStackLine),
      pointerView(&theKern->regSP, [this] { pointerMoved(); }), cover(made()) {
    commands.add(Cmd::PlaceSp, [this] {
        if (const AListLine* selected = firstSelected())
            theKern->regSP.set(static_cast<const MemListLine*>(selected)->address);
    });
}

void StackWindow::resume() { pointerView.observe(&theKern->regSP); }

// Most moves stay inside the lines, and cost no more than the test.
void StackWindow::pointerMoved() {
    if (const int pointer = stackPointer(); pointer < cover.first || pointer > cover.last)
        coverPointer(pointer);
    // Set even if the pointer stays inside the lines, since the green mark has to move. Later
    // moves find the flag set and skip the call until catchUp clears it.
    if (!std::exchange(moved, true))
        invalidate();
}

void StackWindow::coverPointer(int pointer) {
    // Once restarted is set, cover describes lines that are still to be made, and the present ones
    // no longer count.
    if (!restarted) // Scrolling may have added lines at the end.
        cover.last = std::max(cover.last, made().last);
    if (pointer == cover.first - 1) {
        --cover.first;
    } else if (pointer == cover.last + 1) {
        ++cover.last;
    } else if (pointer < cover.first || pointer > cover.last) {
        // Puts the pointer in the last row, or higher up near address 0. If usualRows were 20, a
        // pointer of 50 would give 31 to 50, and a pointer of 5 would give 0 to 19.
        cover.first = std::max(pointer + 1 - usualRows, 0);
        cover.last = cover.first + usualRows - 1;
        restarted = true;
    }
}

void StackWindow::catchUp() {
    MemWindow::catchUp();
    if (std::exchange(moved, false)) {
        if (std::exchange(restarted, false))
            addresses.restart(cover.first, cover.last + 1 - cover.first);
        while (addresses.first() > cover.first)
            addresses.prepend();
        while (addresses.end() <= cover.last)
            append(addresses.nextLine());
        // The pointer may have gone on unseen while the window was iconized.
        if (const AListLine* line = addresses.lineOf(stackPointer()))
            makeVisible(*line);
    }
    cover = made(); // Also after a search, which starts the lines afresh.
}

PopupMenu StackWindow::popupMenu() const {
    PopupMenu menu = MemWindow::popupMenu();
    menu.addSeparator();
    // Cmd::PlaceSp takes its address from the first selected line, so it is offered only if there
    // is one.
    if (firstSelected())
        menu.add(Text::MenuPlaceSp, Cmd::PlaceSp);
    menu.add(Text::MenuSetSp, Cmd::SetSp);
    return menu;
}

} // namespace zelsim
