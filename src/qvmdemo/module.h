// A module is a table of named natives, which a script knows as a library.
#pragma once

#include "qvmdemo/machine.h"

#include <map>

namespace zelsim::qvm {

using NativeTable = std::map<std::string, Native, std::less<>>;

inline ModuleLookup makeModule(NativeTable natives) {
    return [natives = std::move(natives)](std::string_view name, Native& function) {
        const auto found = natives.find(name);
        if (found == natives.end())
            return QvmError::NativeNotFound;
        function = found->second;
        return QvmError::None;
    };
}

} // namespace zelsim::qvm
