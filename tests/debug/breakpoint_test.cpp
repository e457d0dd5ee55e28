/*
 * Drives breakpoints through the model of register A and through typed commands, then compares
 * what is hit, listed or signalled. A value that satisfies a breakpoint's operator is a pass, and
 * the pass that completes its count clears the global runningFlag, which ends a run. Each
 * transcript builds on its own earlier lines, so moving or dropping a command changes the output
 * expected further down.
 */
#include "core/watcher.h"
#include "debug/debug_test.h"

namespace zelsim {
namespace {

using BreakpointTest = DebugTest;

// Values compare unsigned, so $FF lies above $81. & hits on one common bit and !& on one missing
// bit of the mask: $80 shares bit 7 with $81 but lacks bit 0, and so hits both.
TEST_F(BreakpointTest, EachOperatorHitsOnItsValues) {
    constexpr std::uint8_t probes[] = {0x00, 0x80, 0x81, 0x82, 0xFF};
    const std::tuple<std::string_view, std::string_view, std::string_view> rows[] = {
        {"81", "= $81", "..x.."},   {"=81", "= $81", "..x.."},    {"== -7F", "= $81", "..x.."},
        {"!81", "<> $81", "xx.xx"}, {"!= 81", "<> $81", "xx.xx"}, {"<>81", "<> $81", "xx.xx"},
        {">81", "> $81", "...xx"},  {">=81", ">= $81", "..xxx"},  {"<=81", "<= $81", "xxx.."},
        {"<81", "< $81", "xx..."},  {"!&81", "!& $81", "xx.x."},  {"&81", "& $81", ".xxxx"},
    };
    AUIModel& a = uiModel(ModelIndex::A);
    for (const auto& [typed, shown, expected] : rows) {
        EXPECT_EQ(a.addBreakpointFromText(typed)->asModelText(false), shown);
        std::string hits;
        for (const std::uint8_t probe : probes) {
            // A hit clears the flag, so each probe has to start with it set.
            runningFlag.set(true);
            a.set(probe);
            EXPECT_EQ(runningFlag.get(), !a.isBreakpointHit());
            hits += a.isBreakpointHit() ? 'x' : '.';
        }
        EXPECT_EQ(hits, expected) << typed;
        a.removeAllBreakpoints();
    }
    runningFlag.set(false);
}

TEST_F(BreakpointTest, ACountHitsOnEveryNthPass) {
    loadCountingLoop();
    // The loop stores 1, 2, 3 and so on; the odd values pass, so the third pass is 5. M 10 1 is a
    // pass by hand, which leaves 7 and 9 to complete the next three.
    expectTranscript(R"(
> BR M 10 & 1 init = 3
> GO
> A
register A = $05.
> M 10 1
> PB
Breakpoint: M $0010 & $01 init=3 count=1
> GO
> A
register A = $09.
> DBA
> BR PC C000 0
> CLOCK 0
> GO C001
> CLOCK
number of Clock cycles = 524286.
)"); // A count of 0 is 65536: as many rounds of 8 cycles, less the first INCA.
}

TEST_F(BreakpointTest, Commands) {
    // BR IP = ROM repeats the first breakpoint under other names and adds no second one. DB PC
    // C000 leaves the one with a count, and the refused question leaves PE0 for PBA to list.
    expectTranscript(R"(
> BR PC C000
> BR IP = ROM
> BR PC C000 12
> BR PE0 > 2500 mV 2
> BR CC & 100
> PB PC
Breakpoint: Program Counter = $c000 init=12 count=0
Breakpoint: Program Counter = $c000
> DB PC C000
> DB PC > C000 12
> PB PC
Breakpoint: Program Counter = $c000 init=12 count=0
> DB PC *
> DB CC
> DB
[ZEL simulator question] Do you want to remove all breakpoints
> BR A 100
[ZEL simulator message] $00000100 does not fit in 8 bits (8 bits value).
[Expression input] &Value for 8 bits value: $04
> BR A 1 often
[Expression input] &Value for 32 bits value: often
> BR nobody 1
Error: unknown name "nobody 1".
> BR
[breakpoint dialog]
> PBA
Breakpoint: Pin PE0 (Analog voltage) > 2500 mV init=2 count=0
> DB *
> PB
)");
}

TEST_F(BreakpointTest, TheRestOfACorrectedValueIsNotTheCount) {
    user.values = {0x12};
    // Reading fails at the G; the 7 behind it must be dropped with the bad value, or it would
    // become the count instead of 3.
    execute("BR A 1G7 3");
    EXPECT_EQ(execute("PB"), Lines{"Breakpoint: register A = $12 init=3 count=0"});
}

TEST_F(BreakpointTest, NumberedBreakpoints) {
    expectTranscript(R"(
> B1 C000
> B1 C010
> B4 C020
> DB4
> PB
Breakpoint: Program Counter = $c010
> PBR1
Breakpoint 1 is set on address $c010.
> PBR4
Breakpoint 4 is not set.
> DBA
> PBR1
Breakpoint 1 is not set.
)");
}

TEST_F(BreakpointTest, SignalsComeWithTheCountUpToDateAndAByteLivesAsLongAsItsBreakpoint) {
    UIModelManager& registry = *theUIModelManager;
    // The name is captured by copy because the parameter refers to a temporary string that is gone
    // once note returns.
    const auto note = [&](Bit& signal, const std::string& name) {
        return Watcher<Bit>(&signal, [&, name] { commandOutput(name, signal.get(), ' ', registry.breakpointCount); });
    };
    const Watcher<Bit> watchers[] = {note(registry.breakpointsChanged, "changed "),
                                     note(registry.allBreakpointsRemoved, "all "), note(registry.breakpointHit, "hit "),
                                     note(registry.breakpointCounted, "counted ")};
    expectTranscript(R"(
> BR M 10 5 2
changed 1 1
> M 10 5
counted 1 1
> M 10 5
counted 1 1
hit 1 1
> DBA
all 1 1
changed 0 0
)");
    EXPECT_FALSE(hasModelOf(0x10));
}

} // namespace
} // namespace zelsim
