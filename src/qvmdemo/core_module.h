// The module "core": a function's variable arguments, the free heap space, bytes in cells, strings and properties.
#pragma once

#include "qvmdemo/machine.h"

namespace zelsim::qvm {

/// Each call makes a module with a property list of its own, which its exit function empties.
ModuleLookup coreModule();

} // namespace zelsim::qvm
