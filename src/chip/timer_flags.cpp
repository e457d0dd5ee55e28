// The small components that turn the timer's signals into register contents. None of them looks at RESET.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

namespace zelsim {

namespace {

/// The free-running counter TCNT and its overflow flag.
class Maintimer final : public Component {
public:
    explicit Maintimer(const RegisterBlock& registers)
        : high(static_cast<TCNTreg&>(registers[reg::TCNT])), low(static_cast<TCNTreg&>(registers[reg::TCNT + 1])),
          tof(registers[reg::TOF]) {}

    void update(Input* /*input*/) override {
        // The high byte counts only when the low byte wrapped: 0x12FF becomes 0x1300. TOF is set
        // only when both wrap, from 0xFFFF to 0x0000.
        if (countWithCarry(low) && countWithCarry(high))
            tof.set(true);
    }

private:
    static bool countWithCarry(TCNTreg& cell) {
        // Must be read before the cell changes, since afterwards a wrapped cell holds 0.
        const bool carry = cell.stored() == 0xFF;
        if (carry)
            cell.storeFromDevice(0);
        else
            cell.count(1);
        return carry;
    }

    // This is the one view that the timer expects on `tcntClock`. Any further view keeps it from
    // skipping over steps of TCNT.
    Rising clock{&tcntClock, this};
    TCNTreg& high;
    TCNTreg& low;
    Bit& tof;
};

/// An output compare sets its flag before port A sees the match.
class OCtim final : public Component {
public:
    // Flags run downwards in TFLG1: channel 0 has bit 7, channel 1 bit 6.
    OCtim(const RegisterBlock& registers, unsigned channel)
        : match(ocMatches[channel], this), flag(registers.bit(reg::TFLG1, 7 - channel)), event(*ocEvents[channel]) {}

    void update(Input* /*input*/) override {
        flag.set(true);
        event.strobe();
    }

private:
    Rising match;
    Bit& flag;
    Bit& event;
};

// Copies TCNT into the channel's capture register when its event rises, then raises the flag.
class ICtim final : public Component {
public:
    ICtim(const RegisterBlock& registers, unsigned channel)
        : capture(icEvents[channel], this), registers(registers), channel(channel) {}

    void update(Input* /*input*/) override {
        // Half 0 is the high byte, half 1 the low byte. Both are stored before the flag is set, so
        // whoever reacts to the flag finds the new capture.
        for (const unsigned half : {0, 1})
            registers[reg::TIC1 + 2 * channel + half].set(registers[reg::TCNT + half].get());
        // Channel 0 has bit 2, channel 1 bit 1, below the flags of the output compares.
        registers.bit(reg::TFLG1, 2 - channel).set(true);
    }

private:
    Rising capture;
    const RegisterBlock& registers;
    unsigned channel;
};

// Only ever sets RTIF; a tick that finds it already set leaves no further trace.
class Realtime final : public Component {
public:
    explicit Realtime(const RegisterBlock& registers) : rtif(registers[reg::RTIF]) {}

    void update(Input* /*input*/) override { rtif.set(true); }

private:
    Rising tick{&rtiTick, this};
    Bit& rtif;
};

} // namespace

void makeTimerFlags(Peripherals& peripherals, const RegisterBlock& registers) {
    peripherals.add<Maintimer>(registers);
    // The channel number picks both the signal and the flag bit, so the signal arrays must keep
    // their channel order.
    for (unsigned channel = 0; channel < ocMatches.size(); ++channel)
        peripherals.add<OCtim>(registers, channel);
    for (unsigned channel = 0; channel < icEvents.size(); ++channel)
        peripherals.add<ICtim>(registers, channel);
    peripherals.add<Realtime>(registers);
}

} // namespace zelsim
