// The console: the terminal on standard output. Its text attributes are one word: blue 1, green 2, red 4 and bright 8
// for the text, and the same in the next four bits for the background. A terminal can not be asked for its colours,
// so the process keeps the word. It starts as $07, which stands for the terminal's own colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelsim {

bool isStandardOutputOpen();

/// Both fail when standard output is no terminal.
std::optional<std::uint16_t> textAttributes();
bool setTextAttributes(std::uint16_t attributes);

/// Writes to standard error.
void debuggerOutput(std::string_view text);

} // namespace zelsim
