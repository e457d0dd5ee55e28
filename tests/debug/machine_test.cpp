/*
 * Builds and destroys whole machines to check what passes between them and the global state.
 * Settings must be written before a machine is made, as it reads its memory map while being built.
 * Afterwards no output, changed numeral system or forgotten watcher may remain, because the next
 * machine uses the same globals.
 */
#include "cpu/clock.h"
#include "debug/debug_test.h"
#include "debug/expr.h"
#include "platform/profile.h"

namespace zelsim {
namespace {

TEST(Machine, TakesTheMemoryMapFromTheSettings) {
    Profile("MemoryMap").writeInt("RAMBLOCKs", 4);
    Profile("MemoryMap").writeInt("ROMBLOCKs", 32);
    const Machine machine;
    // Blocks are 256 bytes: 4 of RAM end at $03FF, and 32 of ROM take $2000 bytes up to $FFFF, so
    // they begin at $E000.
    EXPECT_EQ(theKern->regSP.get(), 0x03FF);
    EXPECT_EQ(theKern->pc.get(), 0xE000);
    EXPECT_EQ(*theLabelTable->find("RAMEND"), 0x03FF);
    EXPECT_EQ(*theLabelTable->find("ROM"), 0xE000);
    EXPECT_EQ(Profile("Assembler").getString("AssBeginAdres", ""), "$e000");
}

TEST(Machine, GoesSilentlyAndLeavesNothingBehind) {
    User user;
    const auto transcript = [&] {
        const Machine machine;
        EXPECT_EQ(theExpr.radix, Radix::Hexadecimal);
        for (const char* command : {"PN", "PL", "PB", "PV", "PCV", "SL HERE 10", "BR HERE 1", "BR TCNT 9", "VA",
                                    "CV M 20 CLOCK", "PA0 1", "BINA", "T 2"})
            theCommandManager->execute(command);
        // The lines are taken while the machine still exists. What its destructor prints would
        // stay with the user and be found by the IsEmpty check below.
        return user.takeLines();
    };
    const auto first = transcript();
    EXPECT_THAT(user.takeLines(), testing::IsEmpty());
    // The first round leaves labels, breakpoints and binary notation behind; an equal second
    // transcript shows that none of them survives.
    EXPECT_EQ(transcript(), first);
}

TEST(Machine, LeavesTheClockUnwatched) {
    const Machine machine;
    // TCNT, CLOCK and TCNTL are watched by separate commands; DVA and DBA together must release
    // the clock, the low timer byte and the PC.
    for (const char* command : {"V TCNT", "BR TCNT 1", "BR CLOCK 1", "BR TCNTL 1", "DVA", "DBA"})
        theCommandManager->execute(command);
    EXPECT_FALSE(eClock.cycles.isObserved());
    EXPECT_FALSE(theMemory->cell(reg::TCNT + 1).isObserved());
    EXPECT_FALSE(theKern->regPC.isObserved());
}

} // namespace
} // namespace zelsim
