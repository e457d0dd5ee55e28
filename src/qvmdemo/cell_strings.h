// How natives reach a script's variables and strings. A string is a row of cells ended by a zero cell: unpacked, with
// one character a cell, or packed, with four, the first in the lowest byte. A bad address throws a Fault.
#pragma once

#include "qvmdemo/machine.h"

namespace zelsim::qvm {

/// The cells of a string without its zero cell.
using CellString = std::vector<UCell>;

/// The host's pointer to the cell that an argument refers to.
std::uint8_t* variable(QvmMachine& machine, Cell address);

CellString readString(QvmMachine& machine, Cell address);
/// Writes the cells and a zero cell, or nothing at all when they do not fit.
void writeString(QvmMachine& machine, Cell address, CellString cells);

bool isPacked(const CellString& string);
/// Either takes a string in either form.
CellString packed(const CellString& string);
CellString unpacked(const CellString& string);

constexpr std::uint8_t byteOf(UCell cell, UCell index) { return cell >> (8 * index); }

} // namespace zelsim::qvm
