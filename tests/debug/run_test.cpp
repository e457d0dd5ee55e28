/*
 * Feeds commands to the simulator while it stands still and while it runs, then checks what it
 * prints, where the program counter ends up and how many cycles have passed. The fixture loads a
 * small counting loop. typeDuringRun leaves its commands in user.duringRun, so it has to come
 * before the command that starts the run.
 */
#include "core/watcher.h"
#include "cpu/clock.h"
#include "debug/debug_test.h"

namespace zelsim {
namespace {

struct RunTest : DebugTest {
    RunTest() { loadCountingLoop(); }

    void typeDuringRun(std::vector<std::string> commands) {
        user.duringRun = [commands = std::move(commands)] {
            for (const std::string& command : commands)
                theCommandManager->execute(command);
        };
    }
};

TEST_F(RunTest, StepsAreTracedAndAnInterruptEntryIsOne) {
    // The IRQ vector now leads to $C001. Of the three steps in T 1+2 the first is the interrupt
    // entry, which prints no line; STAA and BRA follow. The entry pushes nine bytes, which takes
    // SP from $00FF to $00F6.
    poke(0xFFF2, {0xC0, 0x01});
    expectTranscript(R"(
> PC C001
> T
$C001         STAA  $0010
> T 0
> CC 0
> IRQ 0
> T 1+2
$C001         STAA  $0010
$C003         BRA   $C000
> SP
Stack Pointer = $00f6.
)");
}

TEST_F(RunTest, TheRunningFlagFramesAnUntracedStep) {
    const Watcher<Bit> watcher(&runningFlag, [] { commandOutput(runningFlag.get(), ' ', eClock.cycles.get()); });
    // One round of the loop takes 2 + 3 + 3 cycles. Ten steps are three rounds and one more first
    // instruction: 24 + 2 = 26.
    theCommandManager->step(10, false);
    EXPECT_EQ(user.takeLines(), (Lines{"1 0", "0 26"}));
}

TEST_F(RunTest, RunUntilRemovesExactlyTheBreakpointThatItAdded) {
    expectTranscript(R"(
> PC C001
> TT C000
$C001         STAA  $0010
$C003         BRA   $C000
> GT > C000 5
> PC
Program Counter = $c001.
> A
register A = $03.
> PB
> B1 C003
> GT C003
> GT D000
> PB
Breakpoint: Program Counter = $c003
)");
}

TEST_F(RunTest, ABreakpointThatTheUserSetsDuringARunUntilStays) {
    typeDuringRun({"PB", "BR PC D000", "STOP"});
    expectTranscript(R"(
> GT D000
Breakpoint: Program Counter = $d000
> PB
Breakpoint: Program Counter = $d000
)");
}

TEST_F(RunTest, StartingWhileRunningWarnsAndEndsTheRun) {
    for (const char* command : {"GO D000", "T", "GT D000", "TT D000"}) {
        typeDuringRun({command});
        EXPECT_EQ(execute("GO"), Lines{"[ZEL simulator message] The simulator is already running."}) << command;
        EXPECT_LE(theKern->pc.get(), 0xC003);
        EXPECT_EQ(theUIModelManager->breakpointCount, 0);
    }
}

TEST_F(RunTest, EventsRunWhileTheCpuIsStoppedAndNoInstructionFollowsAStop) {
    std::uint32_t cyclesAtStop = 0;
    user.duringRun = [&] {
        cyclesAtStop = eClock.cycles.get();
        theCommandManager->execute("STOP");
    };
    execute("GO");
    EXPECT_EQ(eClock.cycles.get(), cyclesAtStop);

    poke(0xD000, {0xCF});
    execute("GO D000");
    EXPECT_EQ(theKern->pc.get(), 0xD000);
}

TEST_F(RunTest, BreakpointsOnTimeStopAfterTheInstructionUnderWay) {
    // Rounds of 8 cycles start at 800; the first instruction ends at 802 and STAA at 805, so a
    // breakpoint on 803 shows 805. In the same way $1003 falls inside the STAA that ends at $1005.
    expectTranscript(R"(
> BR CLOCK 803
> BR TCNT 1003
> GO
> CLOCK
number of Clock cycles = 805.
> GO
> TCNT
TCNT M $100E = $1005.
)");
}

} // namespace
} // namespace zelsim
