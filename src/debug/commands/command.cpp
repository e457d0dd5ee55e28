#include "debug/commands/command.h"

#include "core/frontend.h"

namespace zelsim {

void Command::help() const {
    if (topic == CommandTopic::None)
        commandOutput("Geen hulp beschikbaar bij dit commando.");
    else
        frontend().showHelp(static_cast<unsigned>(topic));
}

} // namespace zelsim
