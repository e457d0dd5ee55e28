// Port C: eight pins that go both ways, each with an output latch and an input latch (PORTCL) that strobe A fills.
// The wired-OR option CWOM is not modelled.
#include "chip/peripherals.h"
#include "chip/register_bits.h"

namespace zelsim {

namespace {

class CIO final : public ResetFollower<> {
public:
    CIO(const RegisterBlock& registers, unsigned k)
        : pin(*portCPins[k]), busBit(*busBits[k]), ddrInput(&registers.bit(reg::DDRC, k), this),
          egaInput(&registers[reg::EGA], this), hndsInput(&registers[reg::HNDS], this),
          oinInput(&registers[reg::OIN], this) {}

private:
    void reset() override {
        inputLatch = false;
        outputLatch = false;
        pin.setDirection(false);
    }

    void react(Input* input) override {
        const bool outputHandshake = hndsInput.level() && oinInput.level();
        if (input == &writePortInput || input == &writeLatchInput)
            outputLatch = busBit.get();
        else if (input == &edgeInput && portCLatchEnable.get())
            inputLatch = pin.get();
        else if (input == &readLatchInput)
            busBit.set(inputLatch);
        else if (input == &readPortInput)
            busBit.set(outputHandshake || ddrInput.level() ? outputLatch : pin.get());

        // In output handshake the receiver asks for the data by holding STRA at its inactive level.
        pin.setDirection(ddrInput.level() || (outputHandshake && straInput.level() != egaInput.level()));
        driveIfDifferent(pin, outputLatch);
    }

    IoPin& pin;
    Bit& busBit;
    Input ddrInput;
    Input egaInput;
    Input hndsInput;
    Input oinInput;
    Input straInput{&pinSTRA, this};
    Rising edgeInput{&strobeAEdge, this};
    Rising readPortInput{&strobeReadPORTC, this};
    Rising readLatchInput{&strobeReadPORTCL, this};
    Rising writePortInput{&strobeWritePORTC, this};
    Rising writeLatchInput{&strobeWritePORTCL, this};
    bool inputLatch = false;
    bool outputLatch = false;
};

} // namespace

void makePortC(Peripherals& peripherals, const RegisterBlock& registers) {
    for (unsigned k = 0; k < portCPins.size(); ++k)
        peripherals.add<CIO>(registers, k);
}

} // namespace zelsim
