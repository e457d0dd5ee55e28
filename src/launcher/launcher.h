#pragma once

namespace zelsim {

/// The whole launcher, given a QApplication. Answers the exit code: 1 when a simulator or a launcher runs already.
int launcherMain();

} // namespace zelsim
