// Answers the engine's questions with the application's windows and dialogs.
#pragma once

#include "core/frontend.h"
#include "gui/help/help_file.h"

namespace zelsim {

// The methods run modal dialogs and touch widgets, so they belong on the thread of the user
// interface. Where an answer is optional, nullopt stands for no answer, and callers must test for
// it before using the value.
class QtFrontend : public Frontend {
public:
    void showOutput(const std::string& line) override;
    void warn(const std::string& caption, const std::string& text) override;
    bool askYesNo(const std::string& caption, const std::string& text) override;
    std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& initial,
                                       std::size_t maxLength) override;
    std::optional<std::uint32_t> askValue(const std::string& title, const std::string& prompt, Radix radix,
                                          int bitWidth, std::uint32_t value) override;
    std::optional<std::uint32_t> askCorrection(const std::string& title, const std::string& prompt, Radix radix,
                                               const std::string& text) override;
    void runBreakpointDialog() override;
    bool runLineAssembler() override;
    std::optional<std::string> askFile(const std::string& filter) override;
    void showHelp(unsigned context) override;
    void setBusy(bool busy) override;
    void processEvents() override;

private:
    // Read once, when the object is made; every showHelp uses this same name.
    std::string helpFileName = readHelpFileName();
    // The number of setBusy(true) calls not yet matched by setBusy(false); the wait cursor shows
    // while it is above 0.
    int busyDepth = 0;
};

} // namespace zelsim
