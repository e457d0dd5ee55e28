// The cells of the register block. Their eight bits are observable one by one, so that a peripheral can watch or drive
// a single flag. A byte write tells the byte's views and then those of each bit that changed; a bit write tells the
// bit's views and then the byte's.
#pragma once

#include "cpu/cells.h"

#include <array>

namespace zelsim {

class DevByte : public Memif {
public:
    class DevBit final : public Bit {
    public:
        void set(bool level) override;

    private:
        friend class DevByte;
        DevByte* owner = nullptr;
    };

    /// The bits outside `mask` do not exist: they are stored as 0.
    explicit DevByte(std::uint8_t mask = 0xFF);

    void set(std::uint8_t byte) override { storeFromDevice(byte); }

    /// A peripheral's store: none of the signals and detours that a subclass adds to `set`.
    void storeFromDevice(std::uint8_t byte);

    std::array<DevBit, 8> bits;

private:
    void bitChanged();

    std::uint8_t mask;
};

/// A plain register; with a mask of 0, a reserved address.
using standaardprt = DevByte;

class readonly : public DevByte {
public:
    void write(std::uint8_t /*byte*/) final {}
};

/// TFLG1 and TFLG2.
class DirectClear final : public DevByte {
public:
    using DevByte::DevByte;
    void write(std::uint8_t byte) override;
};

class SCSRreg final : public DevByte {
public:
    SCSRreg() : DevByte(0xFE) {}
    std::uint8_t read() override;
};

class PIOCreg final : public DevByte {
public:
    std::uint8_t read() override;
    void write(std::uint8_t byte) override;
};

class ADCTLreg final : public DevByte {
public:
    ADCTLreg() : DevByte(0x3F) {}
    void set(std::uint8_t byte) override;
};

/// Always reads 0. A store, the CPU's or one from outside, gives each force bit written as 1 a rising and a falling
/// edge: what it forces happens at once, and no bit is left standing for a later write of OC1M or OC1D to act on.
class CFORCreg final : public DevByte {
public:
    CFORCreg() : DevByte(0xF8) {}
    [[nodiscard]] std::uint8_t get() const override { return 0; }
    void set(std::uint8_t byte) override;
};

class TCNTreg final : public readonly {
public:
    void set(std::uint8_t byte) override;
    /// The timer's way to count within the byte: only the byte's views are told.
    void count(unsigned steps) { store(value + steps); }
};

class OCreg final : public DevByte {
public:
    explicit OCreg(Bit& writtenSignal) : writtenSignal(writtenSignal) {}
    void set(std::uint8_t byte) override;

private:
    Bit& writtenSignal;
};

/// Two registers at one address: a store goes to the transmitter, a load gives the received byte.
class SCDRreg final : public DevByte {
public:
    void set(std::uint8_t byte) override;
    std::uint8_t read() override;
    [[nodiscard]] std::uint8_t transmitValue() const { return transmitByte; }

private:
    std::uint8_t transmitByte = 0;
};

} // namespace zelsim
