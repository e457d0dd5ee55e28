// The commands whose whole effect is a help topic.
#pragma once

#include "core/frontend.h"
#include "debug/commands/command.h"

namespace zelsim {

struct CommandHelp final : Command {
    void execute(std::string_view /*args*/) override { help(); }
};

struct CommandAbout final : Command {
    void execute(std::string_view /*args*/) override {
        frontend().showHelp(static_cast<unsigned>(CommandTopic::Simulator));
    }
};

} // namespace zelsim
