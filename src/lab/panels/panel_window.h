#pragma once

#include "core/texts.h"
#include "gui/mdi_child.h"

#include <memory>

namespace zelsim {

/// The window around a lab panel, as large as the panel asks for.
class PanelWindow final : public zelsimMDIChild {
public:
    PanelWindow(Text title, Icon icon, std::unique_ptr<QWidget> panel)
        : zelsimMDIChild(loadString(title), icon, panel.release()) {}

private:
    // The panel takes its observers and its events with it. None of its code can be on the stack: it starts no run, and
    // its dialogs are modal.
    void closed() override { delete widget(); }
};

} // namespace zelsim
