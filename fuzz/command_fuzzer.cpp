/*
 * Executes the input line by line as commands on a new machine, which can assemble files by name
 * and finds A.ASM ready to load.
 */
#include "asm/assemble_file.h"
#include "debug/machine.h"
#include "harness.h"
#include "platform/ascii.h"

void zelsim::fuzz(std::string_view input) {
    const Machine machine([](const std::string& name) { return assembleFile({name}); });
    asFile(" LDAA #1\nL BRA L\n", "A.ASM");
    for (const std::string_view line : splitLines(input))
        if (line.find('/') == line.npos || line.find_first_of("lL") == line.npos) // No load leaves the sandbox.
            theCommandManager->execute(line);
}
