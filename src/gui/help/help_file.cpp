/*
 * Splits the help text into topics, finds them by name or context number, and works out where the
 * file lies. The find methods return pointers into topics, which hold only as long as that vector
 * is unchanged.
 */
#include "gui/help/help_file.h"

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/profile.h"

#include <algorithm>
#include <sstream>

namespace zelsim {
namespace {

constexpr std::string_view topicMark = ".topic ";

HelpTopic beginTopic(std::string_view header) {
    HelpTopic topic;
    std::istringstream words{std::string(header)};
    words >> topic.name >> std::hex;
    char prefix = 0;
    // For "run $4205" the name is "run" and the loop stores 0x4205. It ends with the line or at a
    // number without a dollar sign.
    for (unsigned context = 0; words >> prefix >> context && prefix == '$';)
        topic.contexts.push_back(context);
    return topic;
}

} // namespace

HelpFile::HelpFile(std::string_view text) {
    for (const std::string_view line : splitLines(text)) {
        if (line.starts_with(topicMark))
            topics.push_back(beginTopic(line.substr(topicMark.size())));
        else if (!topics.empty())
            topics.back().text.append(line).push_back('\n');
    }
}

const HelpTopic* HelpFile::find(std::string_view name) const {
    // Among topics of the same name the first one wins.
    const auto found = std::ranges::find(topics, name, &HelpTopic::name);
    return found == topics.end() ? nullptr : &*found;
}

const HelpTopic* HelpFile::find(unsigned context) const {
    for (const HelpTopic& topic : topics)
        if (std::ranges::count(topic.contexts, context) > 0)
            return &topic;
    return nullptr;
}

std::string readHelpFileName() { return Profile("Locations").getString("Helpfile", "zelsim11.hlp"); }

std::filesystem::path locateHelpFile(const std::filesystem::path& name, const std::filesystem::path& programDirectory) {
    for (const auto& directory : {programDirectory, programDirectory / ZELSIM_DATA_FROM_PROGRAM}) {
        std::error_code error;
        // Joining a directory with an absolute name gives that name alone. The error code keeps a
        // missing file from throwing.
        if (auto path = findFile(directory / name); std::filesystem::is_regular_file(path, error))
            return path;
    }
    return name;
}

} // namespace zelsim
