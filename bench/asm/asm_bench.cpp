// Assembles a source into memory, a list file and an S19 file. 10,000 lines should take well under 100 ms, and the time
// should grow linearly with the length.
#include "asm/assemble_file.h"
#include "debug/machine.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

namespace zelsim {
namespace {

// Routines of ten lines with two labels each. A long source fills the ROM several times over.
std::string makeSource(std::int64_t lineCount) {
    std::string source = "COUNT\tEQU\t$40\n";
    for (std::int64_t i = 0; i < lineCount / 10; ++i) {
        const std::string loop = "LOOP" + std::to_string(i);
        const std::string table = "TABLE" + std::to_string(i);
        source += i % 500 == 0 ? "\tORG\t$C000\n" : "* Copies the table to port B, one byte at a time\n";
        source += "\tLDX\t#" + table + "\n";
        source += loop + "\tLDAA\t0,X\t\tfetch the next byte of the table, and keep it for the port\n";
        source += "\tSTAA\t$1000+4\n\tBSET\tCOUNT,%00000001\n\tINX\n\tDEC\tCOUNT\n";
        source += "\tBNE\t" + loop + "\n\tRTS\n";
        source += table + "\tFCB\t1,2,4,8,16,32\n";
    }
    return source;
}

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
