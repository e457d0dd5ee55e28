// A list window whose lines each show a number in a numeral system of their own, chosen from the popup menu.
#pragma once

#include "core/numbers.h"
#include "gui/list/list_window.h"

namespace zelsim {

class RadixLine : public AListLine {
public:
    RadixLine(std::string name, Radix radix) : AListLine(std::move(name)), radix(radix) {}

    Radix radix;
};

class RadixWindow : public AListWindow {
protected:
    /// Editable and multi-select, whatever the options say.
    RadixWindow(const std::string& title, Icon icon, const Options& options);

    /// The four systems and a separator; the one that all selected lines share is checked.
    void addRadixItems(PopupMenu& menu) const;
};

/// A byte with many labels has a long name: this keeps it to 40 characters.
std::string clippedName(const std::string& name);

} // namespace zelsim
