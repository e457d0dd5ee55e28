/*
 * Fills the command table with what runs, steps, stops and resets the simulated chip and sets its
 * PC and SP. Starting commands share the enabler canRun, while Stop is enabled by the running flag
 * that it clears. The functions reach the chip through global pointers, which they read when a
 * command is carried out.
 */
#include "zelsim/command_groups.h"

#include "asm/listing.h"
#include "cpu/kern.h"
#include "gui/dialogs/expression_dialog.h"
#include "gui/message_box.h"
#include "gui/program/disassembler_window.h"
#include "gui/program/listing_window.h"
#include "platform/profile.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

/// A program is run only where the user can watch it.
bool canRun() {
    // A listing counts only if the last assembly succeeded; an open disassembler window is enough
    // by itself.
    return notRunning() &&
           ((theApp->findWindow<ListWindow>() && !lastAssemblyFailed) || theApp->findWindow<DisAssWindow>());
}

bool isRunning() { return runningFlag.get(); }

void run() { theCommandManager->run(); }

void step() { theCommandManager->step(1, false); }

void stop() { runningFlag.set(false); }

void runUntil() {
    if (const auto address = askAddress(theKern->regPC.get(), Text::SetAddress, Text::RunToAddressPrompt))
        theCommandManager->runUntil(*address);
}

void runFrom() {
    if (const auto address = askAddress(theKern->regPC.get(), Text::SetAddress, Text::StartingAddressPrompt)) {
        // The PC is changed only after an address was given, and before the run, which starts from
        // it.
        theKern->regPC.set(*address);
        run();
    }
}

void reset() {
    // With ConfermReset off, the || skips the question and the chip is reset at once.
    if (!Profile("Simulator").getFlag("ConfermReset", true) ||
        questionBox(simulatorMessageCaption, "Do you want to reset the simulated 68HC11 chip?"))
        resetChip();
}

// Offers the present contents as the starting value. Without an answer the register keeps them.
void setRegister(Word& cpuRegister, Text prompt) {
    if (const auto value = askAddress(cpuRegister.get(), Text::SetRegister, prompt))
        cpuRegister.set(*value);
}

} // namespace

void addExecuteCommands(zelsimApp& app) {
    CommandTable& commands = app.commands;
    commands.add(Cmd::Run, run, canRun);
    commands.add(Cmd::RunUntil, runUntil, canRun);
    commands.add(Cmd::RunFrom, runFrom, canRun);
    commands.add(Cmd::Step, step, canRun);
    commands.add(Cmd::Stop, stop, isRunning);
    commands.add(Cmd::Reset, reset);
    commands.add(Cmd::SetPc, [] { setRegister(theKern->regPC, Text::ProgramCounterPrompt); });
    commands.add(Cmd::SetSp, [] { setRegister(theKern->regSP, Text::StackPointerPrompt); });
}

} // namespace zelsim
