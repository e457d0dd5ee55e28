// The commands that start and stop the CPU.
#pragma once

#include "debug/commands/command.h"

namespace zelsim {

struct CommandRun final : Command {
    void execute(std::string_view args) override;
};

struct CommandStep final : Command {
    void execute(std::string_view args) override;
};

struct CommandRunUntil final : Command {
    void execute(std::string_view args) override;
};

struct CommandStepUntil final : Command {
    void execute(std::string_view args) override;
};

struct CommandStop final : Command {
    void execute(std::string_view args) override;
};

} // namespace zelsim
