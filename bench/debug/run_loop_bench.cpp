// Simulated E cycles per second through the run loop. The real chip does 2 million.
#include "asm/assemble_file.h"
#include "cpu/clock.h"
#include "debug/machine.h"
#include "platform/files.h"
#include "speed_program.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace zelsim {
namespace {

/// Ends each run when the loop first lets events through.
struct Impatient final : Frontend {
    // Clearing the flag makes run() return, so each benchmark iteration is one stretch up to the
    // first event poll.
    void processEvents() override { runningFlag.set(false); }
};

void run(benchmark::State& state, const char* command, int extraLabels) {
    const Sandbox sandbox;
    const Impatient user;
    const Machine machine;
    std::string source = speedProgram;
    // speedProgram ends with ORG $C100, so these NOPs lie outside its loop. 10,000 of them end at
    // $E80F, well short of the vector at $FFE6.
    for (int i = 0; i < extraLabels; ++i)
        source.append("L").append(std::to_string(i)).append(" NOP\n");
    writeFile("speed.asm", source);
    if (const auto error = assembleFile({"speed.asm"}))
        return state.SkipWithError(error->c_str());
    // START is a label of the source, so this has to follow the assembly.
    theCommandManager->execute("PC START");
    theCommandManager->execute(command);

    double cycles = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::uint32_t before = eClock.cycles.get();
        theCommandManager->run();
        // The clock runs on from one iteration to the next, so only the difference belongs to this
        // run.
        cycles += eClock.cycles.get() - before;
    }
    state.counters["E cycles"] = {cycles, benchmark::Counter::kIsRate};
    // Shows in the results whether the command really set a breakpoint.
    state.counters["breakpoints"] = theUIModelManager->breakpointCount;
}

BENCHMARK_CAPTURE(run, unwatched, "", 0);
BENCHMARK_CAPTURE(run, with10000Labels, "", 10'000);
// NEVER stands behind the RTI and nothing branches to it, so the condition is tested but does not
// end a run.
BENCHMARK_CAPTURE(run, breakpointOnPc, "BR PC NEVER", 0);
BENCHMARK_CAPTURE(run, breakpointOnCycleCounter, "BR CLOCK $FFFFFFFF", 0);
BENCHMARK_CAPTURE(run, breakpointOnTcnt, "BR TCNT < 0", 0);

} // namespace
} // namespace zelsim
