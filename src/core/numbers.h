#pragma once

#include <cstdint>
#include <string>

namespace zelsim {

enum class Radix { Binary = 2, Octal = 8, Decimal = 10, Hexadecimal = 16 };

/// A number as the user sees it: "$00ff", "@377", "%11111111" or "255". A prefixed number has exactly as many digits as
/// the width needs; of a value that is too wide the leading digits are kept.
std::string numberToString(std::uint32_t value, int bitWidth, Radix radix);

/// "$c000"
inline std::string addressText(std::uint16_t address) { return numberToString(address, 16, Radix::Hexadecimal); }

/// Upper-case hexadecimal digits without a prefix, padded with zeros to at least `count`.
std::string hexDigits(std::uint32_t value, std::size_t count);

} // namespace zelsim
