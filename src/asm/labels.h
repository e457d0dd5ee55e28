// The assembler's labels: a table of its own for a file, the simulator's table for a single line.
// Both passes define every label, so a table must tell a second definition from the second pass over the first.
#pragma once

#include "core/symbol_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelsim {

class AssLabel {
public:
    virtual ~AssLabel() = default;

    /// Answers false when the name is taken. `line` counts the lines of a pass, over all of its files.
    virtual bool insert(const std::string& name, std::uint16_t value, std::size_t line) = 0;
    virtual void remove(const std::string& name) = 0;
    [[nodiscard]] virtual std::optional<std::uint16_t> find(const std::string& name) const = 0;
};

struct Symbol {
    std::string name;
    std::uint16_t value;
};

class AssLabelTable final : public AssLabel {
public:
    bool insert(const std::string& name, std::uint16_t value, std::size_t line) override;
    void remove(const std::string& name) override { labels.remove(name); }
    [[nodiscard]] std::optional<std::uint16_t> find(const std::string& name) const override;

    /// All labels, in the order of the list file's symbol table.
    [[nodiscard]] std::vector<Symbol> symbols() const;

private:
    struct LabelElement {
        std::uint16_t value;
        std::size_t line;
    };

    SymbolTable<LabelElement> labels{401};
};

/// Refuses a name that the simulator already has, until it has defined a label itself.
class SimLabelTable final : public AssLabel {
public:
    bool insert(const std::string& name, std::uint16_t value, std::size_t line) override;
    void remove(const std::string& name) override;
    [[nodiscard]] std::optional<std::uint16_t> find(const std::string& name) const override;

private:
    bool hasDefined = false;
};

} // namespace zelsim
