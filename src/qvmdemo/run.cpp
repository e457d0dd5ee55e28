/*
 * Runs a loaded script, or walks through its code without running it, by way of a Run that holds
 * the registers. qvmExec lays out a call on the script's stack, then executes instructions until
 * one sets the outcome or a fault is thrown. qvmBrowse decodes the same code from address 0 and
 * reports what it finds to the debug hook. Both turn a Fault into an error code.
 */
#include "qvmdemo/run.h"

#include <tuple>

namespace zelsim::qvm {
namespace {

const Instruction& fetchInstruction(Run& run) {
    // Opcodes count from 1. Opcode 0 wraps to a huge row, so the one check below refuses it along
    // with opcodes above 119.
    const std::size_t row = *run.fetch(1) - std::size_t{1};
    require(row < instructions.size(), QvmError::InvalidInstruction);
    return instructions[row];
}

void browseInstruction(Run& run) {
    constexpr int globalScope = 1;
    const Instruction& instruction = fetchInstruction(run);
    switch (instruction.opcode) {
    case Opcode::FileRecord:
        run.report(DebugEvent::File, run.fetchFileRecord());
        break;
    case Opcode::LineRecord:
        run.fetch(2 * cellSize);
        break;
    case Opcode::SymbolRecord:
        // The scope is the high byte of the flags: the bytes 5, 1 give 0x0105, which shifts down
        // to 1.
        if (const NamedRecord symbol = run.fetchSymbolRecord(); symbol.flags >> 8 == globalScope)
            run.report(DebugEvent::Symbol, symbol);
        break;
    default:
        // Skipping the operand keeps ip on an instruction boundary, without which operand bytes
        // would be read as opcodes.
        run.fetch(instruction.hasOperand ? cellSize : 0);
    }
}

UCell entryPoint(const Image& image, int index) {
    if (index == mainEntryIndex)
        return image.header.mainEntry;
    require(index >= 0 && index < std::ssize(image.publics), QvmError::InvalidIndex);
    return image.publics[index].value;
}

/// Lays the stack out as a call from code address 0 would: a return to that address is the return to the host.
void callFromHost(Run& run, UCell entry, std::span<const Cell> arguments) {
    // Pushed last to first, so that the first argument lies just above the byte count. Two
    // arguments give a count of 8.
    for (std::size_t left = arguments.size(); left > 0; --left)
        run.push(arguments[left - 1]);
    run.push(arguments.size() * cellSize);
    run.call(entry);
}

void interpret(Run& run) {
    // The outcome is tested before the limit, so a run that ends on its last permitted instruction
    // still succeeds.
    for (std::uint64_t stepsLeft = run.machine.stepLimit; !run.outcome; --stepsLeft) {
        require(stepsLeft > 0, QvmError::StepLimit);
        fetchInstruction(run).execute(run);
    }
}

} // namespace

NamedRecord Run::fetchFileRecord() {
    // The name is a view into the code, cut at its first zero byte; the whole `length` is skipped
    // regardless.
    const UCell length = *fetch(1);
    const std::string_view name(reinterpret_cast<const char*>(fetch(length)), length);
    return {.name = name.substr(0, name.find('\0')), .value = static_cast<Cell>(fetchCell())};
}

NamedRecord Run::fetchSymbolRecord() {
    NamedRecord record = fetchFileRecord();
    const std::uint8_t* flags = fetch(2);
    record.flags = static_cast<std::int16_t>(flags[0] | flags[1] << 8);
    return record;
}

QvmError qvmBrowse(QvmMachine& machine) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    Run run(machine, *machine.program);
    return catchFault([&] {
        while (run.ip < run.code.size())
            browseInstruction(run);
    });
}

QvmError qvmExec(QvmMachine& machine, Cell& result, int index, std::span<const Cell> arguments) {
    if (!machine.program)
        return QvmError::InvalidFormat;
    // Native calls leave their registers in the record. Were they kept, each run would start lower on the stack.
    auto saved = std::tie(machine.savedIp, machine.savedFrame, machine.heap, machine.stack);
    // `saved` holds references, this tuple copies of their values. Assigning it back restores the
    // record after a fault too.
    const std::tuple<Cell, Cell, Cell, Cell> atEntry = saved;

    Run run(machine, *machine.program);
    const QvmError fault = catchFault([&] {
        callFromHost(run, entryPoint(run.image, index), arguments);
        interpret(run);
    });
    saved = atEntry;
    // Without an outcome a fault ended the run, and `result` stays untouched.
    if (!run.outcome)
        return fault;
    result = run.acc;
    return *run.outcome;
}

} // namespace zelsim::qvm
