/*
 * Loads each input as an S19 file into the memory of one chip that all inputs share.
 */
#include "chip/chip.h"
#include "cpu/memory.h"
#include "harness.h"

void zelsim::fuzz(std::string_view input) {
    static const Chip chip;
    theMemory->loadS19(asFile(input));
}
