// One byte of the address space. Loaders and windows use `set`, which writes ROM too; the CPU uses `write`.
#pragma once

#include "cpu/operands.h"

namespace zelsim {

class Memif : public Bit8if {
public:
    using Bit8if::Bit8if;

    /// The byte itself: for every cell outside the register block that is what `get` and `read` give.
    [[nodiscard]] std::uint8_t stored() const { return value; }
};

inline constexpr std::uint8_t allOnes = 0xFF;

class MemRAM final : public Memif {
public:
    MemRAM() : Memif(allOnes) {}
    std::uint8_t read() override { return value; }
    void write(std::uint8_t byte) override { store(byte); }
};

class MemROM final : public Memif {
public:
    MemROM() : Memif(allOnes) {}
    void write(std::uint8_t /*byte*/) override {}
};

class MemUNUSED final : public Memif {
public:
    MemUNUSED() : Memif(allOnes) {}
    void set(std::uint8_t /*byte*/) override {}
};

} // namespace zelsim
