// Every label with its value, in the order of the names. The window closes with the last label.
#pragma once

#include "gui/list/list_window.h"

#include <cstdint>

namespace zelsim {

class LabelWindow final : public AListWindow {
public:
    /// There must be a label.
    LabelWindow();

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    class LabelListLine;

    void insertPressed() override { addLabel(); }
    void deletePressed() override { removeLabels(); }
    void catchUp() override;

    void labelsChanged();
    void signalOwnChange();
    void refill();
    void addLabel();
    void removeLabels();

    bool followChanges = true;
    bool stale = false;
};

} // namespace zelsim
