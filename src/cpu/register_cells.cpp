/*
 * Keeps a register's byte and its eight bits in step while each can be watched alone. A store to
 * the byte is masked and then passed to the bits that differ, whereas a store to one bit makes its
 * owner gather the byte again. The special registers build on this by strobing a signal after a
 * store or before a load, which is how peripherals learn of the access.
 */
#include "cpu/register_cells.h"

#include "cpu/signals.h"

namespace zelsim {

void DevByte::DevBit::set(bool level) {
    store(level);
    owner->bitChanged();
}

DevByte::DevByte(std::uint8_t mask) : mask(mask) {
    for (DevBit& bit : bits)
        bit.owner = this;
}

void DevByte::storeFromDevice(std::uint8_t byte) {
    byte &= mask;
    store(byte);
    // Uses the bit's store and not its set, which would call bitChanged and rebuild the byte from
    // bits that are only partly updated.
    for (unsigned k = 0; k < bits.size(); ++k)
        if (const bool level = byte >> k & 1; bits[k].get() != level)
            bits[k].store(level);
}

void DevByte::bitChanged() {
    unsigned byte = 0;
    for (unsigned k = 0; k < bits.size(); ++k)
        byte |= static_cast<unsigned>(bits[k].get()) << k;
    store(byte);
}

// Flags are cleared by writing 1, so BSET and BCLR clear every flag they read as set.
void DirectClear::write(std::uint8_t byte) { set(get() & ~byte); }

std::uint8_t SCSRreg::read() {
    cpuReadSCSR.strobe();
    return get();
}

std::uint8_t PIOCreg::read() {
    cpuReadPIOC.strobe();
    return get();
}

// STAF, bit 7, belongs to the handshake logic.
void PIOCreg::write(std::uint8_t byte) { set((get() & 0x80) | (byte & 0x7F)); }

void ADCTLreg::set(std::uint8_t byte) {
    storeFromDevice(byte);
    writtenADCTL.strobe();
}

void CFORCreg::set(std::uint8_t byte) {
    storeFromDevice(byte);
    storeFromDevice(0);
}

void TCNTreg::set(std::uint8_t byte) {
    storeFromDevice(byte);
    writtenTCNT.strobe();
}

void OCreg::set(std::uint8_t byte) {
    storeFromDevice(byte);
    writtenSignal.strobe();
}

void SCDRreg::set(std::uint8_t byte) {
    transmitByte = byte;
    writtenSCDR.strobe();
}

std::uint8_t SCDRreg::read() {
    cpuReadSCDR.strobe();
    return get();
}

} // namespace zelsim
