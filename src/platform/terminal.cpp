#include "platform/terminal.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace zelsim {

namespace {

constexpr std::uint16_t startAttributes = 0x07;

std::mutex consoleMutex;
std::uint16_t currentAttributes = startAttributes;

// A terminal has red and blue the other way round, and its bright colours 60 further on.
std::string colourCode(unsigned colour, unsigned black) {
    return std::to_string(black + (colour & 4 ? 1 : 0) + (colour & 2) + (colour & 1 ? 4 : 0) + (colour & 8 ? 60 : 0));
}

std::string escapeSequence(std::uint8_t colours) {
    if (colours == startAttributes)
        return "\x1B[0m";
    return "\x1B[" + colourCode(colours & 0x0F, 30) + ';' + colourCode(colours >> 4, 40) + 'm';
}

} // namespace

bool isStandardOutputOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1; }

std::optional<std::uint16_t> textAttributes() {
    const std::lock_guard lock(consoleMutex);
    return ::isatty(STDOUT_FILENO) ? std::optional(currentAttributes) : std::nullopt;
}

bool setTextAttributes(std::uint16_t attributes) {
    const std::lock_guard lock(consoleMutex);
    // Through the stream, so that text that still waits in its buffer keeps the colours in which it was printed.
    if (!::isatty(STDOUT_FILENO) || std::fputs(escapeSequence(attributes & 0xFF).c_str(), stdout) < 0 ||
        std::fflush(stdout) != 0)
        return false;
    currentAttributes = attributes;
    return true;
}

void debuggerOutput(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

} // namespace zelsim
