// Cuts the bytes of a source file into lines of printable ASCII. CR, LF, CR LF and LF CR each end a line, tabs become
// blanks, and any other character is dropped. What follows the last line end is a line too, even when it is empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelsim {

struct SourceLine {
    std::string text;
    std::size_t number = 0; // From 0.
    bool tooLong = false;   // The rest comes as the next line, with the same number.
};

class SourceReader {
public:
    explicit SourceReader(std::string_view bytes) : rest(bytes) {}

    std::optional<SourceLine> readLine();

private:
    /// The next character, with a whole line end as one LF.
    char take();

    std::string_view rest;
    std::size_t lineNumber = 0;
    bool atEnd = false;
};

} // namespace zelsim
