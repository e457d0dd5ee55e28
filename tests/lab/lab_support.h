#pragma once

#include "core/watcher.h"
#include "cpu/clock.h"
#include "cpu/memory.h"
#include "lab/hardware/display.h"

#include <string>
#include <vector>

namespace zelsim {

inline constexpr std::uint16_t portBAddress = 0x1004;
inline constexpr std::uint16_t ddrCAddress = 0x1007;
inline constexpr std::uint16_t portDAddress = 0x1008;
inline constexpr std::uint16_t ddrDAddress = 0x1009;
inline constexpr std::uint16_t pactlAddress = 0x1026;

inline const std::string pinRefused = "This OUTPUT pin can only be changed from within a program.";

inline Byte& displayData() { return theMemory->cell(Memory::displayDataAddress); }
inline Byte& displayControl() { return theMemory->cell(Memory::displayControlAddress); }

/// The four lines without their trailing blanks, each ended by '|'.
inline std::string shownOn(const Display& display) {
    std::string shown;
    for (int row = 0; row < Display::rows; ++row)
        shown.append(display.line(row).substr(0, display.line(row).find_last_not_of(' ') + 1)).append("|");
    return shown;
}

/// Puts the levels, '0' and '1', on the line one after the other. Blanks are only for the reader.
inline void playOnLine(Bit& line, std::string_view levels, unsigned bitCycles) {
    for (const char level : levels) {
        if (level == ' ')
            continue;
        line.set(level == '1');
        eClock.tick(bitCycles);
    }
}

/// Every value that is stored in a word.
struct WordLog {
    explicit WordLog(Word& word) : watcher(&word, [this, &word] { words.push_back(word.get()); }) {}

    [[nodiscard]] std::string bytes() const { return {words.begin(), words.end()}; }

    std::vector<unsigned> words;
    Watcher<Word> watcher;
};

} // namespace zelsim
