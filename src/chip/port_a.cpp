// Port A, the timer's port. PA0 to PA2 are the capture inputs. PA3 to PA6 are outputs that belong to output compare 1,
// to their own output compare or else to PORTA. PA7 goes both ways and feeds the pulse accumulator.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

namespace zelsim {

namespace {

class AInput final : public Component {
public:
    AInput(const RegisterBlock& registers, unsigned k)
        : edgeA(registers.bit(reg::TCTL2, 2 * k)), edgeB(registers.bit(reg::TCTL2, 2 * k + 1)),
          captureEvent(*icEvents[2 - k]), bus(*busBits[k]), pin(portAPins[k], this) {}

    void update(Input* input) override {
        if (input == &readStrobe)
            bus.set(pin.level());
        else if ((pin.level() ? edgeA : edgeB).get())
            captureEvent.strobe();
    }

private:
    Bit& edgeA; // Capture on a rising edge.
    Bit& edgeB; // Capture on a falling edge.
    Bit& captureEvent;
    Bit& bus;
    Input readStrobe{&strobeReadPORTA, this};
    Input pin;
};

/// What PA3 to PA7 share: the PORTA latch, and output compare 1, which can take any of them.
class ADriver : public ResetFollower<> {
protected:
    ADriver(const RegisterBlock& registers, unsigned k)
        : oc1m(&registers.bit(reg::OC1M, k), this), oc1d(&registers.bit(reg::OC1D, k), this),
          foc1(&registers[reg::FOC1], this), level(*portAPins[k]), bus(*busBits[k]) {}

    /// True only inside the pulse of a match or of a forced compare.
    [[nodiscard]] bool oc1Acts() const { return oc1m.level() && (oc1.level() || foc1.level()); }

    Input oc1m;
    Input oc1d;
    bool latch = false;

private:
    virtual void drivePin(Input* input) = 0;

    void react(Input* input) final {
        if (input == &readStrobe)
            return bus.set(level.get());
        if (input == &writeStrobe)
            latch = bus.get();
        drivePin(input);
    }

    Rising oc1{&oc1Event, this};
    Rising foc1;
    Rising readStrobe{&strobeReadPORTA, this};
    Rising writeStrobe{&strobeWritePORTA, this};
    const Bit& level;
    Bit& bus;
};

class AOutput final : public ADriver {
public:
    AOutput(const RegisterBlock& registers, unsigned k)
        : ADriver(registers, k), pin(static_cast<OPin&>(*portAPins[k])),
          om(&registers.bit(reg::TCTL1, 2 * (k - 3) + 1), this), ol(&registers.bit(reg::TCTL1, 2 * (k - 3)), this),
          oc(ocEvents[7 - k], this), foc(&registers.bit(reg::CFORC, k), this) {}

private:
    void reset() override {
        latch = false;
        pin.drive(false);
    }

    // OMx:OLx is 00 for disconnected, 01 for toggle, 10 for clear and 11 for set.
    void drivePin(Input* input) override {
        const bool connected = om.level() || ol.level();
        if (oc1Acts())
            driveIfDifferent(pin, oc1d.level());
        else if (connected && (input == &oc || input == &foc))
            driveIfDifferent(pin, om.level() ? ol.level() : !pin.get());
        else if (!connected && !oc1m.level())
            driveIfDifferent(pin, latch);
    }

    OPin& pin;
    Input om;
    Input ol;
    Rising oc;
    Rising foc;
};

class AIO final : public ADriver {
public:
    explicit AIO(const RegisterBlock& registers) : ADriver(registers, 7), ddra7(&registers[reg::DDRA7], this) {}

private:
    void reset() override {
        latch = false;
        pinPA7.setDirection(false);
    }

    void drivePin(Input* input) override {
        if (input == &ddra7)
            pinPA7.setDirection(ddra7.level());
        if (!ddra7.level()) {
            if (input == &pinLevel)
                paiEdge.set(pinPA7.get());
        } else if (!oc1m.level()) {
            put(latch);
        } else if (oc1Acts()) {
            put(oc1d.level());
        }
    }

    static void put(bool newLevel) {
        if (driveIfDifferent(pinPA7, newLevel))
            paiEdge.set(newLevel);
    }

    Input ddra7;
    Input pinLevel{&pinPA7, this};
};

} // namespace

void makePortA(Peripherals& peripherals, const RegisterBlock& registers) {
    for (const unsigned k : {0, 1, 2})
        peripherals.add<AInput>(registers, k);
    for (const unsigned k : {3, 4, 5, 6})
        peripherals.add<AOutput>(registers, k);
    peripherals.add<AIO>(registers);
}

} // namespace zelsim
