/*
 * Keeps the selected flag in the lines themselves, with a count of the set flags and one pointer
 * to the current line beside them. The flag changes only through mark and the pointer only through
 * moveTo, and both flag the lines concerned for redrawing. The count must match the flags, since
 * selectedLines searches until it has found that many.
 */
#include "gui/list/list_selection.h"

#include <algorithm>

namespace zelsim {

std::vector<AListLine*> ListSelection::selectedLines() const {
    if (selectedCount == 1 && currentLine && currentLine->selected)
        return {currentLine};
    std::vector<AListLine*> result;
    for (int i = 0; std::ssize(result) < selectedCount; ++i)
        if (lines.at(i)->selected)
            result.push_back(lines.at(i));
    return result;
}

void ListSelection::setCurrent(AListLine& line, bool clearSelection) {
    if (!addMode) {
        if (clearSelection || !multiSelect)
            deselectAll();
        mark(line, true);
    }
    moveTo(&line);
}

void ListSelection::toggleCurrent() { mark(*currentLine, !currentLine->selected); }

void ListSelection::deselect(AListLine& line) {
    mark(line, false);
    if (&line == currentLine && !addMode)
        moveTo(nearestSelected(line));
}

void ListSelection::extendTo(AListLine& line) {
    addMode = false;
    if (currentLine) {
        const bool shrinking = currentLine->selected && line.selected;
        const int from = lines.indexOf(*currentLine);
        const int to = lines.indexOf(line);
        for (int i = from; i != to; i += from < to ? 1 : -1)
            mark(*lines.at(i), !shrinking);
    }
    mark(line, true);
    moveTo(&line);
}

void ListSelection::selectRange(AListLine& line, bool moveCurrent) {
    addMode = false;
    if (!currentLine)
        return;
    deselectAll();
    // The braces make std::minmax return copies; the plain two-argument form would leave
    // references to dead temporaries.
    const auto [first, last] = std::minmax({lines.indexOf(*currentLine), lines.indexOf(line)});
    for (int i = first; i <= last; ++i)
        mark(*lines.at(i), true);
    if (moveCurrent)
        moveTo(&line);
}

// The line must still be in the list, because the search for the nearest selected one starts from
// its index. Add mode ends first, so that deselect moves the current line on.
void ListSelection::forget(AListLine& line) {
    addMode = false;
    if (line.selected)
        deselect(line);
    if (&line == currentLine)
        moveTo(nullptr);
}

void ListSelection::clear() {
    addMode = false;
    deselectAll();
    moveTo(nullptr);
}

void ListSelection::mark(AListLine& line, bool selected) {
    if (line.selected == selected)
        return;
    line.selected = selected;
    selectedCount += selected ? 1 : -1;
    line.changed();
}

void ListSelection::deselectAll() {
    for (AListLine* line : selectedLines())
        mark(*line, false);
}

void ListSelection::moveTo(AListLine* line) {
    for (AListLine* framed : {currentLine, line})
        if (framed)
            framed->changed();
    currentLine = line;
}

AListLine* ListSelection::nearestSelected(const AListLine& line) const {
    if (selectedCount == 0)
        return nullptr;
    for (const int step : {-1, 1})
        for (int i = lines.indexOf(line) + step; lines.at(i); i += step)
            if (lines.at(i)->selected)
                return lines.at(i);
    return nullptr;
}

} // namespace zelsim
