// The whole simulator without its windows, as a user finds it after starting the program: the chip with the memory map
// of the settings file, reset, with its start registers and the standard labels, and the debugger's managers. One
// exists at a time; the next one finds nothing of it. Whatever observes the chip or holds a model must go before it.
#pragma once

#include "debug/command_manager.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

class Machine {
public:
    /// Without an assembler no source file loads.
    explicit Machine(AssembleFunction assembleFile = {});
    /// Tells the Frontend nothing.
    ~Machine();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace zelsim
