// A window of registers, pins or memory bytes, one line for each. Lines that the user takes out can be put back.
#pragma once

#include "gui/windows/model_window.h"

namespace zelsim {

class RegWindow final : public ModelWindow {
public:
    RegWindow(const std::string& title, Icon icon, const std::vector<ModelRef>& models);

    void addModel(const ModelRef& model);

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    [[nodiscard]] bool hasLineFor(AUIModel& model) const override;
    void insertPressed() override { addRemovedLines(); }
    void deletePressed() override { removeLines(); }
    void doubleClick(AListLine& line, bool onLine) override;

    void removeLines();
    void addRemovedLines();

    std::vector<ModelRef> removedLines;
};

} // namespace zelsim
