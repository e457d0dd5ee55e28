#include "chip/interupt.h"

#include "chip/register_bits.h"

#include <algorithm>
#include <bit>

namespace zelsim {

namespace {

using namespace reg;

/// A source has a request when all of its enable bits and any of its flags are set. Unused places have address 0.
struct Source {
    std::uint16_t vector;
    unsigned priorityCode; // The value of PSEL that promotes it.
    std::array<Field, 2> enables;
    std::array<Field, 2> flags;
};

constexpr Source timerChannel(std::uint16_t vector, unsigned priorityCode, unsigned bit) {
    return {vector, priorityCode, {Field{TMSK1, bit}}, {Field{TFLG1, bit}}};
}

// In the order of their fixed priority.
constexpr Source sources[] = {
    {0xFFF2, 6, {STAI}, {STAF}},        // strobe A, and the IRQ pin
    {0xFFF0, 7, {RTII}, {RTIF}},        // real time
    timerChannel(0xFFEE, 8, 2),         // input capture 1
    timerChannel(0xFFEC, 9, 1),         // input capture 2
    timerChannel(0xFFEA, 10, 0),        // input capture 3
    timerChannel(0xFFE8, 11, 7),        // output compare 1
    timerChannel(0xFFE6, 12, 6),        // output compare 2
    timerChannel(0xFFE4, 13, 5),        // output compare 3
    timerChannel(0xFFE2, 14, 4),        // output compare 4
    timerChannel(0xFFE0, 15, 3),        // output compare 5
    {0xFFDE, 0, {TOI}, {TOF}},          // timer overflow
    {0xFFDC, 1, {PAOVI}, {PAOVF}},      // pulse accumulator overflow
    {0xFFDA, 2, {PAII}, {PAIF}},        // pulse accumulator edge
    {0xFFD8, 3, {SPIE}, {SPIF, MODF}},  // SPI
    {0xFFD6, 4, {RIE, RE}, {RDRF, OR}}, // SCI: received
    {0xFFD6, 4, {TIE, TE}, {TDRE}},     // SCI: room to transmit
    {0xFFD6, 4, {TCIE}, {TC}},          // SCI: all transmitted
    {0xFFD6, 4, {ILIE, RE}, {IDLE}},    // SCI: idle line
};
constexpr unsigned irq = 0;

bool isUsed(Field field) { return field.address != 0; }

} // namespace

Interupt* makeInterupt(Peripherals& peripherals, const RegisterBlock& registers) {
    return peripherals.add<Interupt>(registers);
}

Interupt::Interupt(const RegisterBlock& registers) : registers(registers) {
    terms.emplace_back(pinIRQ, *this, irq);
    for (unsigned i = 0; i < std::size(sources); ++i)
        for (const auto& fields : {sources[i].enables, sources[i].flags})
            for (const Field field : fields)
                if (isUsed(field))
                    terms.emplace_back(registers[field], *this, i);
}

void Interupt::reset() {
    pending = 0;
    anyPending = false;
}

void Interupt::react(Input* input) {
    const unsigned i = static_cast<Term*>(input)->source;
    const bool enabled =
        std::ranges::all_of(sources[i].enables, [this](Field f) { return !isUsed(f) || registers[f].get(); });
    const bool flagged =
        std::ranges::any_of(sources[i].flags, [this](Field f) { return isUsed(f) && registers[f].get(); });
    const bool requested = (enabled && flagged) || (i == irq && !pinIRQ.get());
    pending = requested ? pending | 1U << i : pending & ~(1U << i);
    anyPending = pending != 0;
}

std::uint16_t Interupt::vector() const {
    const unsigned promoted = registers.valueOf(PSEL);
    for (unsigned i = 0; i < std::size(sources); ++i)
        if (sources[i].priorityCode == promoted && (pending >> i & 1) != 0)
            return sources[i].vector;
    return sources[anyPending ? std::countr_zero(pending) : irq].vector;
}

} // namespace zelsim
