/*
 * Hands out a text one unit per call, with an index that marks what is left. Escapes are tried
 * first, then line breaks, then single characters.
 */
#include "lab/hardware/outgoing_text.h"

#include "lab/hardware/transmit_extern.h"

namespace zelsim {

namespace {
constexpr std::size_t longestEscape = 5;

bool isLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }
} // namespace

std::optional<std::uint16_t> OutgoingText::next() {
    if (index >= text.size())
        return std::nullopt;
    if (const auto escaped = takeEscape())
        return escaped;
    const char16_t character = text[index];
    // The first call at a line break returns CR and leaves the index alone; the second finds the
    // flag set, moves on and returns LF.
    returnTaken = character == '\n' && !returnTaken;
    if (returnTaken)
        return '\r';
    ++index;
    if (character < 0x80)
        return character;
    if (character <= 0xFF)
        return character | transmit_extern::ninthBit;
    // A surrogate pair is one character and gives a single '?'.
    if (index < text.size() && isLowSurrogate(text[index]))
        ++index;
    return '?';
}

std::optional<std::uint16_t> OutgoingText::takeEscape() {
    // Five units just hold "<255>", so "<0255>" is no escape. "<>" gives byte 0.
    const std::u16string_view ahead = std::u16string_view(text).substr(index, longestEscape);
    if (!ahead.starts_with('<'))
        return std::nullopt;
    const std::size_t end = ahead.find_first_not_of(u"0123456789", 1);
    if (end == std::u16string_view::npos || ahead[end] != '>')
        return std::nullopt;
    std::uint16_t number = 0;
    for (const char16_t digit : ahead.substr(1, end - 1))
        number = number * 10 + (digit - '0');
    if (number > 0xFF)
        return std::nullopt;
    index += end + 1;
    return number;
}

} // namespace zelsim
