// The digital side of port E: a read of PORTE gives the logic levels of the analog pins.
#include "chip/peripherals.h"

namespace zelsim {

namespace {

class EIN final : public Component {
public:
    void update(Input* /*input*/) override {
        for (unsigned k = 0; k < portEPins.size(); ++k)
            busBits[k]->set(portEPins[k]->logicLevel.get());
    }

private:
    Input readInput{&strobeReadPORTE, this};
};

} // namespace

void makePortE(Peripherals& peripherals) { peripherals.add<EIN>(); }

} // namespace zelsim
