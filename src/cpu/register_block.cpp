/*
 * Creates the 64 register cells from one table and gives them their power-on and reset values. A
 * row says from which address on a kind of cell is used, which bits a reset sets and which it
 * keeps; `rowOf` finds the row of an address for both the constructor and `reset`. `powerOn`
 * belongs before the first `reset`, which carries over whatever the kept bits hold.
 */
#include "cpu/register_block.h"

#include "cpu/port_cells.h"
#include "cpu/signals.h"

namespace zelsim {

namespace {

using namespace reg;

// The arguments are template parameters, so each kind of cell becomes a plain function pointer
// that the constexpr table can hold.
template <class Cell, auto... arguments>
std::unique_ptr<DevByte> make() {
    return std::make_unique<Cell>(arguments...);
}

template <int mask>
constexpr auto masked = make<standaardprt, mask>;
constexpr auto plain = masked<0xFF>;
constexpr auto reserved = masked<0x00>;

std::unique_ptr<DevByte> portC() { return std::make_unique<CPORT>(strobeReadPORTC, strobeWritePORTC); }

template <int channel>
std::unique_ptr<DevByte> outputCompare() {
    // Both byte cells of a channel share one element of `writtenTOCs`; channel 1 has index 0.
    return std::make_unique<OCreg>(*writtenTOCs[channel - 1]);
}

/// One or more neighbouring cells of one kind; the row ends where the next begins.
struct Row { // NOLINT(clang-analyzer-optin.performance.Padding): the order in which a row reads best
    unsigned address;
    std::unique_ptr<DevByte> (*make)();
    std::uint8_t setByReset = 0;
    std::uint8_t keptByReset = 0;
};

// `reset` skips such a row, so its cell gets no `set` call at all.
constexpr std::uint8_t notReset = 0xFF;

constexpr Row rows[] = {
    {PORTA, make<APORT>},
    {0x1001, reserved},
    {PIOC, make<PIOCreg>, 0x03},
    {PORTC, portC},
    {PORTB, make<BPORT>},
    {PORTCL, make<CPORTCL>},
    {0x1006, reserved},
    {DDRC, plain},
    {PORTD, make<DPORT>},
    {DDRD, masked<0x3F>},
    {PORTE, make<EPORT>},
    {CFORC, make<CFORCreg>},
    {OC1M, masked<0xF8>},
    {OC1D, masked<0xF8>},
    {TCNT, make<TCNTreg>},
    {TIC1, make<readonly>},
    {TOC1, outputCompare<1>, 0xFF},
    {TOC2, outputCompare<2>, 0xFF},
    {TOC3, outputCompare<3>, 0xFF},
    {TOC4, outputCompare<4>, 0xFF},
    {TOC5, outputCompare<5>, 0xFF},
    {TCTL1, plain},
    {TCTL2, masked<0x3F>},
    {TMSK1, plain},
    {TFLG1, make<DirectClear>},
    {TMSK2, masked<0xF3>},
    {TFLG2, make<DirectClear, 0xF0>},
    {PACTL, masked<0xF3>},
    {PACNT, plain, 0, notReset},
    {SPCR, plain, 0x04, 0x03},
    {SPSR, masked<0xD0>},
    {SPDR, plain},
    {BAUD, masked<0xBF>, 0, 0x37},
    {SCCR1, masked<0xD8>, 0, 0xC0},
    {SCCR2, plain},
    {SCSR, make<SCSRreg>, 0xC0},
    {SCDR, make<SCDRreg>, 0, notReset},
    {ADCTL, make<ADCTLreg>, 0, 0x3F},
    {ADR1, make<readonly>},
    {0x1035, reserved},
    {OPTION, plain, 0x10},
    {COPRST, plain},
    {PPROG, masked<0xDF>},
    {HPRIO, plain, 0x05},
    {INIT, plain, 0x01},
    {TEST1, masked<0xBF>},
    {CONFIG, plain},
};

const Row& rowOf(unsigned address) {
    // The last row that starts at or before the address wins: 0x1017 falls under TOC1 at 0x1016.
    // This needs ascending rows, and the search ends because the first row stands at the block's
    // first address.
    const Row* row = std::end(rows) - 1;
    while (row->address > address)
        --row;
    return *row;
}

} // namespace

RegisterBlock::RegisterBlock() {
    for (unsigned i = 0; i < count; ++i)
        cells[i] = rowOf(first + i).make();
    // These casts are unchecked and rely on the table giving both addresses a CPORT or a class
    // derived from it.
    auto& port = static_cast<CPORT&>((*this)[PORTC]);
    auto& latch = static_cast<CPORT&>((*this)[PORTCL]);
    port.linked = &latch;
    latch.linked = &port;
}

// From the bits, not the byte: while the views of a written bit are told, the byte is still the old one.
unsigned RegisterBlock::valueOf(Field field) const {
    unsigned value = 0;
    for (unsigned k = 0; k < field.width; ++k)
        value |= static_cast<unsigned>(bit(field.address, field.bit + k).get()) << k;
    return value;
}

void RegisterBlock::powerOn() const {
    for (const Address address : {PACNT, SPCR, BAUD, SCCR1, SCDR, ADCTL})
        (*this)[address].set(address == BAUD ? 0x37 : 0x00);
}

void RegisterBlock::reset() const {
    // SPCR keeps 0x03 and sets 0x04, so 0xFF becomes 0x07.
    for (unsigned i = 0; i < count; ++i)
        if (const Row& row = rowOf(first + i); row.keptByReset != notReset)
            cells[i]->set((cells[i]->get() & row.keptByReset) | row.setByReset);
}

} // namespace zelsim
