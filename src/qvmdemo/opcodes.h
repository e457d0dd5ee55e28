// The instruction set. An instruction is one opcode byte, followed in some by one cell `k`; the three debug records
// have layouts of their own. A "global" is the cell at data address k, a "local" the cell at frame + k, and "via"
// takes that cell as the address. instructions.cpp has the effect of each.
#pragma once

#include <cstdint>

namespace zelsim::qvm {

// clang-format off
enum class Opcode : std::uint8_t {
    AccFromGlobal = 1, AuxFromGlobal, AccFromLocal, AuxFromLocal, AccFromAddress,
    AccViaGlobal = 6, AuxViaGlobal, AccViaLocal, AuxViaLocal,
    AccFromConstant = 10, AuxFromConstant, AccFromFrame, AuxFromFrame,
    GlobalFromAcc = 14, GlobalFromAux, LocalFromAcc, LocalFromAux, AddressFromAcc,
    ViaGlobalFromAcc = 19, ViaGlobalFromAux, ViaLocalFromAcc, ViaLocalFromAux,
    AccFromElement = 23, ElementAddress, AccFromSpecial, SpecialFromAcc, AccFromAux, AuxFromAcc, Exchange,

    PushAcc = 30, PushAux, PushConstant, PushGlobal, PushLocal, PopAcc, PopAux, MoveStack, MoveHeap,
    Enter = 39, Return, ReturnAndDrop, Call, CallAcc, Jump, JumpRelative,

    JumpIfZero = 46, JumpIfNotZero, JumpIfEqual, JumpIfNotEqual,
    JumpIfBelow = 50, JumpIfNotAbove, JumpIfAbove, JumpIfNotBelow,
    JumpIfLess = 54, JumpIfNotGreater, JumpIfGreater, JumpIfNotLess,

    ShiftLeft = 58, ShiftRight, ShiftRightSigned, AccLeftBy, AuxLeftBy, AccRightBy, AuxRightBy,
    MultiplySigned = 65, DivideSigned, DivideSignedSwapped, MultiplyUnsigned, DivideUnsigned, DivideUnsignedSwapped,
    Add = 71, Subtract, SubtractSwapped, BitAnd, BitOr, BitXor, IsZero, Negate, Complement,
    AddConstant = 80, MultiplyConstant, ClearAcc, ClearAux, ClearGlobal, ClearLocal, ExtendAcc, ExtendAux,

    IsEqual = 88, IsNotEqual,
    IsBelow = 90, IsNotAbove, IsAbove, IsNotBelow,
    IsLess = 94, IsNotGreater, IsGreater, IsNotLess, AccIsConstant, AuxIsConstant,

    IncrementAcc = 100, IncrementAux, IncrementGlobal, IncrementLocal, IncrementAddress,
    DecrementAcc = 105, DecrementAux, DecrementGlobal, DecrementLocal, DecrementAddress,

    CopyBytes = 110, CompareBytes, FillCells, Halt, CheckIndex, CallNativeAcc, CallNative,
    FileRecord = 117, LineRecord, SymbolRecord,
};
// clang-format on

/// The operand of AccFromSpecial and SpecialFromAcc.
enum class Special : std::uint32_t { CodeOffset, DataOffset, Heap, StackLimit, Stack, Frame, Ip };

} // namespace zelsim::qvm
