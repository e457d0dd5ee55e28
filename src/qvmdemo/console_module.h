// The module "console": text output in colour, formatted output, and numbers typed on the keyboard.
#pragma once

#include "qvmdemo/machine.h"

#include <iosfwd>

namespace zelsim::qvm {

/// Waits for one key, which it does not echo. Gives nothing at the end of the input.
using KeySource = std::function<std::optional<char>()>;

/// `out` has to outlive the module and the machines that it is registered with.
ModuleLookup consoleModule(std::ostream& out, KeySource keys);

} // namespace zelsim::qvm
