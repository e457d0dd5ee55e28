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

/// The hardest case for the label tables: every line gives a label to an address of its own.
std::string makeLabels(std::int64_t lineCount) {
    std::string source;
    for (std::int64_t i = 0; i < lineCount; ++i)
        source += "BYTE" + std::to_string(i) + "\tRMB\t1\n";
    return source;
}

template <std::string (*generate)(std::int64_t)>
void assembleSource(benchmark::State& state) {
    const Sandbox sandbox;
    const Machine machine;
    Profile("Assembler").writeFlag("S19file", true);
    writeFile("prog.asm", generate(state.range(0)));
    while (state.KeepRunning())
        if (assembleFile({"prog.asm"}))
            state.SkipWithError("the source has errors");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void growingLengths(benchmark::internal::Benchmark* run) {
    run->Arg(2500)->Arg(10000)->Arg(40000)->Arg(160000);
    run->Complexity(benchmark::oN)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(assembleSource<makeSource>)->Apply(growingLengths);
BENCHMARK(assembleSource<makeLabels>)->Apply(growingLengths);

} // namespace
} // namespace zelsim
