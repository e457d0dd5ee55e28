#include "debug/commands/run_commands.h"

#include "debug/command_manager.h"
#include "debug/commands/arguments.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

namespace {

void runUntil(std::string_view args, bool trace) {
    if (!theCommandManager->notRunning())
        return;
    if (const auto condition = uiModel(ModelIndex::PC).conditionFromText(args))
        theCommandManager->runUntil(*condition, trace);
}

} // namespace

void CommandRun::execute(std::string_view args) {
    if (theCommandManager->notRunning() && placePC(args))
        theCommandManager->run();
}

void CommandStep::execute(std::string_view args) {
    if (!theCommandManager->notRunning())
        return;
    AUIModel& count = uiModel(ModelIndex::NumberEntry);
    if (args.empty())
        theCommandManager->step(1, true);
    else if (count.setFromText(args) && count.get() != 0)
        theCommandManager->step(count.get(), true);
}

void CommandRunUntil::execute(std::string_view args) { runUntil(args, false); }

void CommandStepUntil::execute(std::string_view args) { runUntil(args, true); }

void CommandStop::execute(std::string_view /*args*/) { runningFlag.set(false); }

} // namespace zelsim
