// The lines of a window, in order. Each line knows its place, so finding a line's index takes no search, and a change
// near either end takes constant time. The list also counts its lines by length, to know the widest at any time.
#pragma once

#include "gui/list/list_line.h"

#include <deque>
#include <map>
#include <memory>

namespace zelsim {

class LineList {
public:
    [[nodiscard]] int size() const { return static_cast<int>(lines.size()); }
    /// Null for an index outside the list.
    [[nodiscard]] AListLine* at(int index) const { return index >= 0 && index < size() ? lines[index].get() : nullptr; }
    [[nodiscard]] int indexOf(const AListLine& line) const { return static_cast<int>(line.position - firstPosition); }
    [[nodiscard]] std::shared_ptr<AListLine> share(const AListLine& line) const { return lines[indexOf(line)]; }

    AListLine& insert(int index, std::unique_ptr<AListLine> line, AListWindow* owner);
    void erase(int index);
    void clear();

    /// Takes the lengths of a line's texts anew.
    void measure(AListLine& line);
    [[nodiscard]] int nameWidth() const { return names.longest(); }
    [[nodiscard]] int valueWidth() const { return values.longest(); }

private:
    class Lengths {
    public:
        void add(int length) { ++counts[length]; }
        void remove(int length);
        [[nodiscard]] int longest() const { return counts.empty() ? 0 : counts.rbegin()->first; }

    private:
        std::map<int, int> counts;
    };

    void count(AListLine& line);
    void uncount(const AListLine& line);
    void renumberAround(int index, int growth);

    std::deque<std::shared_ptr<AListLine>> lines;
    long firstPosition = 0;
    Lengths names;
    Lengths values;
};

} // namespace zelsim
