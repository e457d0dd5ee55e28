/*
 * Consumes the bytes from the front, one line per call, until the last line has been given out.
 */
#include "asm/source_reader.h"

namespace zelsim {

namespace {

constexpr std::size_t longestLine = 1015;
constexpr std::size_t tabWidth = 8;

} // namespace

std::optional<SourceLine> SourceReader::readLine() {
    if (atEnd)
        return std::nullopt;
    SourceLine line{{}, lineNumber};
    while (!rest.empty()) {
        const char c = take();
        // A tab can step over the limit, from 1014 to 1016 characters, so an equality test would
        // not do.
        line.tooLong = line.text.size() >= longestLine;
        if (c == '\n')
            ++lineNumber;
        if (c == '\n' || line.tooLong)
            return line;
        // Fills up to the next multiple of 8: after 3 characters come 5 blanks.
        if (c == '\t')
            line.text.append(tabWidth - line.text.size() % tabWidth, ' ');
        else if (c >= ' ' && c <= '~')
            line.text += c;
    }
    atEnd = true;
    return line;
}

char SourceReader::take() {
    const char c = rest.front();
    rest.remove_prefix(rest.starts_with("\r\n") || rest.starts_with("\n\r") ? 2 : 1);
    return c == '\r' ? '\n' : c;
}

} // namespace zelsim
