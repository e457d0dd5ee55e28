// The loops of the CommandManager that drive the CPU.
#include "debug/command_manager.h"

#include "core/texts.h"
#include "cpu/kern.h"
#include "debug/ui_model_manager.h"

#include <chrono>

namespace zelsim {

namespace {

using HostClock = std::chrono::steady_clock;

constexpr auto eventInterval = std::chrono::milliseconds(4);
/// A look at the host's clock costs about one instruction. This many still pass quickly when each prints its lines.
constexpr int passesPerLook = 128;

/// Repeats `pass` until it answers false or the running flag is cleared.
template <class Pass>
void repeatWhileRunning(Pass pass) {
    auto eventsDue = HostClock::now() + eventInterval;
    int untilLook = passesPerLook;
    runningFlag.set(true);
    while (runningFlag.get() && pass()) {
        if (--untilLook > 0) [[likely]]
            continue;
        untilLook = passesPerLook;
        if (runningFlag.get() && HostClock::now() >= eventsDue) {
            frontend().processEvents();
            eventsDue = HostClock::now() + eventInterval;
        }
    }
    runningFlag.set(false);
}

void printNextInstruction() {
    std::uint16_t address = theKern->pc.get();
    commandOutput(theKern->disassemble(address));
}

} // namespace

bool CommandManager::notRunning() {
    if (!running.get())
        return true;
    showWarning(loadString(Text::SimulatorMessage), loadString(Text::AlreadyRunning));
    return false;
}

void CommandManager::run() {
    if (!notRunning())
        return;
    repeatWhileRunning([&kern = *theKern] {
        if (!kern.handleInterrupts())
            kern.step();
        return true;
    });
}

void CommandManager::step(std::uint16_t count, bool trace) {
    if (running.get())
        return;
    repeatWhileRunning([&count, trace] {
        if (!theKern->handleInterrupts()) {
            if (trace)
                printNextInstruction();
            theKern->step();
        }
        return count == 0 || --count > 0;
    });
}

void CommandManager::runUntil(const ABreakpointSpecs& condition, bool trace) {
    if (!notRunning())
        return;
    AUIModel& pc = uiModel(ModelIndex::PC);
    if (!pc.hasBreakpoint(condition))
        pc.addBreakpoint(condition)->temporary = true;
    if (trace)
        step(0, true);
    else
        run();
    if (const ABreakpoint* breakpoint = pc.findBreakpoint(condition); breakpoint && breakpoint->temporary)
        pc.removeBreakpoint(condition);
}

} // namespace zelsim
