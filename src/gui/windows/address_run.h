// The lines of a memory list or a dump: one for every `step` addresses from a first one on, never past $FFFF.
#pragma once

#include "gui/list/list_window.h"

#include <cstdint>

namespace zelsim {

class AddressRun {
public:
    using LineMaker = std::unique_ptr<AListLine> (*)(std::uint16_t address);

    /// The step is a power of two; a line starts at a multiple of it.
    AddressRun(AListWindow& window, int step, LineMaker makeLine) : window(window), step(step), makeLine(makeLine) {}

    /// Replaces the window's lines by `count` new ones, or as many as memory has.
    void restart(std::uint16_t address, int count);
    /// The line after the last; null at the end of memory.
    [[nodiscard]] std::unique_ptr<AListLine> nextLine() const;
    /// Adds the line before the first.
    void prepend();

    [[nodiscard]] int first() const { return firstAddress; }
    /// The address after the last line's.
    [[nodiscard]] int end() const { return firstAddress + window.numberOfLines() * step; }
    /// Null when no line has been made for the address.
    [[nodiscard]] AListLine* lineOf(std::uint16_t address) const;

    /// Asks for an address; selects its line if there is one, else restarts there.
    void search();

private:
    AListWindow& window;
    const int step;
    const LineMaker makeLine;
    int firstAddress = 0;
};

} // namespace zelsim
