// The 64 I/O and control registers at $1000-$103F: which kind of cell stands where, and what a reset does to it.
#pragma once

#include "cpu/register_cells.h"

#include <memory>

namespace zelsim {

/// Register addresses; that of a 16-bit register is its high byte's.
namespace reg {
// clang-format off
enum Address : std::uint16_t {
    PORTA = 0x1000, PIOC = 0x1002, PORTC, PORTB, PORTCL, DDRC = 0x1007,
    PORTD = 0x1008, DDRD, PORTE, CFORC, OC1M, OC1D, TCNT,
    TIC1 = 0x1010, TIC2 = 0x1012, TIC3 = 0x1014,
    TOC1 = 0x1016, TOC2 = 0x1018, TOC3 = 0x101A, TOC4 = 0x101C, TOC5 = 0x101E,
    TCTL1 = 0x1020, TCTL2, TMSK1, TFLG1, TMSK2, TFLG2, PACTL, PACNT,
    SPCR = 0x1028, SPSR, SPDR, BAUD, SCCR1, SCCR2, SCSR, SCDR,
    ADCTL = 0x1030, ADR1, ADR2, ADR3, ADR4,
    OPTION = 0x1039, COPRST, PPROG, HPRIO, INIT, TEST1, CONFIG,
};
// clang-format on

/// One bit of a register, or `width` neighbouring bits from `bit` up.
struct Field {
    Address address;
    unsigned bit;
    unsigned width = 1;
};
} // namespace reg

class RegisterBlock {
public:
    static constexpr unsigned first = reg::PORTA;
    static constexpr unsigned count = 64;
    static constexpr bool contains(unsigned address) { return address - first < count; }

    RegisterBlock();

    DevByte& operator[](unsigned address) const { return *cells[address - first]; }
    Bit& operator[](reg::Field field) const { return (*this)[field.address].bits[field.bit]; }
    [[nodiscard]] Bit& bit(reg::Address address, unsigned number) const { return (*this)[address].bits[number]; }
    [[nodiscard]] unsigned valueOf(reg::Field field) const;
    [[nodiscard]] std::uint16_t word(unsigned address) const {
        return (*this)[address].get() << 8 | (*this)[address + 1].get();
    }

    /// The values of those registers that a reset leaves partly or wholly alone.
    void powerOn() const;
    void reset() const;

private:
    std::array<std::unique_ptr<DevByte>, count> cells;
};

} // namespace zelsim
