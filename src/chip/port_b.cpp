// Port B: eight outputs that follow PORTB.
#include "chip/peripherals.h"

namespace zelsim {

namespace {

/// The pins are served from PB7 down, as on the other ports, where each pin has logic of its own.
class Bout final : public ResetFollower<> {
    void reset() override {
        for (auto k = portBPins.size(); k-- > 0;)
            portBPins[k]->drive(false);
    }

    void react(Input* input) override {
        for (auto k = portBPins.size(); k-- > 0;) {
            if (input == &readInput)
                busBits[k]->set(portBPins[k]->get());
            else
                driveIfDifferent(*portBPins[k], busBits[k]->get());
        }
    }

    Rising readInput{&strobeReadPORTB, this};
    Rising writeInput{&strobeWritePORTB, this};
};

} // namespace

void makePortB(Peripherals& peripherals) { peripherals.add<Bout>(); }

} // namespace zelsim
