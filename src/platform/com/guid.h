// The 16-byte identifiers of classes and interfaces, and their text form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#pragma once

#include "platform/ascii.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zelsim {

// The first three fields are numbers in the byte order of the machine; data4 holds its bytes in
// the order of the text.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};
// The fields fill 4 + 2 + 2 + 8 bytes, so there is no padding.
static_assert(sizeof(Guid) == 16);

/// Takes the digits in either case, and nothing before or after the braces.
constexpr std::optional<Guid> parseGuid(std::string_view text) {
    constexpr std::string_view pattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != pattern.size())
        return std::nullopt;
    std::array<std::uint64_t, 2> halves{};
    // i counts characters and digits counts only hexadecimal ones, so the dashes do not shift the
    // value. Digits 0 to 15 go to the first half, 16 to 31 to the second.
    for (std::size_t i = 0, digits = 0; i < text.size(); ++i) {
        if (pattern[i] == 'X' ? !isHexDigit(text[i]) : text[i] != pattern[i])
            return std::nullopt;
        if (pattern[i] == 'X') {
            std::uint64_t& half = halves[digits++ / 16];
            half = half << 4 | digitValue(text[i]);
        }
    }
    // For {00020400-0000-0000-C000-000000000046} the first half shifted by 32 gives data1 =
    // 0x00020400. In the second half a shift of 56 gives data4[0] = 0xC0, and a shift of 0 gives
    // data4[7] = 0x46.
    Guid guid{static_cast<std::uint32_t>(halves[0] >> 32), static_cast<std::uint16_t>(halves[0] >> 16),
              static_cast<std::uint16_t>(halves[0])};
    for (std::size_t i = 0; i < guid.data4.size(); ++i)
        guid.data4[i] = static_cast<std::uint8_t>(halves[1] >> (56 - 8 * i));
    return guid;
}

/// A mistyped identifier does not compile.
consteval Guid operator""_guid(const char* text, std::size_t length) { return parseGuid({text, length}).value(); }

inline std::string toString(const Guid& guid) {
    // 38 characters and the closing zero.
    std::array<char, 39> text{};
    const auto& tail = guid.data4;
    std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1,
                  guid.data2, guid.data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
    return text.data();
}

} // namespace zelsim
