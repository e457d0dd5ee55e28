/*
 * Keeps a tree of keys as a flat sorted map from full path to named values, and turns it into text
 * and back. Lookups work on a copy in memory from load. Changes to the file go through update,
 * which holds a lock from reading to writing, applies the caller's function to a copy, and saves
 * only if the copy differs and survives being written and parsed. Parents without a section exist
 * only as prefixes of other paths.
 */
#include "platform/registry.h"

#include "platform/ascii.h"
#include "platform/files.h"

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace zelsim {

namespace fs = std::filesystem;

namespace {

constexpr char separator = '\\';

bool isBelow(std::string_view path, std::string_view key) {
    // The separator test keeps "CLSIDs" from counting as below "CLSID". A key is not below itself.
    return path.size() > key.size() && path[key.size()] == separator &&
           equalsIgnoringCase(path.substr(0, key.size()), key);
}

bool isKeyPath(std::string_view path) {
    // Refuses an empty path and empty components, as in "A\\\\B" or "A\\".
    return !path.empty() && path.front() != separator && path.back() != separator &&
           path.find("\\\\") == std::string_view::npos;
}

// The length 2 is given because the zero character would otherwise end the set at once.
bool isText(std::string_view line) { return line.find_first_of(std::string_view("\0\r", 2)) == std::string_view::npos; }

// The folder is locked, not the file, because saving puts a new file in the old one's place.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Waits until another holder lets go.
        if (descriptor >= 0)
            ::flock(descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        // Closing the descriptor also releases the lock.
        if (descriptor >= 0)
            ::close(descriptor);
    }

private:
    int descriptor;
};

} // namespace

fs::path registryFileName() { return dataDirectory() / "registry"; }

bool Registry::NameOrder::operator()(std::string_view a, std::string_view b) const {
    // Names that differ only in case compare as equal, so a map keeps the spelling that came
    // first.
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return toUpper(x) < toUpper(y); });
}

Registry Registry::parse(std::string_view text) {
    Registry registry;
    // Null while values are to be skipped. Adding keys to a std::map doesn't move its elements, so
    // the pointer stays good.
    Values* section = nullptr;
    for (const std::string_view line : splitLines(text)) {
        if (const std::string_view header = trim(line); header.starts_with('[')) {
            const std::string path(header.substr(1, header.size() - 2));
            section = header.ends_with(']') && isKeyPath(path) && isText(path) ? &registry.keys[path] : nullptr;
        } else if (const auto equals = line.find('='); section && equals != std::string_view::npos && isText(line)) {
            // The name is trimmed but the value keeps its spaces: "a = b" stores " b" under "a".
            // Of repeated names the last wins.
            if (const std::string name(trim(line.substr(0, equals))); !name.empty())
                (*section)[name] = line.substr(equals + 1);
        }
    }
    return registry;
}

Registry Registry::load() { return parse(readFile(registryFileName()).value_or("")); }

bool Registry::update(const std::function<void(Registry&)>& change) {
    const fs::path file = registryFileName();
    const FolderLock lock(file.parent_path());
    const auto oldText = readFile(file);
    // A missing file counts as empty, but one that exists and can't be read stops the update, or
    // its content would be lost.
    if (std::error_code error; !oldText && fs::exists(file, error))
        return false;

    const Registry before = parse(oldText.value_or(""));
    Registry after = before;
    change(after);
    if (after == before)
        return true;
    const std::string text = after.toText();
    // Parsing the text again shows whether the file can hold the change. The value "x\ny" would
    // come back as "x", so nothing is written.
    return parse(text) == after && writeFile(file, text) == WriteResult::Written;
}

std::string Registry::toText() const {
    std::string text;
    for (const auto& [path, values] : keys) {
        // A key without values still gets its header, which is how one made by create survives
        // saving.
        text.append(text.empty() ? "[" : "\n[").append(path).append("]\n");
        for (const auto& [name, value] : values)
            text.append(name).append("=").append(value).append("\n");
    }
    return text;
}

std::optional<std::string> Registry::get(const std::string& key, std::string_view name) const {
    const auto section = keys.find(key);
    if (section == keys.end())
        return std::nullopt;
    const auto value = section->second.find(std::string(name));
    return value == section->second.end() ? std::nullopt : std::optional(value->second);
}

std::vector<std::string> Registry::subkeys(const std::string& key) const {
    std::set<std::string, NameOrder> names;
    for (const auto& [path, values] : keys) {
        if (isBelow(path, key)) {
            // Only the first component below the key counts: "CLSID\\A\\B" and "CLSID\\A\\C" both
            // give "A" for "CLSID", and the set merges them.
            const std::string below = path.substr(key.size() + 1);
            names.insert(below.substr(0, below.find(separator)));
        }
    }
    return {names.begin(), names.end()};
}

void Registry::set(const std::string& key, std::string_view text, std::string_view name) {
    keys[key][std::string(name)] = text;
}

void Registry::remove(const std::string& key) {
    keys.erase(key);
    // Sections below the key are entries of their own in the flat map, so erasing the key alone
    // would leave them.
    std::erase_if(keys, [&key](const auto& section) { return isBelow(section.first, key); });
}

} // namespace zelsim
