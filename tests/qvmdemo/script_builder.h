// Builds compiled script files by hand. Code and data are appended as they come; the main entry is code address 0.
#pragma once

#include "qvmdemo/opcodes.h"
#include "qvmdemo/types.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zelsim::qvm {

class ScriptBuilder {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The free bytes between heap and stack before a run.
    UCell room = 256;

    [[nodiscard]] Cell here() const { return static_cast<Cell>(code.size()); }

    ScriptBuilder& op(Opcode opcode) { return byte(static_cast<std::uint8_t>(opcode)); }
    ScriptBuilder& op(Opcode opcode, Cell operand) { return op(opcode).cell(operand); }
    ScriptBuilder& line(Cell number, Cell file = 0) { return op(Opcode::LineRecord, number).cell(file); }
    ScriptBuilder& halt() { return op(Opcode::Halt, 0); }

    ScriptBuilder& byte(std::uint8_t value) {
        code.push_back(value);
        return *this;
    }

    ScriptBuilder& cell(Cell value) {
        append(code, value, 4);
        return *this;
    }

    /// A file record, or a symbol record up to its flags.
    ScriptBuilder& record(Opcode opcode, std::string_view name, Cell value) {
        op(opcode).byte(name.size());
        code.insert(code.end(), name.begin(), name.end());
        return cell(value);
    }

    ScriptBuilder& pushArguments(const std::vector<Cell>& arguments) {
        for (std::size_t left = arguments.size(); left > 0; --left)
            op(Opcode::PushConstant, arguments[left - 1]);
        return op(Opcode::PushConstant, 4 * arguments.size());
    }

    /// Declares a native and, when it is new, its library. Answers with the native's index.
    Cell native(const std::string& library, const std::string& name) {
        auto found = std::ranges::find(libraries, library, &Record::name);
        if (found == libraries.end())
            found = libraries.insert(found, {0, library});
        natives.push_back({static_cast<Cell>(found - libraries.begin()), name});
        return static_cast<Cell>(natives.size() - 1);
    }

    /// Leaves the native's result in acc.
    ScriptBuilder& callNative(const std::string& library, const std::string& name, const std::vector<Cell>& arguments) {
        pushArguments(arguments).op(Opcode::CallNative, native(library, name));
        return op(Opcode::MoveStack, 4 * (arguments.size() + 1));
    }

    ScriptBuilder& publish(const std::string& name) {
        publics.push_back({here(), name});
        return *this;
    }

    /// Adds cells to the data, and answers with their address.
    Cell data(const std::vector<Cell>& cells) {
        const auto address = static_cast<Cell>(variables.size());
        for (const Cell value : cells)
            append(variables, value, 4);
        return address;
    }

    /// Adds an unpacked string to the data.
    Cell text(std::string_view characters) {
        const Cell address = data({characters.begin(), characters.end()});
        data({0});
        return address;
    }

    [[nodiscard]] Bytes build() const {
        const UCell codeOffset = 50 + 21 * (publics.size() + natives.size() + libraries.size());
        const UCell dataOffset = codeOffset + code.size();
        const UCell size = dataOffset + variables.size();
        Bytes file;
        append(file, size, 4);
        file.insert(file.end(), {0xE0, 0xF1, 1, 0, 0, 0, 21, 0});
        for (const UCell field : {codeOffset, dataOffset, size, size + room + 4, 0U})
            append(file, field, 4);
        Bytes tables;
        for (const auto* table : {&publics, &natives, &libraries}) {
            append(file, table->size(), 2);
            append(file, 50 + tables.size(), 4);
            for (auto [value, name] : *table) {
                append(tables, value, 4);
                name.resize(17);
                tables.insert(tables.end(), name.begin(), name.end());
            }
        }
        for (const Bytes& section : {tables, code, variables})
            file.insert(file.end(), section.begin(), section.end());
        return file;
    }

private:
    struct Record {
        Cell value;
        std::string name;
    };

    static void append(Bytes& bytes, UCell value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(value >> (8 * i));
    }

    Bytes code;
    Bytes variables;
    std::vector<Record> publics;
    std::vector<Record> natives;
    std::vector<Record> libraries;
};

} // namespace zelsim::qvm
