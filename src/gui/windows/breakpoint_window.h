// Every breakpoint of every model, in the order of the models' names. The window closes with the last breakpoint.
#pragma once

#include "gui/windows/radix_window.h"

namespace zelsim {

struct ABreakpointSpecs;

class BreakpointWindow final : public RadixWindow {
public:
    /// There must be a breakpoint.
    BreakpointWindow();

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    class BreakpointListLine;

    void insertPressed() override { addBreakpoint(); }
    void deletePressed() override { removeBreakpoints(); }

    [[nodiscard]] std::vector<BreakpointListLine*> allLines() const;
    void refill();
    void stopAndClose();
    void clearHits();
    void rename();
    void changeCondition(BreakpointListLine& line, const ABreakpointSpecs& condition);
    void addBreakpoint();
    void removeBreakpoints();

    /// Cleared while the window itself changes breakpoints.
    bool listening = true;
};

} // namespace zelsim
