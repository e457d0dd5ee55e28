/*
 * Assembles the input as a source file, and then its first line alone. The file a.inc is there for
 * an include line to find.
 */
#include "asm/assemble_file.h"
#include "asm/line_assembler.h"
#include "debug/machine.h"
#include "harness.h"
#include "platform/profile.h"

void zelsim::fuzz(std::string_view input) {
    static const Machine machine;
    Profile("Assembler").writeFlag("S19file", true);
    asFile(" NOP\n", "a.inc");
    assembleFile({asFile(input, "input.asm")});
    RegelAssem().assembleLine(input.substr(0, input.find('\n')));
}
