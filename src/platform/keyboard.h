// Single keys from standard input. A terminal stops echoing and collecting lines at the first key asked for, and gets
// its settings back when the keyboard is destroyed or a signal ends or suspends the program. Pipes and files are just
// read. A process has one keyboard at a time.
#pragma once

#include <optional>

namespace zelsim {

class Keyboard {
public:
    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    ~Keyboard();

    /// Waits for a key; nothing at the end of the input. A terminal's erase key reads as '\b'.
    std::optional<char> readKey();

private:
    bool holdsTerminal = false;
};

} // namespace zelsim
