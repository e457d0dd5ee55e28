// Port D: six pins that go both ways. PD0 and PD1 give way to the serial receiver and transmitter. There is no SPI
// transfer, but enabling the SPI takes PD2 to PD5 away from the port. The wired-OR option DWOM is not modelled.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

namespace zelsim {

namespace {

template <class ResetEdge>
class DPin : public ResetFollower<ResetEdge> {
protected:
    DPin(const RegisterBlock& registers, unsigned k)
        : pin(*portDPins[k]), ddr(&registers.bit(reg::DDRD, k), this), busBit(*busBits[k]) {}

    IoPin& pin;
    Input ddr;
    bool latch = false;

private:
    /// Whether a read of PORTD gives the latch rather than the pin.
    [[nodiscard]] virtual bool readsLatch() const { return ddr.level(); }
    virtual void drivePin(Input* input) = 0;

    void reset() final {
        latch = false;
        pin.setDirection(false);
    }

    void react(Input* input) final {
        if (input == &writeStrobe)
            latch = busBit.get();
        else if (input == &readStrobe)
            busBit.set(readsLatch() ? latch : pin.get());
        drivePin(input);
    }

    Bit& busBit;
    Rising writeStrobe{&strobeWritePORTD, this};
    Rising readStrobe{&strobeReadPORTD, this};
};

/// RxD.
class DPRT0 final : public DPin<Falling> {
public:
    explicit DPRT0(const RegisterBlock& registers) : DPin(registers, 0) {}

private:
    void drivePin(Input* input) override {
        if (input == &pinLevel)
            rxdLine.set(pin.get());
        pin.setDirection(ddr.level() && !receiverOn.level());
        driveIfDifferent(pin, latch);
    }

    Input receiverOn{&sciReceiverOn, this};
    Input pinLevel{&pin, this};
};

/// TxD.
class DPRT1 final : public DPin<Rising> {
public:
    explicit DPRT1(const RegisterBlock& registers) : DPin(registers, 1) {}

private:
    void drivePin(Input* /*input*/) override {
        pin.setDirection(ddr.level() || transmitterOn.level());
        driveIfDifferent(pin, transmitterOn.level() ? txd.level() : latch);
    }

    Input txd{&txdLine, this};
    Input transmitterOn{&sciTransmitterOn, this};
};

/// MISO, MOSI and SCK.
class DPRT24 : public DPin<Rising> {
public:
    DPRT24(const RegisterBlock& registers, unsigned k) : DPin(registers, k), spe(&registers[reg::SPE], this) {}

protected:
    [[nodiscard]] virtual bool mayDrive() const { return !spe.level(); }

private:
    [[nodiscard]] bool readsLatch() const final { return ddr.level() && mayDrive(); }

    void drivePin(Input* /*input*/) final {
        pin.setDirection(readsLatch());
        driveIfDifferent(pin, latch);
    }

    Input spe;
};

/// SS, which a master does not need.
class DPRT5 final : public DPRT24 {
public:
    explicit DPRT5(const RegisterBlock& registers) : DPRT24(registers, 5), mstr(&registers[reg::MSTR], this) {}

private:
    [[nodiscard]] bool mayDrive() const override { return DPRT24::mayDrive() || mstr.level(); }

    Input mstr;
};

} // namespace

void makePortD(Peripherals& peripherals, const RegisterBlock& registers) {
    peripherals.add<DPRT0>(registers);
    peripherals.add<DPRT1>(registers);
    for (const unsigned k : {2, 3, 4})
        peripherals.add<DPRT24>(registers, k);
    peripherals.add<DPRT5>(registers);
}

} // namespace zelsim
