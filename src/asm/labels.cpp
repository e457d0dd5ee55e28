/*
 * Keeps label values over both passes, either in a table of its own that notes the defining line,
 * or in the simulator's table.
 */
#include "asm/labels.h"

#include "debug/label_table.h"

namespace zelsim {

bool AssLabelTable::insert(const std::string& name, std::uint16_t value, std::size_t line) {
    LabelElement* element = labels.find(name);
    if (!element)
        return labels.insert(name, {value, line});
    if (element->line != line)
        return false;
    element->value = value;
    return true;
}

std::optional<std::uint16_t> AssLabelTable::find(const std::string& name) const {
    const LabelElement* element = labels.find(name);
    return element ? std::optional(element->value) : std::nullopt;
}

std::vector<Symbol> AssLabelTable::symbols() const {
    std::vector<Symbol> ordered;
    for (const auto* label : labels.elements())
        ordered.push_back({label->name, label->value.value});
    return ordered;
}

bool SimLabelTable::insert(const std::string& name, std::uint16_t value, std::size_t /*line*/) {
    // Once a definition has succeeded the check is off, so that pass two can define the label
    // again.
    if (!hasDefined && find(name))
        return false;
    hasDefined = true;
    theLabelTable->insert(name, value);
    return true;
}

void SimLabelTable::remove(const std::string& name) { theLabelTable->remove(name); }

std::optional<std::uint16_t> SimLabelTable::find(const std::string& name) const {
    const std::uint16_t* value = theLabelTable->find(name);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace zelsim
