// The settings file zelsim11.ini: [Section] headers with key=value lines. Names match in any case. Nothing is cached:
// every access reads the file, and a write changes one line and keeps all others.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace zelsim {

std::filesystem::path iniFileName();
void removeSettingsFile();

/// One section of the settings file.
class Profile {
public:
    explicit Profile(std::string section) : section(std::move(section)) {}

    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback) const;
    /// The decimal number that the value begins with; the fallback when there is none.
    [[nodiscard]] int getInt(std::string_view key, int fallback) const;
    [[nodiscard]] bool getFlag(std::string_view key, bool fallback) const { return getInt(key, fallback) != 0; }

    /// These answer false, and leave the file as it was, when it can not be written.
    bool writeString(std::string_view key, std::string_view value) const;
    bool writeInt(std::string_view key, int value) const { return writeString(key, std::to_string(value)); }
    bool writeFlag(std::string_view key, bool value) const { return writeInt(key, value ? 1 : 0); }

private:
    std::string section;
};

} // namespace zelsim
