/*
 * Takes the input as the settings file, checks that a number written into it can be read back, and
 * assembles one line under those settings.
 */
#include "asm/assemble_file.h"
#include "debug/machine.h"
#include "harness.h"
#include "platform/files.h"
#include "platform/profile.h"

void zelsim::fuzz(std::string_view input) {
    std::filesystem::create_directories(configDirectory());
    asFile(input, iniFileName());
    const Profile font("Font");
    if (!font.writeInt("Size", 7) || font.getInt("Size", 0) != 7)
        std::abort();
    const Machine machine;
    assembleFile({asFile("L LDAA #10\n", "input.asm")});
}
