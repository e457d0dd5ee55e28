// A run in the real application, with the registers, the listing, the stack, a memory dump and the IO box all changing.
// --benchmark_min_time=600 makes it a test of endurance: "growth" is the memory that the run added, in bytes.
#include "cpu/clock.h"
#include "gui/program/listing_window.h"
#include "gui/windows/dump_window.h"
#include "platform/files.h"
#include "simulator.h"
#include "speed_program.h"

#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <thread>

namespace zelsim {
namespace {

using Clock = std::chrono::steady_clock;

void openWindows(Simulator& simulator) {
    writeFile("speed.asm", speedProgram);
    assembleWithListing({"speed.asm"});
    theCommandManager->execute("SP FF");
    simulator.app.open(std::make_unique<DumpWindow>(0));
    for (const Cmd command : {Cmd::Stack, Cmd::IoBox, Cmd::Tile})
        simulator.app.send(command);
    simulator.paint();
}

/// Runs until F2, which is pressed after a quarter of a second, and answers how many milliseconds the key took.
double runUntilF2(Simulator& simulator) {
    Clock::time_point pressed;
    std::jthread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        pressed = Clock::now();
        QApplication::postEvent(simulator.app.mainWindow(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, {}));
    });
    theCommandManager->run();
    user.join();
    return std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
}

void runWithWindows(benchmark::State& state, const char* command) {
    Simulator simulator;
    openWindows(simulator);
    theCommandManager->execute(command);
    runUntilF2(simulator);

    const std::size_t memoryBefore = ::mallinfo2().uordblks;
    double cycles = 0;
    double slowestStop = 0;
    while (state.KeepRunning()) {
        const std::uint32_t before = eClock.cycles.get();
        slowestStop = std::max(slowestStop, runUntilF2(simulator));
        cycles += eClock.cycles.get() - before;
    }
    state.counters["E cycles"] = {cycles, benchmark::Counter::kIsRate};
    state.counters["F2 ms"] = slowestStop;
    state.counters["growth"] = static_cast<double>(::mallinfo2().uordblks) - static_cast<double>(memoryBefore);
}

BENCHMARK_CAPTURE(runWithWindows, live, "")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runWithWindows, floodedByAViewOnPc, "VIEW PC")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelsim
