#pragma once

#include "core/frontend.h"

#include <string>
#include <utility>
#include <vector>

namespace zelsim {

/// Keeps what the user would have seen: output lines as they are, and a warning as "[caption] text".
class ScriptedFrontend : public Frontend {
public:
    void showOutput(const std::string& line) override { lines.push_back(line); }
    void warn(const std::string& caption, const std::string& text) override { showOutput('[' + caption + "] " + text); }

    std::vector<std::string> takeLines() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

} // namespace zelsim
