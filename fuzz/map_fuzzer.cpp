/*
 * Loads each input as a map file, then empties the label table, because the machine is shared
 * between inputs.
 */
#include "debug/machine.h"
#include "harness.h"

void zelsim::fuzz(std::string_view input) {
    static const Machine machine;
    theLabelTable->loadMap(asFile(input));
    theLabelTable->removeAll();
}
