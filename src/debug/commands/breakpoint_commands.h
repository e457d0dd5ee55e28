// The commands that set, remove and list breakpoints.
#pragma once

#include "debug/commands/arguments.h"
#include "debug/commands/command.h"

namespace zelsim {

// Opens the breakpoint dialog when there are no arguments; otherwise they must begin with a
// model's name.
struct CommandCreateBreakpoint final : Command {
    void execute(std::string_view args) override;
};

// Not final, because ForAll derives from it.
struct CommandDeleteBreakpoint : Command {
    void execute(std::string_view args) override;
};

// Asks no question before acting on all models, since it only prints.
struct CommandPrintBreakpoint : Command {
    void execute(std::string_view args) override;
};

using CommandDeleteAllBreakpoints = ForAll<CommandDeleteBreakpoint>;
using CommandPrintAllBreakpoints = ForAll<CommandPrintBreakpoint>;

// The number is fixed when the command is made, so each numbered breakpoint needs command objects
// of its own.
struct NumberedCommand : Command {
    explicit NumberedCommand(int number) : number(number) {}

    const int number;
};

struct CommandCreateBreakpointN final : NumberedCommand {
    using NumberedCommand::NumberedCommand;
    void execute(std::string_view args) override;
};

// Its number alone selects the breakpoint; arguments are ignored.
struct CommandDeleteBreakpointN final : NumberedCommand {
    using NumberedCommand::NumberedCommand;
    void execute(std::string_view args) override;
};

struct CommandPrintBreakpointN final : NumberedCommand {
    using NumberedCommand::NumberedCommand;
    void execute(std::string_view args) override;
};

} // namespace zelsim
