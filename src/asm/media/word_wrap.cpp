/*
 * Takes one piece after another off the front of the text, each with as many whole words as fit.
 * The pieces are views, so the text must outlive them.
 */
#include "asm/media/word_wrap.h"

#include <algorithm>

namespace zelsim {

namespace {

bool isOpening(char c) { return c == '(' || c == '[' || c == '{'; }
bool breaksAfter(char c) { return std::string_view("!&*+,-./:;<=>\\]_}|").find(c) != std::string_view::npos; }

std::size_t skipBlanks(std::string_view text, std::size_t position) {
    return std::min(text.find_first_not_of(' ', position), text.size());
}

std::size_t skipWord(std::string_view text, std::size_t position) {
    // An opening bracket belongs to the word behind it; without this step the loop would stop at
    // once.
    if (isOpening(text[position]))
        ++position;
    while (position < text.size() && text[position] != ' ' && !isOpening(text[position]))
        if (breaksAfter(text[position++]))
            break;
    return position;
}

std::size_t firstPieceLength(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return text.size();
    std::size_t length = 0;
    while (length < width) {
        const std::size_t wordEnd = skipWord(text, length);
        if (wordEnd > width)
            break;
        length = skipBlanks(text, wordEnd);
    }
    // Zero means that the first word is too wide, so it is cut. Skipped blanks can pass the width:
    // "ab   cd" at width 3 gives length 5, cut back to 3.
    return length == 0 ? width : std::min(length, width);
}

} // namespace

// The width must be at least 1, or no round would shorten the text.
std::vector<std::string_view> wrapWords(std::string_view text, std::size_t width) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, firstPieceLength(text, width)));
        text.remove_prefix(skipBlanks(text, pieces.back().size()));
    }
    return pieces;
}

} // namespace zelsim
