// One run of the machine: its registers, and the steps that instructions are made of. Every step checks what it
// touches and throws a Fault rather than leave the image or the code.
#pragma once

#include "qvmdemo/machine.h"
#include "qvmdemo/opcodes.h"

namespace zelsim::qvm {

/// A file record or a symbol record; only the latter has flags.
struct NamedRecord {
    std::string_view name;
    Cell value = 0;
    std::int16_t flags = 0;
};

class Run {
public:
    Run(QvmMachine& machine, Image& image) : machine(machine), image(image), code(image.code()) {}

    QvmMachine& machine;
    Image& image;
    std::span<const std::uint8_t> code;

    UCell acc = 0;
    UCell aux = 0;
    UCell frame = 0;
    UCell stack = machine.stack;
    UCell heap = machine.heap;
    UCell ip = 0;
    /// Set by a halt and by the return to the host.
    std::optional<QvmError> outcome;

    /// The next `count` bytes of code.
    const std::uint8_t* fetch(UCell count) {
        require(std::size_t{ip} + count <= code.size(), QvmError::InvalidInstruction);
        const std::uint8_t* bytes = code.data() + ip;
        ip += count;
        return bytes;
    }
    UCell fetchCell() { return readCell(fetch(cellSize)); }
    NamedRecord fetchFileRecord();
    NamedRecord fetchSymbolRecord();

    UCell load(UCell address) { return image.load(address); }
    void store(UCell address, UCell value) { image.store(address, value); }
    void increase(UCell address, Cell amount) { store(address, load(address) + amount); }

    /// The address itself, which must not lie in the free gap or outside the data.
    [[nodiscard]] UCell checked(UCell address) const {
        require(isLiveAddress(address, heap, stack, machine.stackLimit), QvmError::MemoryAccess);
        return address;
    }

    void push(UCell value) { store(stack -= cellSize, value); }
    UCell pop() {
        const UCell value = load(stack);
        stack += cellSize;
        return value;
    }

    void jumpIf(bool condition, UCell target) {
        if (condition)
            ip = target;
    }
    void call(UCell target) {
        push(ip);
        ip = target;
    }

    void report(DebugEvent event, Cell a = 0, Cell b = 0, std::string_view text = {}) {
        machine.debugHook(machine, event, a, b, text);
    }
    void report(DebugEvent event, const NamedRecord& record) { report(event, record.value, record.flags, record.name); }
};

struct Instruction {
    Opcode opcode;
    bool hasOperand;
    /// Fetches what follows the opcode and carries the instruction out.
    void (*execute)(Run&);
};

/// In the order of the opcodes, from 1.
extern const std::array<Instruction, static_cast<std::size_t>(Opcode::SymbolRecord)> instructions;

} // namespace zelsim::qvm
