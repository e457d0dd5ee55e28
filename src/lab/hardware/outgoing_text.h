// The text that a terminal is sending, taken byte by byte. A line break is CR LF. An escape, "<" with up to three
// decimal digits and ">", is the byte with that number; whatever only resembles one goes out as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelsim {

class OutgoingText {
public:
    /// Lines end in '\n'. A character that Latin-1 lacks is sent as '?'.
    explicit OutgoingText(std::u16string text) : text(std::move(text)) {}

    /// Nothing at the end of the text. Bit 8 is set for a character of 128 or more, but never for an escape.
    std::optional<std::uint16_t> next();

    /// Where the part begins that has not been taken yet.
    [[nodiscard]] std::size_t position() const { return index; }

private:
    std::optional<std::uint16_t> takeEscape();

    std::u16string text;
    std::size_t index = 0;
    bool returnTaken = false;
};

} // namespace zelsim
