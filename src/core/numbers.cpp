/*
 * Writes numbers as text in a given radix. Prefixed numbers are padded or cut to the width, while
 * hexDigits only pads.
 */
#include "core/numbers.h"

#include "platform/ascii.h"

#include <array>
#include <charconv>

namespace zelsim {

namespace {

std::string digits(std::uint32_t value, Radix radix, std::size_t atLeast) {
    // Binary is the longest case: a 32-bit value takes up to 32 characters.
    std::array<char, 32> buffer{};
    std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, static_cast<int>(radix)).ptr);
    return text.size() < atLeast ? std::string(atLeast - text.size(), '0').append(text) : text;
}

} // namespace

std::string numberToString(std::uint32_t value, int bitWidth, Radix radix) {
    const auto prefixed = [&](char prefix, int bitsPerDigit) {
        // Rounds up: 16 bits in octal take (16 + 2) / 3 = 6 digits.
        const std::size_t count = (bitWidth + bitsPerDigit - 1) / bitsPerDigit;
        // At 8 bits, 0x1ff has a count of 2, so "1ff" is cut to "1f".
        return std::string(1, prefix).append(digits(value, radix, count), 0, count);
    };
    switch (radix) {
    case Radix::Binary:
        return prefixed('%', 1);
    case Radix::Octal:
        return prefixed('@', 3);
    case Radix::Hexadecimal:
        return prefixed('$', 4);
    case Radix::Decimal:
        break;
    }
    return std::to_string(value);
}

std::string hexDigits(std::uint32_t value, std::size_t count) {
    return toUpper(digits(value, Radix::Hexadecimal, count));
}

} // namespace zelsim
