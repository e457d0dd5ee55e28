// The commands that show and change memory, registers and pins.
#pragma once

#include "debug/commands/command.h"

namespace zelsim {

struct CommandShowMemory final : Command {
    void execute(std::string_view args) override;
};

struct CommandShowStack final : Command {
    void execute(std::string_view args) override;
};

struct CommandModifyMemory final : Command {
    void execute(std::string_view args) override;
};

struct CommandMapMemory final : Command {
    void execute(std::string_view args) override;
};

struct CommandDisassemble final : Command {
    void execute(std::string_view args) override;
};

struct CommandLineAssembler final : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintRegisterViews final : Command {
    void execute(std::string_view args) override;
};

struct CommandPrintPinViews final : Command {
    void execute(std::string_view args) override;
};

} // namespace zelsim
