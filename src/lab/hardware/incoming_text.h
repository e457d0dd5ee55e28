// What a terminal has received, as text cut into rows of a given width. CR, or CR LF, ends a line; any other byte that
// has no character is written as an escape, "<007>". Appending costs the same however long the text has grown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelsim {

class IncomingText {
public:
    void append(std::uint8_t byte);
    void clear();
    void setColumns(std::size_t count);

    /// Lines end in '\n'.
    [[nodiscard]] const std::string& text() const { return characters; }
    /// At least 1.
    [[nodiscard]] std::size_t rowCount() const { return rowStarts.size(); }
    [[nodiscard]] std::size_t rowStart(std::size_t number) const { return rowStarts.at(number); }
    /// The number of the row that holds the character at this position.
    [[nodiscard]] std::size_t rowOf(std::size_t position) const;
    /// Without the line end.
    [[nodiscard]] std::string_view row(std::size_t number) const;

private:
    void cutRows(std::size_t from);

    std::string characters;
    std::vector<std::size_t> rowStarts{0};
    std::size_t columns = 80;
    bool afterReturn = false;
};

} // namespace zelsim
