// Character classes and letter case in plain ASCII: safe for any byte, and the same in every locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelsim {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool isLetter(char c) { return toUpper(c) >= 'A' && toUpper(c) <= 'Z'; }
constexpr bool isHexDigit(char c) { return isDigit(c) || (toUpper(c) >= 'A' && toUpper(c) <= 'F'); }
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The value of a character for which isHexDigit holds.
constexpr unsigned digitValue(char c) { return isDigit(c) ? c - '0' : toUpper(c) - 'A' + 10; }

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

std::string_view trimLeft(std::string_view text);
std::string_view trim(std::string_view text);

/// The lines of a text without their LF or CR LF. A last line counts also when it has no line end.
std::vector<std::string_view> splitLines(std::string_view text);

/// The runs of characters between white space.
std::vector<std::string_view> splitWords(std::string_view text);

} // namespace zelsim
