// The listing in the real application. A source of 10,000 lines should show its listing well within a
// second, and a run should be as fast under a long listing as under a short one.
#include "cpu/clock.h"
#include "gui/editor/edit_window.h"
#include "gui/program/disassembler_window.h"
#include "gui/program/listing_window.h"
#include "platform/files.h"
#include "simulator.h"
#include "support/long_source.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace zelsim {
namespace {

void openSource(benchmark::State& state) {
    Simulator simulator;
    writeFile("prog.asm", makeSource(state.range(0)));
    while (state.KeepRunning()) {
        EditWindow* editor = findOrOpenEditor("prog.asm");
        simulator.paint();
        // Without this the next iteration would find the editor still open instead of opening the
        // file again.
        editor->discard();
    }
}
BENCHMARK(openSource)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

void assembleAndShowListing(benchmark::State& state) {
    Simulator simulator;
    EditWindow& editor = openEditor();
    editor.view().insertPlainText(QString::fromStdString(makeSource(state.range(0))));
    editor.document().saveAs("prog.asm");
    // Set after saving, so that Assemble meets a document that has a name but is marked as
    // changed.
    editor.document().setModified(true);
    while (state.KeepRunning()) {
        editor.commands.execute(Cmd::Assemble);
        // Painting is part of the measured time, as the listing is only of use once it is on the
        // screen.
        simulator.paint();
    }
}
BENCHMARK(assembleAndShowListing)->Arg(10000)->Arg(40000)->UseRealTime()->Unit(benchmark::kMillisecond);

enum class Shown { Nothing, Listing, Disassembler };

void runWith(benchmark::State& state, Shown shown) {
    constexpr int milliseconds = 200;
    Simulator simulator;
    // The loop takes the seven bytes from $10 to $16 and counts in $40, so it does not overwrite
    // itself. It has no way out, and the source behind it serves to lengthen the listing.
    writeFile("prog.asm", "\tORG\t$10\nGO\tLDAA\t$40\n\tINCA\n\tSTAA\t$40\n\tBRA\tGO\n" + makeSource(state.range(0)));
    assembleWithListing({"prog.asm"});
    // Assembling has opened a list window, which only the Listing case may keep.
    if (shown != Shown::Listing)
        simulator.app.findWindow<ListWindow>()->discard();
    if (shown == Shown::Disassembler)
        showDisassembler();
    while (state.KeepRunning()) {
        // The timer has to be set before run(), which does not return until the flag is cleared.
        // Each iteration therefore lasts about 200 ms whatever the speed, and the cycles counter
        // is the figure to compare.
        QTimer::singleShot(milliseconds, [] { runningFlag.set(false); });
        theCommandManager->run();
    }
    // As UseRealTime is not asked for, the rate is per second of CPU time.
    state.counters["cycles"] = benchmark::Counter(eClock.cycles.get(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(runWith, nothing, Shown::Nothing)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runWith, listing, Shown::Listing)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runWith, disassembler, Shown::Disassembler)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelsim
