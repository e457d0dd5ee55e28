/*
 * Builds the text functions on the character tests of the header; the trim and split functions
 * copy no characters, so their views are valid only as long as the caller's text.
 */
#include "platform/ascii.h"

#include <algorithm>

namespace zelsim {

std::string toUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toUpper(c);
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toLower(c);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return toUpper(x) == toUpper(y); });
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return trimLeft(text);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // Skips the LF too, but a last line without one has nothing to skip: for "ab" the minimum
        // of 3 and 2 is taken.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // Each step drops the word just stored and the space after it. The text then starts with a
    // non-space, so no word is empty and the loop ends.
    for (text = trimLeft(text); !text.empty(); text = trimLeft(text.substr(words.back().size())))
        words.emplace_back(text.begin(), std::ranges::find_if(text, isSpace));
    return words;
}

} // namespace zelsim
