// The port registers do not hold the state of the pins. A store puts its byte on the internal data bus and strobes the
// pin logic; a load strobes the pin logic, which puts the levels on the bus. The cell itself keeps only the byte last
// stored, which is what windows show.
#pragma once

#include "cpu/register_cells.h"

namespace zelsim {

class DevicePort : public DevByte {
public:
    DevicePort(Bit& readStrobe, Bit& writeStrobe) : readStrobe(readStrobe), writeStrobe(writeStrobe) {}

    void set(std::uint8_t byte) override;
    std::uint8_t read() override;

protected:
    void sendToPins(std::uint8_t byte, unsigned firstBit = 0);

private:
    Bit& readStrobe;
    Bit& writeStrobe;
};

/// PA0 to PA2 are inputs only.
class APORT final : public DevicePort {
public:
    APORT();
    void set(std::uint8_t byte) override;
};

class BPORT final : public DevicePort {
public:
    BPORT();
    void write(std::uint8_t byte) override;
};

/// PORTC and PORTCL drive the same pins, so each shows what was set in the other.
class CPORT : public DevicePort {
public:
    using DevicePort::DevicePort;
    void set(std::uint8_t byte) override;

    CPORT* linked = nullptr;
};

class CPORTCL final : public CPORT {
public:
    CPORTCL();
    std::uint8_t read() override;
    void write(std::uint8_t byte) override;
};

/// Six pins wide.
class DPORT final : public DevicePort {
public:
    DPORT();
    void set(std::uint8_t byte) override;
    std::uint8_t read() override;
};

class EPORT final : public DevicePort {
public:
    EPORT();
    void write(std::uint8_t /*byte*/) override {}
};

} // namespace zelsim
