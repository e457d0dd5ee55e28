/*
 * Translates received bytes into text and keeps the start of each row beside it. append cuts only
 * the new tail into rows, while setColumns cuts everything again. rowStarts begins with 0 and
 * ascends, which the binary search in rowOf needs.
 */
#include "lab/hardware/incoming_text.h"

#include <algorithm>
#include <utility>

namespace zelsim {

void IncomingText::append(std::uint8_t byte) {
    // The flag is renewed for every byte, so only an LF directly after a CR is dropped; a lone LF
    // becomes "<010>".
    if (std::exchange(afterReturn, byte == '\r') && byte == '\n')
        return;
    const std::size_t end = characters.size();
    if (byte == '\r') {
        characters += '\n';
    } else if (byte >= ' ' && byte <= '~') {
        characters += static_cast<char>(byte);
    } else {
        const std::string digits = std::to_string(byte);
        characters += '<' + std::string(3 - digits.size(), '0') + digits + '>';
    }
    cutRows(end);
}

void IncomingText::clear() {
    characters = std::string();
    rowStarts = std::vector<std::size_t>{0};
}

void IncomingText::setColumns(std::size_t count) {
    count = std::max<std::size_t>(count, 1);
    if (std::exchange(columns, count) == count)
        return;
    rowStarts.resize(1);
    cutRows(0);
}

std::size_t IncomingText::rowOf(std::size_t position) const {
    return std::ranges::upper_bound(rowStarts, position) - rowStarts.begin() - 1;
}

std::string_view IncomingText::row(std::size_t number) const {
    const std::string_view rest = std::string_view(characters).substr(rowStart(number), columns);
    return rest.substr(0, rest.find('\n'));
}

void IncomingText::cutRows(std::size_t from) {
    for (std::size_t position = from; position < characters.size(); ++position) {
        // A full row is closed only by the next character, so 80 characters and a line end in 80
        // columns leave no empty row between.
        if (characters[position] == '\n')
            rowStarts.push_back(position + 1);
        else if (position - rowStarts.back() == columns)
            rowStarts.push_back(position);
    }
}

} // namespace zelsim
