#include "asm/labels.h"

#include "debug/label_table.h"

#include <algorithm>

namespace zelsim {

bool AssLabelTable::insert(const std::string& name, std::uint16_t value, std::size_t line) {
    LabelElement& element = labels.try_emplace(name, LabelElement{value, line, serials++}).first->second;
    if (element.line != line)
        return false;
    element.value = value;
    return true;
}

std::optional<std::uint16_t> AssLabelTable::find(const std::string& name) const {
    const auto found = labels.find(name);
    return found == labels.end() ? std::nullopt : std::optional(found->second.value);
}

// The order is that of a SymbolTable of 401 buckets. The labels do not live in one, because its chains, and with them
// the time per line, would grow with the source.
std::vector<Symbol> AssLabelTable::symbols() const {
    struct Place {
        std::uint16_t bucket;
        std::size_t serial;
        Symbol symbol;
    };
    const SymbolTable<bool> layout(401);
    std::vector<Place> places;
    places.reserve(labels.size());
    for (const auto& [name, element] : labels)
        places.push_back({layout.hash(name), element.serial, {name, element.value}});
    std::ranges::sort(places, [](const Place& a, const Place& b) {
        return a.bucket != b.bucket ? a.bucket < b.bucket : a.serial > b.serial;
    });

    std::vector<Symbol> ordered;
    ordered.reserve(places.size());
    for (Place& place : places)
        ordered.push_back(std::move(place.symbol));
    return ordered;
}

bool SimLabelTable::insert(const std::string& name, std::uint16_t value, std::size_t /*line*/) {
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
