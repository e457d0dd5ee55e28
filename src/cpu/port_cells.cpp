/*
 * Carries bytes between the port registers and the pin logic over the shared `busBits`. Both `set`
 * and `write` put a byte on the bus, but the CPU's own accesses to PORTB and PORTCL give a second
 * strobe, which a `set` from outside does not.
 */
#include "cpu/port_cells.h"

#include "cpu/signals.h"

namespace zelsim {

namespace {

constexpr std::uint8_t portAOutputs = 0xF8;
constexpr std::uint8_t portDWidth = 0x3F;

std::uint8_t busByte() {
    unsigned byte = 0;
    for (unsigned k = 0; k < busBits.size(); ++k)
        byte |= static_cast<unsigned>(busBits[k]->get()) << k;
    return byte;
}

} // namespace

void DevicePort::sendToPins(std::uint8_t byte, unsigned firstBit) {
    for (unsigned k = firstBit; k < busBits.size(); ++k)
        busBits[k]->set(byte >> k & 1);
    // The strobe comes last, when all bits of the new byte are on the bus.
    writeStrobe.strobe();
}

void DevicePort::set(std::uint8_t byte) {
    sendToPins(byte);
    store(byte);
}

std::uint8_t DevicePort::read() {
    readStrobe.strobe();
    return busByte();
}

APORT::APORT() : DevicePort(strobeReadPORTA, strobeWritePORTA) {}

// Storing 0xFF leaves bus bits 0 to 2 as they were and keeps 0xF8 in the cell.
void APORT::set(std::uint8_t byte) {
    sendToPins(byte, 3);
    store(byte & portAOutputs);
}

BPORT::BPORT() : DevicePort(strobeReadPORTB, strobeWritePORTB) {}

void BPORT::write(std::uint8_t byte) {
    sendToPins(byte);
    cpuWritePORTB.strobe();
    store(byte);
}

void CPORT::set(std::uint8_t byte) {
    DevicePort::set(byte);
    // This is `store` and not `set`, which would drive the pins again and call back here without
    // end.
    linked->store(byte);
}

CPORTCL::CPORTCL() : CPORT(strobeReadPORTCL, strobeWritePORTCL) {}

std::uint8_t CPORTCL::read() {
    strobeReadPORTCL.strobe();
    cpuReadPORTCL.strobe();
    return busByte();
}

void CPORTCL::write(std::uint8_t byte) {
    sendToPins(byte);
    cpuWritePORTCL.strobe();
    store(byte);
}

DPORT::DPORT() : DevicePort(strobeReadPORTD, strobeWritePORTD) {}

void DPORT::set(std::uint8_t byte) { DevicePort::set(byte & portDWidth); }

std::uint8_t DPORT::read() { return DevicePort::read() & portDWidth; }

EPORT::EPORT() : DevicePort(strobeReadPORTE, strobeWritePORTE) {}

} // namespace zelsim
