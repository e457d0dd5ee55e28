// The commands that set, remove and list views and compare views.
#pragma once

#include "debug/commands/arguments.h"
#include "debug/commands/command.h"

namespace zelsim {

struct CommandCreateView : Command {
    void execute(std::string_view args) override;
};

struct CommandDeleteView : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintView : Command {
    void execute(std::string_view args) override;
};

using CommandCreateAllViews = ForAll<CommandCreateView>;
using CommandDeleteAllViews = ForAll<CommandDeleteView>;
using CommandPrintAllViews = ForAll<CommandPrintView>;

struct CommandInsertCompareViews final : Command {
    void execute(std::string_view args) override;
};

struct CommandDeleteCompareViews final : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintCompareViews final : Command {
    void execute(std::string_view args) override;
};

} // namespace zelsim
