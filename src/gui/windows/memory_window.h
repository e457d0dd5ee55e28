// The memory list: one line for every byte from a start address on. A line holds the model of its byte only while it
// is shown, so a list over all of memory costs the registry no more than a short one.
#pragma once

#include "gui/windows/address_run.h"
#include "gui/windows/model_window.h"

namespace zelsim {

class MemListLine : public ModelLine {
public:
    explicit MemListLine(std::uint16_t address);

    [[nodiscard]] ModelRef model() const override;
    [[nodiscard]] std::string modelName() const final { return clippedName(model()->name()); }

    const std::uint16_t address;

private:
    MemListLine(std::uint16_t address, const ModelRef& byte);

    void becameVisible() override { held = model(); }
    void becameHidden() override;

    ModelRef held;
};

class MemWindow : public ModelWindow {
public:
    explicit MemWindow(std::uint16_t address);

    [[nodiscard]] PopupMenu popupMenu() const override;

protected:
    static constexpr int usualRows = 8;

    MemWindow(Text title, Icon icon, std::uint16_t address, int rows, AddressRun::LineMaker makeLine);

    AddressRun addresses;

private:
    std::unique_ptr<AListLine> createNextLine() override { return addresses.nextLine(); }
    [[nodiscard]] bool hasLineFor(AUIModel& model) const override;
};

} // namespace zelsim
