/*
 * Counts columns and expands tabs by one shared rule, so that measured widths agree with the
 * expanded text, and orders names for sorting.
 */
#include "gui/list/columns.h"

#include <numeric>
#include <strings.h>

namespace zelsim {

namespace {

int advance(int column, char byte) {
    if (byte == '\t')
        return column + tabWidth - column % tabWidth;
    // Such bytes have the form 10xxxxxx; "é" takes two bytes but one column.
    const bool continuesUtf8Character = (byte & 0xC0) == 0x80;
    return continuesUtf8Character ? column : column + 1;
}

} // namespace

int columnCount(std::string_view text) { return std::accumulate(text.begin(), text.end(), 0, advance); }

std::string expandTabs(std::string_view text) {
    std::string result;
    int column = 0;
    for (const char byte : text) {
        const int next = advance(column, byte);
        if (byte == '\t')
            result.append(next - column, ' ');
        else
            result += byte;
        column = next;
    }
    return result;
}

bool sortsBefore(const std::string& left, const std::string& right) {
    const int order = strcasecmp(left.c_str(), right.c_str());
    return order != 0 ? order < 0 : left < right;
}

} // namespace zelsim
