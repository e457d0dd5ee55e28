/*
 * Collects errors line by line. beginLine has to come before the errors of a line, as it marks
 * where they start in the list and renews the budget that add uses up.
 */
#include "asm/errors.h"

namespace zelsim {

void AssError::beginLine(std::string_view fileName, std::size_t line) {
    currentFile = fileName;
    currentLine = line;
    lineMark = records.size();
    lineBudget = errorsPerLine;
}

void AssError::add(std::size_t column, std::string message) {
    // The eleventh error of a line, or one after closeLine, is dropped silently.
    if (lineBudget == 0)
        return;
    --lineBudget;
    records.push_back({column, currentLine, std::string(currentFile), std::move(message)});
}

void AssError::addLast(std::size_t column, Text message) {
    add(column, message);
    closeLine();
}

void AssError::clear() {
    records.clear();
    // The mark must not point past the emptied list, from which ofLine cuts its view.
    lineMark = 0;
}

void AssError::setFatal(std::string text) {
    if (!fatal)
        fatal = std::move(text);
}

} // namespace zelsim
