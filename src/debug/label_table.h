// The simulator's labels: upper-case names with a 16-bit value. Each label is also attached to the model of the memory
// byte at its value, which is then shown under that name. `find`, `first` and `elements` come from SymbolTable.
#pragma once

#include "core/symbol_table.h"
#include "core/values.h"

#include <optional>

namespace zelsim {

class LabelTable final : public SymbolTable<std::uint16_t> {
public:
    LabelTable();

    /// Replaces a label of the same name.
    bool insert(std::string_view name, std::uint16_t value) override;
    bool remove(std::string_view name) override;
    void removeAll();

    /// As insert and remove, without the signal: the caller sets labelsChanged once after a series.
    void insertLabel(std::string_view name, std::uint16_t value);
    bool removeLabel(std::string_view name);

    /// The ends of RAM and ROM and the names of the registers.
    void setStandardLabels();
    void deleteStandardLabels();

    /// Answers false when the name is no label.
    bool print(std::string_view name) const;
    void printAll() const;

    /// These answer nothing when the whole file loaded, else the text of the error. Labels read before it stay.
    std::optional<std::string> loadMap(const std::string& fileName);
    std::optional<std::string> loadList(const std::string& fileName);

    /// "M $c000": the name of the model of that memory byte.
    static std::string addressName(std::uint16_t address);

    /// Set to 1 after every change.
    Bit labelsChanged;

private:
    using SymbolTable::clear; // It would leave the labels on their memory models.
};

/// While the Machine exists.
inline constinit LabelTable* theLabelTable = nullptr;

} // namespace zelsim
