// Everything that the engine asks of a person. The application answers with Qt windows, the tests with a script.
// The base class is a user who is not there: it shows nothing, says No and cancels every dialog.
#pragma once

#include "core/numbers.h"
#include "core/values.h"

#include <optional>
#include <sstream>
#include <string>

namespace zelsim {

class Frontend {
public:
    /// While it exists, the newest Frontend is the one that the engine talks to.
    Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;
    virtual ~Frontend();

    /// Adds one output line to the command window.
    virtual void showOutput(const std::string& /*line*/) {}
    /// A system-modal box with the exclamation icon and OK. The engine calls showWarning, which also stops a run.
    virtual void warn(const std::string& /*caption*/, const std::string& /*text*/) {}
    virtual bool askYesNo(const std::string& /*caption*/, const std::string& /*text*/) { return false; }
    virtual std::optional<std::string> askText(const std::string& /*title*/, const std::string& /*prompt*/,
                                               const std::string& /*initial*/, std::size_t /*maxLength*/) {
        return std::nullopt;
    }
    /// The expression dialog, offering `value`.
    virtual std::optional<std::uint32_t> askValue(const std::string& /*title*/, const std::string& /*prompt*/,
                                                  Radix /*radix*/, int /*bitWidth*/, std::uint32_t /*value*/) {
        return std::nullopt;
    }
    /// The expression dialog, offering a text with errors for correction.
    virtual std::optional<std::uint32_t> askCorrection(const std::string& /*title*/, const std::string& /*prompt*/,
                                                       Radix /*radix*/, const std::string& /*text*/) {
        return std::nullopt;
    }
    /// The dialog sets the breakpoint itself.
    virtual void runBreakpointDialog() {}
    /// The dialog assembles one line at the executing program counter; answers false when it was cancelled.
    virtual bool runLineAssembler() { return false; }
    /// An existing file; the filter is a list "description|pattern|description|pattern".
    virtual std::optional<std::string> askFile(const std::string& /*filter*/) { return std::nullopt; }
    virtual void showHelp(unsigned /*context*/) {}
    /// Shows the hourglass, or puts the cursor before it back; the calls come in pairs, through BusyCursor.
    virtual void setBusy(bool /*busy*/) {}
    /// Lets waiting events run; the run loop calls it between two instructions, every few milliseconds.
    virtual void processEvents() {}

private:
    Frontend* previous;
};

Frontend& frontend();

class BusyCursor {
public:
    BusyCursor() { frontend().setBusy(true); }
    BusyCursor(const BusyCursor&) = delete;
    ~BusyCursor() { frontend().setBusy(false); }
};

/// 1 while a run or step loop is active. Whoever clears it ends the loop.
inline constinit Bit runningFlag;

/// Shows a warning box and then stops the run in progress.
void showWarning(const std::string& caption, const std::string& text);

/// Marks a state that can not occur: a place for a debugger's breakpoint. The caller carries on.
void internalError();

/// Composes one line from its parts and shows it in the command window.
template <class... Parts>
void commandOutput(const Parts&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    frontend().showOutput(line.str());
}

} // namespace zelsim
