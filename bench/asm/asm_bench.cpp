// Assembles a source into memory, a list file and an S19 file. 10,000 lines should take well under 100 ms, and the time
// should grow linearly with the length.
#include "asm/assemble_file.h"
#include "debug/machine.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/long_source.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace zelsim {
namespace {

void assembleSource(benchmark::State& state) {
    const Sandbox sandbox;
    const Machine machine;
    Profile("Assembler").writeFlag("S19file", true);
    writeFile("prog.asm", makeSource(state.range(0)));
    while (state.KeepRunning())
        if (assembleFile({"prog.asm"}))
            state.SkipWithError("the source has errors");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(assembleSource)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelsim
