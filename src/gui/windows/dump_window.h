// Memory as a hex dump, sixteen bytes to a line. It can not be edited.
#pragma once

#include "gui/windows/address_run.h"

namespace zelsim {

class DumpWindow final : public AListWindow {
public:
    explicit DumpWindow(std::uint16_t address);

    [[nodiscard]] PopupMenu popupMenu() const override;

private:
    std::unique_ptr<AListLine> createNextLine() override { return addresses.nextLine(); }

    AddressRun addresses;
};

} // namespace zelsim
