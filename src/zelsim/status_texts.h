// The two fields of the status bar.
#pragma once

#include <string>

namespace zelsim {

/// The condition codes, or that a program runs.
std::string statusText();
/// Empty during a run.
std::string simulationTimeText();

} // namespace zelsim
