// Items are instructions. The aim is 150 million a second, with every check on.
#include "qvmdemo/machine.h"
#include "qvmdemo/script_builder.h"

#include <benchmark/benchmark.h>

namespace zelsim::qvm {
namespace {

/// Counts a local variable up to a million, as compiled code would.
void countingLoop(benchmark::State& state) {
    using enum Opcode;
    constexpr Cell rounds = 1'000'000;
    constexpr int instructionsPerRound = 4;
    ScriptBuilder script;
    script.op(Enter).op(PushConstant, 0);
    const Cell loop = script.here();
    script.op(IncrementLocal, -4).op(AccFromLocal, -4).op(AuxFromConstant, rounds).op(JumpIfLess, loop);
    script.op(MoveStack, 4).op(Return);

    QvmMachine machine;
    qvmInit(machine, script.build());
    while (state.KeepRunning()) {
        Cell result = 0;
        if (qvmExec(machine, result, mainEntryIndex) != QvmError::None || result != rounds)
            state.SkipWithError("the loop did not reach its end");
    }
    state.SetItemsProcessed(state.iterations() * rounds * instructionsPerRound);
}
BENCHMARK(countingLoop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelsim::qvm
