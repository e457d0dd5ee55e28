/*
 * Turns each assembled line into one or more rows of fixed columns, followed by rows for its
 * errors. Rows pass through writeRow, which trims them, to writeLine, which counts them and starts
 * a page when one is due. finish adds the symbol table and moves the text out, so it comes once,
 * after the last store.
 */
#include "asm/media/store_as_list.h"

#include "asm/media/word_wrap.h"
#include "core/numbers.h"

#include <algorithm>

namespace zelsim {

namespace {

constexpr std::size_t linesPerPage = 61; // Below the header and its empty line.
constexpr std::size_t bytesPerRow = 4;
constexpr std::size_t pageWidth = 79;
constexpr std::size_t addressColumn = 2;
constexpr std::size_t bytesColumn = 7;
constexpr std::size_t textColumn = 19;
constexpr std::size_t pageColumn = 67;
constexpr std::size_t lastMessageColumn = 60;
constexpr std::size_t symbolValueColumn = 19;
constexpr std::string_view lineEnd = "\r\n";

/// Pads the row up to `column` and adds the text there.
void place(std::string& row, std::size_t column, std::string_view text) {
    // resize also shortens: a row that already reaches past `column` loses its tail, so texts are
    // placed from left to right.
    row.resize(column, ' ');
    row += text;
}

void placeBytes(std::string& row, const AssembledLine& line, std::size_t first) {
    place(row, addressColumn, hexDigits(line.addressOf(first), 4));
    for (std::size_t i = 0; i < bytesPerRow && first + i < line.bytes.size(); ++i)
        place(row, bytesColumn + 3 * i, hexDigits(line.bytes[first + i], 2));
}

/// Where a column of the source line has ended up, on whichever row.
std::size_t listedColumn(std::size_t column, std::string_view text, std::span<const std::string_view> pieces) {
    // The pieces must be views into `text`, as their pointers give their start. The last piece
    // that starts at or before the column wins: with one starting at 40, column 45 is listed at 19
    // + 45 - 40 = 24.
    std::size_t pieceStart = 0;
    for (const std::string_view piece : pieces)
        if (const std::size_t start = piece.data() - text.data(); start <= column)
            pieceStart = start;
    return std::min(textColumn + column - pieceStart, pageWidth - 1);
}

} // namespace

StoreAsList::StoreAsList(std::string_view sourceName, bool listIncludes) : listIncludes(listIncludes) {
    place(header, addressColumn, "ADDR B1 B2 B3 B4");
    if (const auto pieces = wrapWords(sourceName, pageColumn - 1 - textColumn); !pieces.empty())
        place(header, textColumn, pieces.front());
    place(header, pageColumn, "PAGE");
}

void StoreAsList::store(const AssembledLine& line) {
    if (line.isIncluded && !listIncludes)
        return;
    const auto pieces = wrapWords(line.text, pageWidth - textColumn);
    // Goes on until text and bytes are both used up, with at least one row for an empty line. Nine
    // bytes need three rows, starting at bytes 0, 4 and 8.
    for (std::size_t i = 0; i == 0 || i < pieces.size() || i * bytesPerRow < line.bytes.size(); ++i) {
        std::string row = i == 0 ? "" : ".";
        if (i * bytesPerRow < line.bytes.size())
            placeBytes(row, line, i * bytesPerRow);
        if (i < pieces.size())
            place(row, textColumn, pieces[i]);
        writeRow(row);
    }
    for (const AssErrorRecord& error : line.errors)
        listError(error.message, listedColumn(error.column, line.text, pieces));
}

void StoreAsList::listError(std::string_view message, std::size_t markerColumn) {
    std::string row = "E";
    place(row, markerColumn, "^");
    // With the marker at 58 the message starts at 60 on the same row; from 59 on it moves to the
    // next row, at column 60.
    if (markerColumn + 2 > lastMessageColumn) {
        writeRow(row);
        row = ".";
    }
    const std::size_t column = std::min(markerColumn + 2, lastMessageColumn);
    for (const std::string_view piece : wrapWords(message, pageWidth - column)) {
        place(row, column, piece);
        writeRow(row);
        row = ".";
    }
}

std::string StoreAsList::finish(std::span<const Symbol> symbols) {
    if (!symbols.empty())
        for (const char* heading : {"", " Symbol Table ", ""})
            writeLine(heading);
    for (const auto& [name, value] : symbols) {
        std::string row = name;
        // A name of 19 characters or more pushes its value to the right, or place would cut the
        // name.
        place(row, std::max(symbolValueColumn, name.size() + 1), hexDigits(value, 4));
        writeLine(row);
    }
    file += '\f';
    return std::move(file);
}

// For a row of blanks npos + 1 wraps to 0, which leaves an empty line.
void StoreAsList::writeRow(std::string_view row) { writeLine(row.substr(0, row.find_last_not_of(' ') + 1)); }

void StoreAsList::writeLine(std::string_view text) {
    // A page starts only when a line needs it, after 0, 61 or 122 lines, so a full last page is
    // not followed by an empty one.
    if (linesWritten % linesPerPage == 0)
        beginPage();
    file.append(text).append(lineEnd);
    ++linesWritten;
}

void StoreAsList::beginPage() {
    if (linesWritten > 0)
        file += '\f';
    const std::string number = std::to_string(linesWritten / linesPerPage + 1);
    std::string row = header;
    place(row, pageWidth - number.size(), number);
    file.append(row).append(lineEnd).append(lineEnd);
}

} // namespace zelsim
