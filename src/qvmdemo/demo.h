// The demo host: runs the main entry of one compiled script with the modules "core" and "console".
#pragma once

#include "qvmdemo/console_module.h"

namespace zelsim::qvm {

/// Runs the script that `machine` holds, reports the outcome under `name`, and answers with the exit code.
int qvmDemoRun(QvmMachine& machine, std::string_view name, std::ostream& out, KeySource keys);

/// The whole program, on standard input and output.
int qvmDemoMain(int argc, const char* const* argv);

} // namespace zelsim::qvm
