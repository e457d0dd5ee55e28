#include "chip/chip.h"

#include "chip/interupt.h"
#include "chip/peripherals.h"
#include "chip/timer.h"

namespace zelsim {

namespace {

struct Assembly {
    Assembly()
        : memory([this](const RegisterBlock& registers) { attachPeripherals(registers); }), kern(memory, *theInterupt) {
    }

    // A signal tells the peripheral that was built last first, and some rely on that: strobe A latches port C before
    // port C lets go of its pins.
    void attachPeripherals(const RegisterBlock& registers) {
        makePortA(peripherals, registers);
        makePortB(peripherals);
        makePortC(peripherals, registers);
        makePortD(peripherals, registers);
        makePortE(peripherals);
        makeSTRA(peripherals, registers);
        makeSTRB(peripherals, registers);
        theInterupt = makeInterupt(peripherals, registers);
        theTimer = makeTimer(peripherals, registers);
        makePulsaccu(peripherals, registers);
        makeHandshake(peripherals, registers, *theTimer);
        makeScitrans(peripherals, registers);
        makeScireceive(peripherals, registers);
        makeADconv(peripherals, registers, *theTimer);
    }

    Peripherals peripherals;
    Memory memory;
    Kern kern;
};

std::unique_ptr<Assembly> assembly;

} // namespace

void initChip() {
    exitChip();
    assembly = std::make_unique<Assembly>();
    theMemory = &assembly->memory;
    theKern = &assembly->kern;
}

void exitChip() {
    theKern = nullptr;
    theMemory = nullptr;
    theTimer = nullptr;
    theInterupt = nullptr;
    assembly.reset();
    renewSignals();
}

} // namespace zelsim
