#pragma once

namespace zelsim {

/// The entries of the registry's model table. The ...Entry models have no name that a user can type: they serve to read
/// a value of their width from a text.
// clang-format off
enum class ModelIndex {
    A, B, ByteEntry, Clock, LongEntry, D, X, Y, SP, PC,
    TCNT, TIC1, TIC2, TIC3, TOC1, TOC2, TOC3, TOC4, TOC5,
    WordEntry, NumberEntry, AddressEntry, CC,
    PA0, PA1, PA2, PA3, PA4, PA5, PA6, PA7,
    PB0, PB1, PB2, PB3, PB4, PB5, PB6, PB7,
    PC0, PC1, PC2, PC3, PC4, PC5, PC6, PC7,
    PD0, PD1, PD2, PD3, PD4, PD5,
    RESET, IRQ, XIRQ, STRA, STRB, BitEntry,
    PE0, PE1, PE2, PE3, PE4, PE5, PE6, PE7, VRL, VRH, VoltageEntry,
};
// clang-format on

/// The entry `offset` places further: ModelIndex::PB0 + 3 is PB3.
constexpr ModelIndex operator+(ModelIndex first, int offset) {
    return static_cast<ModelIndex>(static_cast<int>(first) + offset);
}

inline constexpr int modelCount = static_cast<int>(ModelIndex::VoltageEntry) + 1;

} // namespace zelsim
