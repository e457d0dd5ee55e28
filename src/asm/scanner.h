// A cursor in one source line, and the errors that are found at it.
#pragma once

#include "asm/errors.h"

#include <string_view>

namespace zelsim {

class Scanner {
protected:
    Scanner(std::string_view line, AssError& errors) : line(line), errors(errors) {}

    [[nodiscard]] bool atEnd(std::size_t ahead = 0) const { return cursor + ahead >= line.size(); }
    [[nodiscard]] char peek(std::size_t ahead = 0) const { return atEnd(ahead) ? '\0' : line[cursor + ahead]; }
    [[nodiscard]] bool atAnyOf(std::string_view characters, std::size_t ahead = 0) const {
        return characters.find(peek(ahead)) != std::string_view::npos;
    }
    /// At the end of the line or at one of the characters.
    [[nodiscard]] bool endsAt(std::string_view characters, std::size_t ahead = 0) const {
        return atEnd(ahead) || atAnyOf(characters, ahead);
    }
    [[nodiscard]] std::string_view since(std::size_t start) const { return line.substr(start, cursor - start); }

    /// Steps over one character when it is one of these.
    bool take(std::string_view characters) {
        const bool found = atAnyOf(characters);
        cursor += found ? 1 : 0;
        return found;
    }
    template <class Predicate>
    bool skipWhile(Predicate matches) {
        const std::size_t start = cursor;
        while (!atEnd() && matches(peek()))
            ++cursor;
        return cursor > start;
    }
    bool skipBlanks() {
        return skipWhile([](char c) { return c == ' '; });
    }

    // These record an error and answer false. After `giveUp` the line accepts no further errors.
    bool failAt(std::size_t column, Text message) {
        errors.add(column, message);
        return false;
    }
    bool fail(Text message) { return failAt(cursor, message); }
    bool giveUpAt(std::size_t column, Text message) {
        errors.addLast(column, message);
        return false;
    }
    bool giveUp(Text message) { return giveUpAt(cursor, message); }

    std::string_view line;
    AssError& errors;
    std::size_t cursor = 0;
};

} // namespace zelsim
