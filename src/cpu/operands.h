// What instructions work on. An operand is an observable value that knows every operation of its width; the ALU does
// the arithmetic and the flags.
#pragma once

#include "cpu/alu.h"

namespace zelsim {

/// An accumulator or a memory cell. It has two ways in: `get` and `set` for everything outside the CPU, and `read` and
/// `write` for instructions, which is where ROM refuses a store and a register has its side effects.
class Bit8if : public Byte {
public:
    using Byte::Byte;

    virtual std::uint8_t read() { return get(); }
    virtual void write(std::uint8_t byte) { set(byte); }

    void asl() { write(theAlu.asl8(read())); }
    void asr() { write(theAlu.asr8(read())); }
    void clr() { write(theAlu.clr8()); }
    void com() { write(theAlu.com8(read())); }
    void daa() { write(theAlu.daa(read())); }
    void dec() { write(theAlu.dec8(read())); }
    void inc() { write(theAlu.inc8(read())); }
    void lsr() { write(theAlu.lsr8(read())); }
    void neg() { write(theAlu.sub8(0, read())); }
    void rol() { write(theAlu.rol8(read())); }
    void ror() { write(theAlu.ror8(read())); }
    void tst() { theAlu.sub8(read(), 0); }

    void adc(std::uint8_t byte) { write(theAlu.adc8(read(), byte)); }
    void add(std::uint8_t byte) { write(theAlu.add8(read(), byte)); }
    void and_(std::uint8_t byte) { write(theAlu.and8(read(), byte)); }
    void bit(std::uint8_t byte) { theAlu.and8(read(), byte); }
    void cmp(std::uint8_t byte) { theAlu.sub8(read(), byte); }
    void eor(std::uint8_t byte) { write(theAlu.eor8(read(), byte)); }
    void ld(std::uint8_t byte) { write(theAlu.ld8(byte)); }
    void ora(std::uint8_t byte) { write(theAlu.ora8(read(), byte)); }
    void sbc(std::uint8_t byte) { write(theAlu.sbc8(read(), byte)); }
    void sub(std::uint8_t byte) { write(theAlu.sub8(read(), byte)); }
    void bset(std::uint8_t mask) { ld(read() | mask); }
    void bclr(std::uint8_t mask) { ld(read() & ~mask); }
};

class Bit16reg : public Word {
public:
    [[nodiscard]] std::uint16_t get() const final { return value; }

    void add(std::uint16_t word) { set(theAlu.add16(value, word)); }
    void cmp(std::uint16_t word) { theAlu.sub16(value, word); }
    void ld(std::uint16_t word) { set(theAlu.ld16(word)); }
    void sub(std::uint16_t word) { set(theAlu.sub16(value, word)); }
};

} // namespace zelsim
