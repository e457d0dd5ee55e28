// The command interpreter and the loops that drive the CPU. The first word of a line is a keyword or the name of a
// model. A loop runs on the caller's thread until the running flag is cleared, and lets waiting events run every few
// milliseconds, so any command may be executed between two instructions.
#pragma once

#include "core/frontend.h"
#include "core/symbol_table.h"
#include "debug/commands/command.h"
#include "debug/views.h"

namespace zelsim {

/// Assembles a source file; answers nothing when it had no errors, else the text of the warning.
using AssembleFunction = std::function<std::optional<std::string>(const std::string& fileName)>;

class CommandManager {
public:
    explicit CommandManager(AssembleFunction assembleFile);

    /// Answers false for a leave keyword only.
    bool execute(std::string_view line);
    /// The help of that command; the general help when the word is none.
    void help(std::string_view word);
    /// Answers as CommandLoad::load does.
    std::optional<std::string> executeFile(const std::string& fileName);

    void run();
    /// An interrupt entry counts as a step; a count of 0 steps until stopped. `trace` prints each instruction first.
    void step(std::uint16_t count, bool trace);
    /// Runs with this breakpoint on the program counter. Afterwards the breakpoint is gone, unless it is the user's
    /// own.
    void runUntil(const ABreakpointSpecs& condition, bool trace);
    void runUntil(std::uint16_t address) { runUntil({address}, false); }
    /// While a loop is active, shows the warning that ends it and answers false.
    bool notRunning();

    Bit& running = runningFlag;
    UIViewManager views;
    CompareViewsManager compareViews;
    const AssembleFunction assembleFile;

private:
    std::vector<std::unique_ptr<Command>> commands;
    /// A leave keyword has no command.
    SymbolTable<Command*> keywords;
    int fileDepth = 0;
    bool filesAbandoned = false;
};

/// While the Machine exists.
inline constinit CommandManager* theCommandManager = nullptr;

/// Asks "Do you want to " and the text.
bool askYesNo(const std::string& text);

} // namespace zelsim
