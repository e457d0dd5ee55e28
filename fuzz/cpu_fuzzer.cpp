/*
 * Runs arbitrary bytes as a program from the first ROM address. Each of the 2000 passes handles an
 * interrupt or else executes one step, and every hundredth also moves pins and disassembles at the
 * program counter.
 */
#include "chip/chip.h"
#include "cpu/kern.h"
#include "harness.h"

// The input, repeated, is all of memory; its last bytes also move the input pins.
void zelsim::fuzz(std::string_view input) {
    // The modulo below would divide by zero.
    if (input.empty())
        return;
    const Chip chip;
    for (unsigned address = 0; address <= 0xFFFF; ++address)
        theMemory->cell(address).set(input[address % input.size()]);
    theKern->regPC.set(theMemory->firstROMAddress());
    for (unsigned pass = 0; pass < 2000; ++pass) {
        if (pass % 100 == 0) {
            // Pass 0 takes the last byte, pass 100 the one before it, and an input shorter than 20
            // bytes is used again from its end.
            const char pins = input.rbegin()[pass / 100 % input.size()];
            unsigned k = 0;
            // Bit 0 is the level of the first pin, bit 1 that of the second, and only a pin whose
            // level differs is set.
            for (Bit* pin :
                 std::initializer_list<Bit*>{&pinIRQ, &pinXIRQ, &pinRESET, &pinSTRA, &pinPA0, &pinPA7, &pinPD0})
                if (const bool level = pins >> k++ & 1; level != pin->get())
                    pin->set(level);
            std::uint16_t address = theKern->pc.get();
            theKern->disassemble(address);
        }
        if (!theKern->handleInterrupts())
            theKern->step();
    }
}
