/*
 * Lets the user switch the number system of the selected lines. One table supplies both the
 * commands, registered on construction, and the menu items that trigger them.
 */
#include "gui/windows/radix_window.h"

#include <algorithm>
#include <array>

namespace zelsim {

namespace {

struct RadixItem {
    Radix radix;
    Text text;
    Cmd command;
};

// The order here is the order in the menu.
constexpr std::array radixItems{
    RadixItem{Radix::Binary, Text::MenuBinary, Cmd::Binary},
    RadixItem{Radix::Octal, Text::MenuOctal, Cmd::Octal},
    RadixItem{Radix::Decimal, Text::MenuDecimal, Cmd::Decimal},
    RadixItem{Radix::Hexadecimal, Text::MenuHexadecimal, Cmd::Hexadecimal},
};

// Overrides what the derived window passed for these two options.
AListWindow::Options editableAndMultiSelect(AListWindow::Options options) {
    options.editable = true;
    options.multiSelect = true;
    return options;
}

} // namespace

RadixWindow::RadixWindow(const std::string& title, Icon icon, const Options& options)
    : AListWindow(title, icon, editableAndMultiSelect(options)) {
    for (const RadixItem& item : radixItems) {
        // The radix is copied into the command, which outlives the loop.
        commands.add(item.command, [this, radix = item.radix] {
            for (RadixLine* line : selectedLines<RadixLine>()) {
                line->radix = radix;
                line->changed();
            }
        });
    }
}

void RadixWindow::addRadixItems(PopupMenu& menu) const {
    const std::vector<RadixLine*> selected = selectedLines<RadixLine>();
    for (const RadixItem& item : radixItems) {
        const auto usesIt = [&](const RadixLine* line) { return line->radix == item.radix; };
        // True only if all selected lines agree; binary and octal together mark no item. The test
        // for empty is needed because all_of is true for an empty range.
        menu.add(item.text, item.command, !selected.empty() && std::all_of(selected.begin(), selected.end(), usesIt));
    }
    menu.addSeparator();
}

std::string clippedName(const std::string& name) {
    constexpr std::size_t longest = 40;
    constexpr std::string_view ellipsis = "...";
    // A name of 40 characters stays whole; one of 41 keeps its first 37, and the dots bring it
    // back to 40.
    return name.size() <= longest ? name : name.substr(0, longest - ellipsis.size()).append(ellipsis);
}

} // namespace zelsim
