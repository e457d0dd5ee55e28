#include "gui/windows/stack_window.h"

#include "cpu/kern.h"

namespace zelsim {

namespace {

// The lines grow with the pointer byte by byte, so a step is followed move by move; a run is sampled once a frame.
constexpr int mostMovesPerFrame = 32;

std::uint16_t stackPointer() { return theKern->regSP.get(); }

class StackListLine final : public MemListLine {
public:
    using MemListLine::MemListLine;

    [[nodiscard]] QColor backgroundColour() const override {
        return address == stackPointer() ? colours::pointer : MemListLine::backgroundColour();
    }
};

std::unique_ptr<AListLine> makeStackLine(std::uint16_t address) { return std::make_unique<StackListLine>(address); }

} // namespace

StackWindow::StackWindow() : StackWindow(std::min(usualRows, stackPointer() + 1)) {}

StackWindow::StackWindow(int rows)
    : MemWindow(Text::StackListTitle, Icon::Stack, stackPointer() + 1 - rows, rows, makeStackLine),
      pointerView(&theKern->regSP, [this] { pointerMoved(); }) {
    commands.add(Cmd::PlaceSp, [this] {
        if (const AListLine* selected = firstSelected())
            theKern->regSP.set(static_cast<const MemListLine*>(selected)->address);
    });
}

void StackWindow::resume() { pointerView.observe(&theKern->regSP); }

void StackWindow::pointerMoved() {
    coverPointer();
    if (++movesThisFrame >= mostMovesPerFrame)
        pointerView.observe(nullptr);
    invalidate();
}

void StackWindow::coverPointer() {
    const std::uint16_t pointer = stackPointer();
    if (pointer == addresses.first() - 1)
        addresses.prepend();
    else if (pointer == addresses.end())
        append(addresses.nextLine());
    else if (!addresses.lineOf(pointer))
        addresses.restart(std::max(pointer + 1 - usualRows, 0), usualRows);
}

void StackWindow::catchUp() {
    MemWindow::catchUp();
    if (std::exchange(movesThisFrame, 0) == 0)
        return;
    resume();
    coverPointer();
    makeVisible(*addresses.lineOf(stackPointer()));
}

PopupMenu StackWindow::popupMenu() const {
    PopupMenu menu = MemWindow::popupMenu();
    menu.addSeparator();
    if (firstSelected())
        menu.add(Text::MenuPlaceSp, Cmd::PlaceSp);
    menu.add(Text::MenuSetSp, Cmd::SetSp);
    return menu;
}

} // namespace zelsim
