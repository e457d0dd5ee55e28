/*
 * Looks up and changes single entries of an ini file held as text. Reading and writing both split
 * the whole file into lines and let locate find the key or the place for it. Writing then replaces
 * or inserts one line, joins the lines and hands them to writeFile. There is no lock, so of two
 * writes at the same time the later may undo the earlier.
 */
#include "platform/profile.h"

#include "platform/ascii.h"
#include "platform/files.h"

#include <charconv>

namespace zelsim {

namespace {

using Lines = std::vector<std::string_view>;

/// Where a key stands in the file, or else where it would be added to its section.
struct Place {
    std::optional<std::size_t> key;
    // The index behind the section's last line that is not blank; empty when no header matches.
    std::optional<std::size_t> sectionEnd;
};

Place locate(const Lines& lines, std::string_view section, std::string_view key) {
    Place place;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size() && !place.key; ++i) {
        const std::string_view line = trim(lines[i]);
        // For "[Run]" the bracket is at 4, so substr(1, 3) gives "Run". Without a closing bracket
        // the rest of the line is the name.
        if (line.starts_with('['))
            inside = equalsIgnoringCase(trim(line.substr(1, line.find(']') - 1)), section);
        if (!inside || line.empty())
            continue;
        // Blank lines don't move this on. With "[A]", "x=1", "" and "[B]", a new key of A goes in
        // at index 2, before the blank line.
        place.sectionEnd = i + 1;
        const std::size_t sign = line.find('=');
        if (sign != std::string_view::npos && equalsIgnoringCase(trim(line.substr(0, sign)), key))
            place.key = i;
    }
    return place;
}

} // namespace

std::filesystem::path iniFileName() { return findFile(configDirectory() / "zelsim11.ini"); }

void removeSettingsFile() {
    std::error_code error;
    std::filesystem::remove(iniFileName(), error);
}

std::string Profile::getString(std::string_view key, std::string_view fallback) const {
    const std::string text = readFile(iniFileName()).value_or("");
    const Lines lines = splitLines(text);
    const Place place = locate(lines, section, key);
    if (!place.key)
        return std::string(fallback);
    // Cuts at the first equals sign, so the value may contain more of them.
    const std::string_view line = lines[*place.key];
    return std::string(trim(line.substr(line.find('=') + 1)));
}

int Profile::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key, "");
    int value = fallback;
    // from_chars leaves the value alone when there is no number or it doesn't fit an int: "12px"
    // gives 12, "px" the fallback.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool Profile::writeString(std::string_view key, std::string_view value) const {
    const std::filesystem::path path = iniFileName();
    std::error_code error;
    const auto old = std::filesystem::exists(path, error) ? readFile(path) : std::string();
    if (!old)
        return false; // Writing a file that could not be read would lose its other keys.

    const std::string header = '[' + section + ']';
    // The value is cut at its first line break, since what follows would be read back as a line of
    // its own.
    const std::string entry = std::string(key).append("=").append(value.substr(0, value.find_first_of("\r\n")));
    // The lines are views into the old text, the header and the entry, which must all live until
    // the text is joined.
    Lines lines = splitLines(*old);
    const Place place = locate(lines, section, key);
    if (place.key)
        lines[*place.key] = entry;
    else if (place.sectionEnd)
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.sectionEnd), entry);
    else
        lines.insert(lines.end(), {std::string_view(header), std::string_view(entry)});

    std::string text;
    for (const std::string_view line : lines)
        text.append(line).push_back('\n');
    std::filesystem::create_directories(path.parent_path(), error);
    return writeFile(path, text) == WriteResult::Written;
}

} // namespace zelsim
