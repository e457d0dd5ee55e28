/*
 * Copies strings between a script's memory and host vectors, and converts them between the packed
 * and unpacked forms. Script addresses count in bytes, so neighbouring cells are cellSize apart.
 */
#include "qvmdemo/cell_strings.h"

namespace zelsim::qvm {

std::uint8_t* variable(QvmMachine& machine, Cell address) {
    std::uint8_t* cell = nullptr;
    const QvmError error = qvmGetAddr(machine, address, cell);
    require(error == QvmError::None, error);
    return cell;
}

CellString readString(QvmMachine& machine, Cell address) {
    CellString cells;
    for (UCell cell = readCell(variable(machine, address)); cell != 0; cell = machine.program->load(address)) {
        cells.push_back(cell);
        address += cellSize;
    }
    return cells;
}

void writeString(QvmMachine& machine, Cell address, CellString cells) {
    cells.push_back(0);
    // All targets, the zero cell's included, are resolved before the first write, so a bad address
    // throws while the script's memory is still unchanged.
    std::vector<std::uint8_t*> targets;
    targets.reserve(cells.size());
    for (UCell i = 0; i < cells.size(); ++i)
        targets.push_back(variable(machine, address + i * cellSize));
    for (UCell i = 0; i < cells.size(); ++i)
        writeCell(targets[i], cells[i]);
}

// A packed string of one character fits in 0xFF and counts as unpacked, which is harmless as both
// forms are then the same cell.
bool isPacked(const CellString& string) { return !string.empty() && string.front() > 0xFF; }

CellString packed(const CellString& string) {
    if (isPacked(string))
        return string;
    // Rounds up: 5 characters need (5 + 3) / 4 = 2 cells.
    CellString cells((string.size() + cellSize - 1) / cellSize);
    for (std::size_t i = 0; i < string.size(); ++i)
        cells[i / cellSize] |= (string[i] & 0xFF) << (8 * (i % cellSize));
    return cells;
}

CellString unpacked(const CellString& string) {
    if (!isPacked(string))
        return string;
    CellString characters;
    for (const UCell cell : string)
        for (UCell i = 0; i < cellSize; ++i)
            characters.push_back(byteOf(cell, i));
    // Drops the padding of the last cell. The loop ends because a packed string's first cell is
    // not zero.
    while (characters.back() == 0)
        characters.pop_back();
    return characters;
}

} // namespace zelsim::qvm
