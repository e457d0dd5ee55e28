#include "gui/list/line_list.h"

#include "gui/list/columns.h"

namespace zelsim {

AListLine& LineList::insert(int index, std::unique_ptr<AListLine> line, AListWindow* owner) {
    line->owner = owner;
    count(*line);
    lines.insert(lines.begin() + index, std::move(line));
    renumberAround(index, 1);
    return *lines[index];
}

void LineList::erase(int index) {
    // Held until the list is in order again, since a line's destructor may set off signals.
    const std::shared_ptr<AListLine> line = lines[index];
    line->owner = nullptr;
    uncount(*line);
    lines.erase(lines.begin() + index);
    renumberAround(index, -1);
}

void LineList::clear() {
    while (!lines.empty())
        erase(size() - 1);
}

// Only the shorter side moves: the lines before the change keep their indices through firstPosition.
void LineList::renumberAround(int index, int growth) {
    const bool front = index < size() / 2;
    if (front)
        firstPosition -= growth;
    const int end = front ? index + 1 : size();
    for (int i = front ? 0 : index; i < end; ++i)
        lines[i]->position = firstPosition + i;
}

void LineList::measure(AListLine& line) {
    uncount(line);
    count(line);
}

void LineList::count(AListLine& line) {
    line.nameLength = columnCount(line.name());
    line.valueLength = columnCount(line.valueText());
    names.add(line.nameLength);
    values.add(line.valueLength);
}

void LineList::uncount(const AListLine& line) {
    names.remove(line.nameLength);
    values.remove(line.valueLength);
}

void LineList::Lengths::remove(int length) {
    if (const auto entry = counts.find(length); --entry->second == 0)
        counts.erase(entry);
}

} // namespace zelsim
