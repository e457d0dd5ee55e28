/*
 * Finds files by names whose case may be wrong, reads them whole, and replaces them through a
 * temporary file that is renamed over the target. Reading goes through findFile, while writing
 * takes the path as given and resolves only its links. Failures come back as empty optionals,
 * false or a WriteResult. canCreateFile makes the same checks as writeFile without creating
 * anything, so the two must change together.
 */
#include "platform/files.h"

#include "platform/ascii.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zelsim {

namespace fs = std::filesystem;

namespace {

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Of several matches the first in alphabetical order is taken, so that the answer does not depend on the file system.
std::optional<fs::path> findEntry(const fs::path& folder, const fs::path& name) {
    // An exact match wins before the folder is listed.
    if (isThere(folder / name))
        return folder / name;
    std::optional<fs::path> found;
    std::error_code error;
    // An empty folder stands for the current one, but candidates are built on the empty path, so a
    // relative name stays relative. A folder that can't be listed gives the end iterator and so no
    // match.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        const fs::path candidate = folder / entry->path().filename();
        if (equalsIgnoringCase(candidate.filename().native(), name.native()) && (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

std::optional<std::string> readAll(int file) {
    std::string bytes;
    std::array<char, 16384> block{};
    for (;;) {
        // A read may return less than a block, so only a count of 0 means the end. An interrupted
        // read is repeated; another error drops what was read so far.
        const ssize_t count = ::read(file, block.data(), block.size());
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes; the rest goes into the next round.
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool isReplaceable(const fs::path& path, const struct stat& status) {
    // The mode bits are tested as well because access lets root write to a file that has no write
    // permission at all.
    return S_ISREG(status.st_mode) && (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

fs::path userDirectory(const char* variable, const char* belowHome) {
    // A relative value is ignored. With XDG_DATA_HOME=/srv/data the answer is /srv/data/zelsim,
    // otherwise it is .local/share/zelsim below HOME.
    if (const char* value = std::getenv(variable); value && *value == '/')
        return fs::path(value) / "zelsim";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "zelsim";
}

} // namespace

fs::path findFile(const fs::path& path) {
    if (isThere(path))
        return path;
    fs::path found;
    // Corrects one component at a time, each looked up in the folder found so far: for
    // SRC/Main.txt first SRC, then Main.txt inside the match, say src.
    for (const fs::path& name : path) {
        const auto entry = findEntry(found, name);
        if (!entry)
            return path;
        found = *entry;
    }
    return found;
}

bool hasExtension(const fs::path& path, std::string_view extension) {
    return equalsIgnoringCase(path.extension().native(), extension);
}

std::optional<std::string> readFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before fstat could refuse
    // it.
    const int file = ::open(findFile(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    auto bytes = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) ? readAll(file) : std::nullopt;
    ::close(file);
    return bytes;
}

bool canReadFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

WriteResult writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Resolving links first makes the rename replace the file that a link points to, not the link.
    const fs::path target = fs::weakly_canonical(path, error);
    struct stat status {};
    const bool replacing = ::stat(target.c_str(), &status) == 0;
    if (error || (replacing && !isReplaceable(target, status)))
        return WriteResult::CanNotCreate;

    // The draft lies in the target's own folder because rename can't cross file systems. O_EXCL
    // makes open fail rather than reuse a file of that name.
    const fs::path draft = target.parent_path() / (".zelsim-" + std::to_string(std::random_device()()));
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return WriteResult::CanNotCreate;
    if (replacing)
        ::fchmod(file, status.st_mode & 0777);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file. Close can report a late write error, so it is checked too.
    const bool complete = writeAll(file, bytes) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && complete && ::rename(draft.c_str(), target.c_str()) == 0)
        return WriteResult::Written;
    ::unlink(draft.c_str());
    return WriteResult::CanNotWrite;
}

bool canCreateFile(const fs::path& path) {
    std::error_code error;
    // Made absolute first, since a bare new name could otherwise stay relative, and access would
    // fail on its empty parent path.
    const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    struct stat status {};
    return !error && (::stat(target.c_str(), &status) != 0 || isReplaceable(target, status)) &&
           ::access(target.parent_path().c_str(), W_OK | X_OK) == 0;
}

fs::path configDirectory() { return userDirectory("XDG_CONFIG_HOME", ".config"); }

fs::path dataDirectory() { return userDirectory("XDG_DATA_HOME", ".local/share"); }

} // namespace zelsim
