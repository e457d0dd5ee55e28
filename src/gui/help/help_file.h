// The help file: a text of topics. Each begins with a line such as ".topic run $4205", which gives the name that links
// use and any context numbers that the program opens it by. What stands before the first topic is a comment.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelsim {

struct HelpTopic {
    std::string name;
    std::vector<unsigned> contexts;
    /// In the markup of help_markup.h.
    std::string text;
};

class HelpFile {
public:
    HelpFile() = default;
    explicit HelpFile(std::string_view text);

    /// Null when there is no such topic.
    [[nodiscard]] const HelpTopic* find(std::string_view name) const;
    [[nodiscard]] const HelpTopic* find(unsigned context) const;

    std::vector<HelpTopic> topics;
};

/// The setting [Locations] Helpfile.
std::string readHelpFileName();

/// A relative name is looked for beside the program, in its installation's data, and then in the working directory.
std::filesystem::path locateHelpFile(const std::filesystem::path& name, const std::filesystem::path& programDirectory);

} // namespace zelsim
