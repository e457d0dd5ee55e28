// What register and memory windows share: each line shows one user-visible model, is coloured by that model's
// breakpoints and named with its labels, and the popup menu sets and removes both.
#pragma once

#include "debug/ui_model.h"
#include "gui/windows/radix_window.h"

namespace zelsim {

class ModelLine : public RadixLine {
public:
    using RadixLine::RadixLine;

    [[nodiscard]] virtual ModelRef model() const = 0;
    /// The name that the line should have now.
    [[nodiscard]] virtual std::string modelName() const { return model()->name(); }

    [[nodiscard]] std::string valueText() const override { return model()->valueTextInRadix(radix); }
    [[nodiscard]] QColor backgroundColour() const override;
    void setValue(const std::string& text) override;

protected:
    void becameHidden() override { watcher.reset(); }
    void listen() override;

private:
    std::unique_ptr<ModelWatcher> watcher;
};

class ModelWindow : public RadixWindow {
protected:
    ModelWindow(const std::string& title, Icon icon, int rows, bool growing);

    [[nodiscard]] virtual bool hasLineFor(AUIModel& model) const = 0;

    void addBreakpointItems(PopupMenu& menu) const;
    /// A separator and the label items, when a memory byte is selected.
    void addLabelItems(PopupMenu& menu) const;

    void keyDown(const QKeyEvent& key) override;
    void catchUp() override;

private:
    [[nodiscard]] std::vector<ModelRef> selectedModels() const;
    [[nodiscard]] std::vector<std::uint16_t> selectedAddresses() const;
    [[nodiscard]] std::vector<std::string> selectedLabels() const;
    [[nodiscard]] int selectedBreakpointCount() const;

    void clearHits();
    void toggleBreakpoint();
    void setBreakpoints();
    void chooseBreakpointsToRemove();
    void removeBreakpoints();
    void setLabels();
    void removeLabels();

    bool namesStale = false;
};

} // namespace zelsim
