/*
 * Turns each byte stored in the data cell into a command or a printed character. Both work on one
 * cursor, which counts through the cells row by row and wraps from the last to the first.
 */
#include "lab/hardware/display.h"

namespace zelsim {

namespace {

enum DisplayCommand : std::uint8_t {
    Clear = 0,
    EndOfText = 4,
    StoreCursor = 5,
    LoadCursor = 6,
    CarriageReturn = 13,
    Filler = 0xFF,
};

} // namespace

Display::Display(Byte& data, Byte& control) : dataWatch(&data, this), control(control) { clear(); }

void Display::putByte(std::uint8_t byte) {
    switch (byte) {
    case Clear:
        clear();
        break;
    case CarriageReturn: {
        const int nextRow = cursor / columns + 1;
        // From cell 25 in row 1 this goes to cell 40; from the last row, or from beyond it, to
        // cell 0.
        cursor = nextRow < rows ? nextRow * columns : 0;
        break;
    }
    case StoreCursor:
        control.set(cursor);
        break;
    case LoadCursor:
        cursor = control.get();
        break;
    case EndOfText:
    case Filler:
        break;
    default:
        print(byte >= ' ' && byte <= '}' ? static_cast<char>(byte) : '.');
    }
}

void Display::print(char character) {
    if (cursor >= cellCount)
        cursor = 0;
    text[cursor] = character;
    cursor = (cursor + 1) % cellCount;
    changed.notify();
}

void Display::clear() {
    cursor = 0;
    text.fill(' ');
    changed.notify();
}

} // namespace zelsim
