// The help window: one topic at a time, with links and a history. A modal dialog blocks every window but its own
// children, so help that is asked for in a dialog gets a window of its own, which closes with that dialog.
#pragma once

#include <string>

namespace zelsim {

/// Shows the topic in the help window, or tells the user that the file or the topic is missing.
void showHelpTopic(const std::string& fileName, unsigned context);

} // namespace zelsim
