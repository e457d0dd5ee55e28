// Whole-file reading and writing, and the forgiving file names that students' sources rely on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelsim {

/// The path as it stands when it exists, else the existing path that differs only in case, else the path as it stands.
std::filesystem::path findFile(const std::filesystem::path& path);

/// Compares in any case; `extension` includes its point.
bool hasExtension(const std::filesystem::path& path, std::string_view extension);

/// The bytes of the regular file that findFile finds. Devices and pipes are refused, since they may never end.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Whether exactly this path is a regular file that may be read.
bool canReadFile(const std::filesystem::path& path);

enum class WriteResult { Written, CanNotCreate, CanNotWrite };

/// Replaces the file in one step, so that after a failure the old one is intact. Follows a symbolic link, keeps the
/// permissions, and refuses a read-only file.
WriteResult writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether writeFile would get past CanNotCreate. Nothing is touched.
bool canCreateFile(const std::filesystem::path& path);

/// $XDG_CONFIG_HOME/zelsim and $XDG_DATA_HOME/zelsim. They need not exist yet.
std::filesystem::path configDirectory();
std::filesystem::path dataDirectory();

} // namespace zelsim
