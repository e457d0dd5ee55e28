// One object for each opcode. Its class gives the instruction's shape: which operands it has, and in which order they
// are fetched. The operation is a pointer to a member of the operand. In the names, "geen" (none) stands for the absent
// second operand, and "byzonder" (special) for an instruction with a hand-written body.
#pragma once

#include "cpu/kern.h"

#include <string_view>

namespace zelsim {

enum class Mode {
    Inherent,
    Immediate8,
    Immediate16,
    Direct,
    Extended,
    IndexedX,
    IndexedY,
    Relative,
    Push8,
    Push16,
    Pull8,
    Pull16,
    Illegal
};

/// What follows the operand.
enum class Trailer { None, Mask, MaskAndTarget };

class Instrbase {
public:
    virtual ~Instrbase() = default;

    /// The PC stands behind the opcode. The caller counts the cycles.
    virtual void execute(Kern& kern) const = 0;

    /// The text of the operands at `address`, which moves past them.
    std::string disassemble(const Memory& memory, std::uint16_t& address) const;

    std::string mnemonic;
    unsigned cycles = 0;
    Mode mode = Mode::Inherent;
    Trailer trailer = Trailer::None;

protected:
    [[gnu::always_inline]] std::uint16_t addressMode(Kern& kern) const {
        switch (mode) {
        case Mode::Immediate8:
            return kern.immediate8();
        case Mode::Immediate16:
            return kern.immediate16();
        case Mode::Direct:
            return kern.direct();
        case Mode::Extended:
            return kern.extended();
        case Mode::IndexedX:
            return kern.indexedX();
        case Mode::IndexedY:
            return kern.indexedY();
        case Mode::Push8:
            return kern.push8();
        case Mode::Push16:
            return kern.push16();
        case Mode::Pull8:
            return kern.pull8();
        default:
            return kern.pull16();
        }
    }
};

using Unary8 = void (Bit8if::*)();
using Binary8 = void (Bit8if::*)(std::uint8_t);
using Binary16 = void (Bit16reg::*)(std::uint16_t);

/// An operation on a register alone, such as INX or CLC.
template <class Operation, class Operand>
class Reg_geen final : public Instrbase {
public:
    Reg_geen(Operation operation, Operand* operand) : operation(operation), operand(operand) {}
    void execute(Kern& /*kern*/) const override { (operand->*operation)(); }

private:
    Operation operation;
    Operand* operand;
};

/// An operation on a register with the value of another, such as ABA, ABX or TAP.
template <class Operation, class Destination, class Source>
class Reg_reg final : public Instrbase {
public:
    Reg_reg(Operation operation, Destination* destination, Source* source)
        : operation(operation), destination(destination), source(source) {}
    void execute(Kern& /*kern*/) const override { (destination->*operation)(source->get()); }

private:
    Operation operation;
    Destination* destination;
    Source* source;
};

using Byzonder = Reg_geen<void (Kern::*)(), Kern>;

class Bit8_mem final : public Instrbase {
public:
    Bit8_mem(Binary8 operation, Bit8if* destination) : operation(operation), destination(destination) {}
    void execute(Kern& kern) const override { (destination->*operation)(kern.memory.read(addressMode(kern))); }

private:
    Binary8 operation;
    Bit8if* destination;
};

class Mem_bit8 final : public Instrbase {
public:
    Mem_bit8(Binary8 operation, const B_reg* source) : operation(operation), source(source) {}
    void execute(Kern& kern) const override { (kern.memory.cell(addressMode(kern)).*operation)(source->get()); }

private:
    Binary8 operation;
    const B_reg* source;
};

class Mem_geen final : public Instrbase {
public:
    explicit Mem_geen(Unary8 operation) : operation(operation) {}
    void execute(Kern& kern) const override { (kern.memory.cell(addressMode(kern)).*operation)(); }

private:
    Unary8 operation;
};

class Bit16_mem16 final : public Instrbase {
public:
    Bit16_mem16(Binary16 operation, Bit16reg* destination) : operation(operation), destination(destination) {}
    void execute(Kern& kern) const override { (destination->*operation)(kern.memory.readWord(addressMode(kern))); }

private:
    Binary16 operation;
    Bit16reg* destination;
};

/// A 16-bit store, which sets the flags as a load does, or a push, which does not.
class Mem_bit16 final : public Instrbase {
public:
    explicit Mem_bit16(const Bit16reg* source) : source(source) {}
    void execute(Kern& kern) const override {
        const std::uint16_t word = source->get();
        kern.memory.writeWord(addressMode(kern), word);
        if (mode != Mode::Push16)
            theAlu.ld16(word);
    }

private:
    const Bit16reg* source;
};

class Jmp final : public Instrbase {
public:
    void execute(Kern& kern) const override { kern.pc.set(addressMode(kern)); }
};

class Jsr final : public Instrbase {
public:
    void execute(Kern& kern) const override { kern.call(addressMode(kern)); }
};

/// Branches when the condition comes out as `wanted`.
class Bit16_branch final : public Instrbase {
public:
    using Condition = bool (*)();

    Bit16_branch(Condition condition, bool wanted) : condition(condition), wanted(wanted) {}
    void execute(Kern& kern) const override {
        const std::uint8_t offset = kern.fetch();
        if (condition() == wanted)
            kern.pc.bra(offset);
    }

private:
    Condition condition;
    bool wanted;
};

/// BSET and BCLR.
class Mem_mem final : public Instrbase {
public:
    explicit Mem_mem(Binary8 operation) : operation(operation) { trailer = Trailer::Mask; }
    void execute(Kern& kern) const override {
        Memif& cell = kern.memory.cell(addressMode(kern));
        (cell.*operation)(kern.fetch());
    }

private:
    Binary8 operation;
};

/// Branches when every bit of the mask is set (BRSET) or clear (BRCLR).
class Brset_clr final : public Instrbase {
public:
    explicit Brset_clr(bool whenSet) : whenSet(whenSet) { trailer = Trailer::MaskAndTarget; }
    void execute(Kern& kern) const override {
        const std::uint8_t byte = kern.memory.read(addressMode(kern));
        const std::uint8_t mask = kern.fetch();
        const std::uint8_t offset = kern.fetch();
        if ((byte & mask) == (whenSet ? mask : 0))
            kern.pc.bra(offset);
    }

private:
    bool whenSet;
};

} // namespace zelsim
