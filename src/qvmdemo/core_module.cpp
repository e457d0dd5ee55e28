#include "qvmdemo/core_module.h"

#include "platform/ascii.h"
#include "qvmdemo/cell_strings.h"
#include "qvmdemo/module.h"

#include <memory>
#include <utility>

namespace zelsim::qvm {
namespace {

/// A function's frame holds the caller's frame and the return address, and then a parameter block.
Params callerParams(QvmMachine& machine) { return {*machine.program, machine.savedFrame + 2 * cellSize}; }

/// The address of cell params[2] of the variable that the calling function's argument params[1] refers to.
Cell argumentAddress(QvmMachine& machine, Params params) {
    const UCell index = params[1];
    return callerParams(machine)[index + 1] + params[2] * cellSize;
}

Cell numArgs(QvmMachine& machine, Params /*params*/) { return callerParams(machine).count(); }

Cell getArg(QvmMachine& machine, Params params) { return machine.program->load(argumentAddress(machine, params)); }

Cell setArg(QvmMachine& machine, Params params) {
    std::uint8_t* cell = nullptr;
    if (qvmGetAddr(machine, argumentAddress(machine, params), cell) != QvmError::None)
        return 0;
    writeCell(cell, params[3]);
    return 1;
}

Cell heapSpace(QvmMachine& machine, Params /*params*/) { return static_cast<UCell>(machine.stack) - machine.heap; }

Cell pack(QvmMachine& machine, Params params) {
    UCell value = 0;
    for (UCell i = 0; i < cellSize; ++i)
        value |= (params[2 + i] & 0xFFU) << (8 * i);
    writeCell(variable(machine, params[1]), value);
    return value;
}

Cell unpack(QvmMachine& machine, Params params) {
    const UCell value = params[1];
    Cell notZero = 0;
    for (UCell i = 0; i < cellSize; ++i) {
        writeCell(variable(machine, params[2 + i]), byteOf(value, i));
        notZero += byteOf(value, i) != 0;
    }
    return notZero;
}

Cell strLen(QvmMachine& machine, Params params) { return unpacked(readString(machine, params[1])).size(); }

Cell strPacked(QvmMachine& machine, Params params) { return isPacked(readString(machine, params[1])); }

template <CellString (*convert)(const CellString&)>
Cell convertString(QvmMachine& machine, Params params) {
    const CellString source = readString(machine, params[2]);
    writeString(machine, params[1], convert(source));
    return unpacked(source).size();
}

/// Values by id and name. The natives take those two as their first arguments.
class Properties {
public:
    Cell get(QvmMachine& machine, Params params) {
        const auto found = values.find(keyOf(machine, params));
        return found == values.end() ? 0 : found->second;
    }

    Cell exists(QvmMachine& machine, Params params) { return values.contains(keyOf(machine, params)); }

    Cell set(QvmMachine& machine, Params params) {
        const Key key = keyOf(machine, params);
        const Cell value = params[3];
        if (!values.contains(key)) {
            if (used + cost(key) > capacity) {
                qvmRaiseError(machine, QvmError::NoMemory);
                return 0;
            }
            used += cost(key);
        }
        return std::exchange(values[key], value);
    }

    Cell remove(QvmMachine& machine, Params params) {
        const auto removed = values.extract(keyOf(machine, params));
        if (!removed)
            return 0;
        used -= cost(removed.key());
        return removed.mapped();
    }

    Cell clear(QvmMachine& /*machine*/, Params /*params*/) {
        *this = {};
        return 0;
    }

private:
    using Key = std::pair<Cell, std::string>;

    /// In bytes. Without a limit a runaway script would be killed by the system instead of getting its error.
    static constexpr std::size_t capacity = 4 << 20;

    static std::size_t cost(const Key& key) { return sizeof(Key) + key.second.size(); }

    static Key keyOf(QvmMachine& machine, Params params) {
        const CellString name = unpacked(readString(machine, params[2]));
        return {params[1], toUpper(std::string(name.begin(), name.end()))};
    }

    std::map<Key, Cell> values;
    std::size_t used = 0;
};

} // namespace

ModuleLookup coreModule() {
    const auto properties = std::make_shared<Properties>();
    return makeModule({
        {"numargs", numArgs},
        {"getarg", getArg},
        {"setarg", setArg},
        {"heapspace", heapSpace},
        {"pack", pack},
        {"unpack", unpack},
        {"strlen", strLen},
        {"strpacked", strPacked},
        {"strpack", convertString<packed>},
        {"strunpack", convertString<unpacked>},
        {"getproperty", std::bind_front(&Properties::get, properties)},
        {"setproperty", std::bind_front(&Properties::set, properties)},
        {"deleteproperty", std::bind_front(&Properties::remove, properties)},
        {"existproperty", std::bind_front(&Properties::exists, properties)},
        {"", std::bind_front(&Properties::clear, properties)},
    });
}

} // namespace zelsim::qvm
