#pragma once

#include <string>
#include <vector>

namespace zelsim {

/// The whole program, given a QApplication and the arguments after the program's name. Answers the exit code: 1 for a
/// second copy and for a start without the launcher, -1 after an exception.
int runSimulator(const std::vector<std::string>& arguments);

} // namespace zelsim
