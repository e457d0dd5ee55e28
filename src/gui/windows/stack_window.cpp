#include "gui/windows/stack_window.h"

#include "cpu/kern.h"

namespace zelsim {

namespace {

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
    Cover lines = cover();
    const int pointer = stackPointer();
    if (pointer == lines.first - 1)
        --lines.first;
    else if (pointer == lines.last + 1)
        ++lines.last;
    else if (pointer < lines.first || pointer > lines.last) {
        const int first = std::max(pointer + 1 - usualRows, 0);
        lines = {first, first + usualRows - 1, true};
    }
    pending = lines;
    invalidate();
}

StackWindow::Cover StackWindow::cover() const {
    const Cover made{addresses.first(), addresses.end() - 1, false};
    if (!pending || pending->restarted)
        return pending.value_or(made);
    // Scrolling may have added lines at the end meanwhile.
    return {pending->first, std::max(pending->last, made.last), false};
}

void StackWindow::catchUp() {
    MemWindow::catchUp();
    if (!pending)
        return;
    const Cover lines = *std::exchange(pending, std::nullopt);
    if (lines.restarted)
        addresses.restart(lines.first, lines.last + 1 - lines.first);
    while (addresses.first() > lines.first)
        addresses.prepend();
    while (addresses.end() <= lines.last)
        append(addresses.nextLine());
    // Not followed while the window was iconized.
    if (const AListLine* line = addresses.lineOf(stackPointer()))
        makeVisible(*line);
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
