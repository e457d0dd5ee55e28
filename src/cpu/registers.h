// The CPU's registers.
#pragma once

#include "cpu/operands.h"

namespace zelsim {

class B_reg final : public Bit8if {
public:
    std::uint8_t read() override { return value; }
    void write(std::uint8_t byte) override { store(byte); }
};
using A_reg = B_reg;

/// Always A:B. A store goes to B and then to A, so D's views are told twice.
class D_reg final : public Bit16reg {
public:
    D_reg(A_reg& a, B_reg& b) : a(a), b(b) {}

    void set(std::uint16_t word) override {
        b.set(word & 0xFF);
        a.set(word >> 8);
    }

    void asl() { set(theAlu.asl16(value)); }
    void lsr() { set(theAlu.lsr16(value)); }
    void mul() { set(theAlu.mul(a.get(), b.get())); }

private:
    struct Half final : V<Byte> {
        Half(Byte& accumulator, D_reg& owner) : V(&accumulator), owner(owner) {}
        void update() override { owner.store(owner.a.get() << 8 | owner.b.get()); }
        D_reg& owner;
    };

    A_reg& a;
    B_reg& b;
    Half updateH{a, *this};
    Half updateL{b, *this};
};

class Xy_reg final : public Bit16reg {
public:
    void abx(std::uint8_t b) { store(value + b); }
    void dec() { store(theAlu.dec16(value)); }
    void inc() { store(theAlu.inc16(value)); }
};

class Sp_reg final : public Bit16reg {
public:
    void dec() { store(value - 1); }
    void inc() { increment(); }
};

/// The executing program counter. It moves several times within an instruction, so nobody may observe it.
class Pc_reg {
public:
    [[nodiscard]] std::uint16_t get() const { return value; }
    void set(std::uint16_t address) { value = address; }

    /// Steps over `count` bytes and answers the address of the first.
    std::uint16_t advance(unsigned count) {
        const std::uint16_t first = value;
        value += count;
        return first;
    }

    void bra(std::uint8_t offset) { value += static_cast<std::int8_t>(offset); }

private:
    std::uint16_t value = 0;
};

/// The program counter that the user sees: it takes the executing one's value after every instruction, and setting it
/// moves the executing one too.
class Ip_reg final : public Word {
public:
    explicit Ip_reg(Pc_reg& pc) : pc(pc) {}

    void set(std::uint16_t address) override {
        pc.set(address);
        store(address);
    }
    void follow() { store(pc.get()); }

private:
    Pc_reg& pc;
};

/// The condition codes as an operand.
class Ccr {
public:
    [[nodiscard]] std::uint8_t get() const { return theAlu.ccr; }
    void set(std::uint8_t byte) { theAlu.ccreg.set(byte); }

    /// A program can clear X but never set it again.
    void tap(std::uint8_t byte) { set(theAlu.isSet(Alu::X) ? byte : byte & ~Alu::X); }

    void clearC() { theAlu.setFlag(Alu::C, false); }
    void clearV() { theAlu.setFlag(Alu::V, false); }
    void clearI() { theAlu.setFlag(Alu::I, false); }
    void setC() { theAlu.setFlag(Alu::C, true); }
    void setV() { theAlu.setFlag(Alu::V, true); }
    void setI() { theAlu.setFlag(Alu::I, true); }
    void setX() { theAlu.setFlag(Alu::X, true); }
};

} // namespace zelsim
