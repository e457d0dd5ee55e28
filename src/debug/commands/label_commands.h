// The commands on labels ("symbolen"), on names, and on their numeral system ("talstelsel").
#pragma once

#include "debug/commands/arguments.h"
#include "debug/commands/command.h"

namespace zelsim {

struct CommandSymbool final : Command {
    void execute(std::string_view args) override;
};

struct CommandStandardSymbols final : Command {
    void execute(std::string_view args) override;
};

struct CommandDeleteStandardSymbols final : Command {
    void execute(std::string_view args) override;
};

struct CommandDeleteSymbool : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintSymbool : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintUIModel : Command {
    void execute(std::string_view args) override;
};

struct CommandTalstelsel : Command {
    explicit CommandTalstelsel(Radix radix) : radix(radix) {}
    void execute(std::string_view args) override;

    const Radix radix;
};

using CommandDeleteAllSymbols = ForAll<CommandDeleteSymbool>;
using CommandPrintAllSymbols = ForAll<CommandPrintSymbool>;
using CommandPrintAllUIModels = ForAll<CommandPrintUIModel>;
using CommandTalstelselAll = ForAll<CommandTalstelsel>;

} // namespace zelsim
