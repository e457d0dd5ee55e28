// Which lines of a list are selected, and which one is current: the line with the focus frame. In add mode the current
// line moves without changing the selection.
#pragma once

#include "gui/list/line_list.h"

#include <vector>

namespace zelsim {

class ListSelection {
public:
    ListSelection(const LineList& lines, bool multiSelect) : multiSelect(multiSelect), lines(lines) {}

    [[nodiscard]] AListLine* current() const { return currentLine; }
    /// In the order of the list.
    [[nodiscard]] std::vector<AListLine*> selectedLines() const;

    void setCurrent(AListLine& line, bool clearSelection);
    void toggleCurrent();
    /// If the line was current, the nearest selected line becomes so: one above it if there is any.
    void deselect(AListLine& line);
    /// Moves the current line as Shift and an arrow key do: the selection grows, or shrinks when going back over it.
    void extendTo(AListLine& line);
    /// Selects exactly the lines from the current one to the given one.
    void selectRange(AListLine& line, bool moveCurrent);
    /// For a line that leaves the list.
    void forget(AListLine& line);
    void clear();

    const bool multiSelect;
    bool addMode = false;

private:
    void mark(AListLine& line, bool selected);
    void deselectAll();
    void moveTo(AListLine* line);
    [[nodiscard]] AListLine* nearestSelected(const AListLine& line) const;

    const LineList& lines;
    AListLine* currentLine = nullptr;
    int selectedCount = 0;
};

} // namespace zelsim
