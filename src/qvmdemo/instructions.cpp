// What each opcode does: one row of the table at the end. A row whose function takes `k` has an operand.
#include "qvmdemo/run.h"

#include <algorithm>
#include <cstring>

namespace zelsim::qvm {
namespace {

constexpr Cell asSigned(UCell value) { return static_cast<Cell>(value); }
constexpr UCell extendLowByte(UCell value) { return asSigned(value << 24) >> 24; }

// Only the low byte of a shift count matters.
constexpr UCell shiftLeft(UCell value, std::uint8_t count) { return count < 32 ? value << count : 0; }
constexpr UCell shiftRight(UCell value, std::uint8_t count) { return count < 32 ? value >> count : 0; }
constexpr UCell shiftRightSigned(Cell value, std::uint8_t count) { return value >> std::min<int>(count, 31); }

/// Rounds towards minus infinity. In 64 bits it serves both signednesses, and the smallest cell by -1 does not trap.
void divide(Run& r, std::int64_t dividend, std::int64_t divisor) {
    require(divisor != 0, QvmError::DivisionByZero);
    std::int64_t quotient = dividend / divisor;
    if (dividend % divisor != 0 && (dividend < 0) != (divisor < 0))
        --quotient;
    r.acc = quotient;
    r.aux = dividend - quotient * divisor;
}

UCell* writableSpecial(Run& r, Special special) {
    switch (special) {
    case Special::Heap:
        return &r.heap;
    case Special::Stack:
        return &r.stack;
    case Special::Frame:
        return &r.frame;
    case Special::Ip:
        return &r.ip;
    default:
        return nullptr;
    }
}

UCell readSpecial(Run& r, Special special) {
    switch (special) {
    case Special::CodeOffset:
        return r.image.header.codeOffset;
    case Special::DataOffset:
        return r.image.header.dataOffset;
    case Special::StackLimit:
        return r.machine.stackLimit;
    default:
        const UCell* source = writableSpecial(r, special);
        return source ? *source : r.acc;
    }
}

void writeSpecial(Run& r, Special special) {
    if (UCell* target = writableSpecial(r, special))
        *target = r.acc;
}

void checkGap(const Run& r) {
    constexpr std::int64_t smallestGap = 64;
    require(asSigned(r.heap) + smallestGap <= asSigned(r.stack), QvmError::StackCollision);
}

void moveStack(Run& r, Cell amount) {
    r.aux = r.stack;
    r.stack += amount;
    checkGap(r);
    require(asSigned(r.stack) <= r.machine.stackLimit, QvmError::StackUnderflow);
    if (amount > 0)
        r.report(DebugEvent::StackReleased, r.stack);
}

void moveHeap(Run& r, Cell amount) {
    r.aux = r.heap;
    r.heap += amount;
    checkGap(r);
    require(asSigned(r.heap) >= 0, QvmError::HeapUnderflow);
}

void enter(Run& r) {
    r.push(r.frame);
    r.frame = r.stack;
}

void leave(Run& r) {
    r.frame = r.pop();
    r.ip = r.pop();
    if (r.ip == 0)
        r.outcome = QvmError::None;
    r.report(r.outcome ? DebugEvent::ReturnToHost : DebugEvent::Return);
}

void leaveAndDrop(Run& r) {
    leave(r);
    if (!r.outcome)
        r.stack += r.load(r.stack) + cellSize;
}

void fillCells(Run& r, Cell bytes) {
    for (Cell i = 0; i < bytes / asSigned(cellSize); ++i)
        r.store(r.aux + i * cellSize, r.acc);
}

void checkIndex(Cell index, Cell last) { require(index >= 0 && index <= last, QvmError::Bounds); }

void callNative(Run& r, Cell index) {
    QvmMachine& machine = r.machine;
    require(machine.nativeCallback != nullptr, QvmError::NoCallback);
    machine.savedIp = r.ip;
    machine.savedFrame = r.frame;
    machine.heap = r.heap;
    machine.stack = r.stack;
    Cell result = r.acc;
    const QvmError error = machine.nativeCallback(machine, index, result, {r.image, r.stack});
    require(error == QvmError::None, error);
    r.acc = result;
    r.ip = machine.savedIp;
}

void passLine(Run& r) {
    const std::uint8_t* record = r.fetch(2 * cellSize);
    r.machine.currentLine = readCell(record);
    r.machine.currentFile = readCell(record + cellSize);
    r.report(DebugEvent::Line, r.machine.currentLine, r.machine.currentFile);
}

template <class Effect>
constexpr Instruction row(Opcode opcode, Effect effect) {
    if constexpr (std::is_invocable_v<Effect, Run&>)
        return {opcode, false, effect};
    else
        return {opcode, true, [](Run& r) { Effect{}(r, r.fetchCell()); }};
}

using enum Opcode;

constexpr std::array table{
    row(AccFromGlobal, [](Run& r, UCell k) { r.acc = r.load(k); }),
    row(AuxFromGlobal, [](Run& r, UCell k) { r.aux = r.load(k); }),
    row(AccFromLocal, [](Run& r, UCell k) { r.acc = r.load(r.frame + k); }),
    row(AuxFromLocal, [](Run& r, UCell k) { r.aux = r.load(r.frame + k); }),
    row(AccFromAddress, [](Run& r) { r.acc = r.load(r.checked(r.acc)); }),
    row(AccViaGlobal, [](Run& r, UCell k) { r.acc = r.load(r.load(k)); }),
    row(AuxViaGlobal, [](Run& r, UCell k) { r.aux = r.load(r.load(k)); }),
    row(AccViaLocal, [](Run& r, UCell k) { r.acc = r.load(r.load(r.frame + k)); }),
    row(AuxViaLocal, [](Run& r, UCell k) { r.aux = r.load(r.load(r.frame + k)); }),
    row(AccFromConstant, [](Run& r, UCell k) { r.acc = k; }),
    row(AuxFromConstant, [](Run& r, UCell k) { r.aux = k; }),
    row(AccFromFrame, [](Run& r, UCell k) { r.acc = r.frame + k; }),
    row(AuxFromFrame, [](Run& r, UCell k) { r.aux = r.frame + k; }),
    row(GlobalFromAcc, [](Run& r, UCell k) { r.store(k, r.acc); }),
    row(GlobalFromAux, [](Run& r, UCell k) { r.store(k, r.aux); }),
    row(LocalFromAcc, [](Run& r, UCell k) { r.store(r.frame + k, r.acc); }),
    row(LocalFromAux, [](Run& r, UCell k) { r.store(r.frame + k, r.aux); }),
    row(AddressFromAcc, [](Run& r) { r.store(r.checked(r.aux), r.acc); }),
    row(ViaGlobalFromAcc, [](Run& r, UCell k) { r.store(r.load(k), r.acc); }),
    row(ViaGlobalFromAux, [](Run& r, UCell k) { r.store(r.load(k), r.aux); }),
    row(ViaLocalFromAcc, [](Run& r, UCell k) { r.store(r.load(r.frame + k), r.acc); }),
    row(ViaLocalFromAux, [](Run& r, UCell k) { r.store(r.load(r.frame + k), r.aux); }),
    row(AccFromElement, [](Run& r) { r.acc = r.load(r.checked(r.acc * cellSize + r.aux)); }),
    row(ElementAddress, [](Run& r) { r.acc = r.acc * cellSize + r.aux; }),
    row(AccFromSpecial, [](Run& r, UCell k) { r.acc = readSpecial(r, Special{k}); }),
    row(SpecialFromAcc, [](Run& r, UCell k) { writeSpecial(r, Special{k}); }),
    row(AccFromAux, [](Run& r) { r.acc = r.aux; }),
    row(AuxFromAcc, [](Run& r) { r.aux = r.acc; }),
    row(Exchange, [](Run& r) { std::swap(r.acc, r.aux); }),

    row(PushAcc, [](Run& r) { r.push(r.acc); }),
    row(PushAux, [](Run& r) { r.push(r.aux); }),
    row(PushConstant, [](Run& r, UCell k) { r.push(k); }),
    row(PushGlobal, [](Run& r, UCell k) { r.push(r.load(k)); }),
    row(PushLocal, [](Run& r, UCell k) { r.push(r.load(r.frame + k)); }),
    row(PopAcc, [](Run& r) { r.acc = r.pop(); }),
    row(PopAux, [](Run& r) { r.aux = r.pop(); }),
    row(MoveStack, [](Run& r, UCell k) { moveStack(r, k); }),
    row(MoveHeap, [](Run& r, UCell k) { moveHeap(r, k); }),
    row(Enter, [](Run& r) { enter(r); }),
    row(Return, [](Run& r) { leave(r); }),
    row(ReturnAndDrop, [](Run& r) { leaveAndDrop(r); }),
    row(Call, [](Run& r, UCell k) { r.call(k); }),
    row(CallAcc, [](Run& r) { r.call(r.acc); }),
    row(Jump, [](Run& r, UCell k) { r.ip = k; }),
    row(JumpRelative, [](Run& r, UCell k) { r.ip += k; }),

    row(JumpIfZero, [](Run& r, UCell k) { r.jumpIf(r.acc == 0, k); }),
    row(JumpIfNotZero, [](Run& r, UCell k) { r.jumpIf(r.acc != 0, k); }),
    row(JumpIfEqual, [](Run& r, UCell k) { r.jumpIf(r.acc == r.aux, k); }),
    row(JumpIfNotEqual, [](Run& r, UCell k) { r.jumpIf(r.acc != r.aux, k); }),
    row(JumpIfBelow, [](Run& r, UCell k) { r.jumpIf(r.acc < r.aux, k); }),
    row(JumpIfNotAbove, [](Run& r, UCell k) { r.jumpIf(r.acc <= r.aux, k); }),
    row(JumpIfAbove, [](Run& r, UCell k) { r.jumpIf(r.acc > r.aux, k); }),
    row(JumpIfNotBelow, [](Run& r, UCell k) { r.jumpIf(r.acc >= r.aux, k); }),
    row(JumpIfLess, [](Run& r, UCell k) { r.jumpIf(asSigned(r.acc) < asSigned(r.aux), k); }),
    row(JumpIfNotGreater, [](Run& r, UCell k) { r.jumpIf(asSigned(r.acc) <= asSigned(r.aux), k); }),
    row(JumpIfGreater, [](Run& r, UCell k) { r.jumpIf(asSigned(r.acc) > asSigned(r.aux), k); }),
    row(JumpIfNotLess, [](Run& r, UCell k) { r.jumpIf(asSigned(r.acc) >= asSigned(r.aux), k); }),

    row(ShiftLeft, [](Run& r) { r.acc = shiftLeft(r.acc, r.aux); }),
    row(ShiftRight, [](Run& r) { r.acc = shiftRight(r.acc, r.aux); }),
    row(ShiftRightSigned, [](Run& r) { r.acc = shiftRightSigned(r.acc, r.aux); }),
    row(AccLeftBy, [](Run& r, UCell k) { r.acc = shiftLeft(r.acc, k); }),
    row(AuxLeftBy, [](Run& r, UCell k) { r.aux = shiftLeft(r.aux, k); }),
    row(AccRightBy, [](Run& r, UCell k) { r.acc = shiftRight(r.acc, k); }),
    row(AuxRightBy, [](Run& r, UCell k) { r.aux = shiftRight(r.aux, k); }),
    row(MultiplySigned, [](Run& r) { r.acc *= r.aux; }),
    row(DivideSigned, [](Run& r) { divide(r, asSigned(r.acc), asSigned(r.aux)); }),
    row(DivideSignedSwapped, [](Run& r) { divide(r, asSigned(r.aux), asSigned(r.acc)); }),
    row(MultiplyUnsigned, [](Run& r) { r.acc *= r.aux; }),
    row(DivideUnsigned, [](Run& r) { divide(r, r.acc, r.aux); }),
    row(DivideUnsignedSwapped, [](Run& r) { divide(r, r.aux, r.acc); }),
    row(Add, [](Run& r) { r.acc += r.aux; }),
    row(Subtract, [](Run& r) { r.acc -= r.aux; }),
    row(SubtractSwapped, [](Run& r) { r.acc = r.aux - r.acc; }),
    row(BitAnd, [](Run& r) { r.acc &= r.aux; }),
    row(BitOr, [](Run& r) { r.acc |= r.aux; }),
    row(BitXor, [](Run& r) { r.acc ^= r.aux; }),
    row(IsZero, [](Run& r) { r.acc = r.acc == 0; }),
    row(Negate, [](Run& r) { r.acc = -r.acc; }),
    row(Complement, [](Run& r) { r.acc = ~r.acc; }),
    row(AddConstant, [](Run& r, UCell k) { r.acc += k; }),
    row(MultiplyConstant, [](Run& r, UCell k) { r.acc *= k; }),
    row(ClearAcc, [](Run& r) { r.acc = 0; }),
    row(ClearAux, [](Run& r) { r.aux = 0; }),
    row(ClearGlobal, [](Run& r, UCell k) { r.store(k, 0); }),
    row(ClearLocal, [](Run& r, UCell k) { r.store(r.frame + k, 0); }),
    row(ExtendAcc, [](Run& r) { r.acc = extendLowByte(r.acc); }),
    row(ExtendAux, [](Run& r) { r.aux = extendLowByte(r.aux); }),

    row(IsEqual, [](Run& r) { r.acc = r.acc == r.aux; }),
    row(IsNotEqual, [](Run& r) { r.acc = r.acc != r.aux; }),
    row(IsBelow, [](Run& r) { r.acc = r.acc < r.aux; }),
    row(IsNotAbove, [](Run& r) { r.acc = r.acc <= r.aux; }),
    row(IsAbove, [](Run& r) { r.acc = r.acc > r.aux; }),
    row(IsNotBelow, [](Run& r) { r.acc = r.acc >= r.aux; }),
    row(IsLess, [](Run& r) { r.acc = asSigned(r.acc) < asSigned(r.aux); }),
    row(IsNotGreater, [](Run& r) { r.acc = asSigned(r.acc) <= asSigned(r.aux); }),
    row(IsGreater, [](Run& r) { r.acc = asSigned(r.acc) > asSigned(r.aux); }),
    row(IsNotLess, [](Run& r) { r.acc = asSigned(r.acc) >= asSigned(r.aux); }),
    row(AccIsConstant, [](Run& r, UCell k) { r.acc = r.acc == k; }),
    row(AuxIsConstant, [](Run& r, UCell k) { r.acc = r.aux == k; }),

    row(IncrementAcc, [](Run& r) { ++r.acc; }),
    row(IncrementAux, [](Run& r) { ++r.aux; }),
    row(IncrementGlobal, [](Run& r, UCell k) { r.increase(k, 1); }),
    row(IncrementLocal, [](Run& r, UCell k) { r.increase(r.frame + k, 1); }),
    row(IncrementAddress, [](Run& r) { r.increase(r.acc, 1); }),
    row(DecrementAcc, [](Run& r) { --r.acc; }),
    row(DecrementAux, [](Run& r) { --r.aux; }),
    row(DecrementGlobal, [](Run& r, UCell k) { r.increase(k, -1); }),
    row(DecrementLocal, [](Run& r, UCell k) { r.increase(r.frame + k, -1); }),
    row(DecrementAddress, [](Run& r) { r.increase(r.acc, -1); }),

    row(CopyBytes, [](Run& r, UCell k) { std::memmove(r.image.data(r.aux, k), r.image.data(r.acc, k), k); }),
    row(CompareBytes, [](Run& r, UCell k) { r.acc = std::memcmp(r.image.data(r.aux, k), r.image.data(r.acc, k), k); }),
    row(FillCells, [](Run& r, UCell k) { fillCells(r, k); }),
    row(Halt, [](Run& r, UCell k) { r.outcome = QvmError{asSigned(k)}; }),
    row(CheckIndex, [](Run& r, UCell k) { checkIndex(r.acc, k); }),
    row(CallNativeAcc, [](Run& r) { callNative(r, r.acc); }),
    row(CallNative, [](Run& r, UCell k) { callNative(r, k); }),
    row(FileRecord, [](Run& r) { r.report(DebugEvent::File, r.fetchFileRecord()); }),
    row(LineRecord, [](Run& r) { passLine(r); }),
    row(SymbolRecord, [](Run& r) { r.report(DebugEvent::Symbol, r.fetchSymbolRecord()); }),
};

static_assert(std::ranges::adjacent_find(table, std::greater_equal{}, &Instruction::opcode) == table.end(),
              "an opcode is an index into the table");

} // namespace

constinit decltype(instructions) instructions = table;

} // namespace zelsim::qvm
