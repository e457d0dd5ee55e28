// The cell, which is the abstract machine's one data type, and the machine's error codes.
#pragma once

#include <cstdint>

namespace zelsim::qvm {

using Cell = std::int32_t;
/// A cell for arithmetic that wraps, and for addresses.
using UCell = std::uint32_t;

constexpr UCell cellSize = sizeof(Cell);

/// A halt instruction can end a run with any other number too.
enum class QvmError : Cell {
    None = 0,
    StackCollision = 3,
    Bounds = 4,
    MemoryAccess = 5,
    InvalidInstruction = 6,
    StackUnderflow = 7,
    HeapUnderflow = 8,
    NoCallback = 9,
    TooFewArguments = 10,
    DivisionByZero = 11,
    StepLimit = 12,
    NoMemory = 16,
    InvalidFormat = 17,
    NewerVersion = 18,
    NativeNotFound = 19,
    InvalidIndex = 20,
    LibraryMissing = 21,
};

/// Thrown by a check that fails deep inside an instruction or a native. The host interface turns it into its result.
struct Fault {
    QvmError code;
};

inline void require(bool condition, QvmError otherwise) {
    if (!condition) [[unlikely]]
        throw Fault{otherwise};
}

/// Calls `action`, and answers with the code of the fault that ended it, if one did.
template <class Action>
QvmError catchFault(Action action) {
    try {
        action();
        return QvmError::None;
    } catch (const Fault& fault) {
        return fault.code;
    }
}

/// Cells are little-endian and may lie at any address.
constexpr UCell readCell(const std::uint8_t* bytes) {
    return bytes[0] | UCell{bytes[1]} << 8 | UCell{bytes[2]} << 16 | UCell{bytes[3]} << 24;
}

constexpr void writeCell(std::uint8_t* bytes, UCell value) {
    bytes[0] = value;
    bytes[1] = value >> 8;
    bytes[2] = value >> 16;
    bytes[3] = value >> 24;
}

} // namespace zelsim::qvm
