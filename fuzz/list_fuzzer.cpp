/*
 * Loads each input as a list file, then empties the label table, because the machine is shared
 * between inputs.
 */
#include "debug/machine.h"
#include "harness.h"

void zelsim::fuzz(std::string_view input) {
    static const Machine machine;
    theLabelTable->loadList(asFile(input));
    theLabelTable->removeAll();
}
