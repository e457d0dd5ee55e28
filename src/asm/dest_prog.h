// Where the program goes. DestProg keeps the location counter and hands every assembled line to the media that are
// attached. In pass one there are none, and only the location counter moves.
#pragma once

#include "asm/errors.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zelsim {

struct AssembledLine {
    /// The address of one of the bytes; the line may run from $FFFF on into $0000.
    [[nodiscard]] std::uint16_t addressOf(std::size_t index) const { return address + index; }

    std::string_view text;
    std::uint16_t address = 0;
    std::span<const std::uint8_t> bytes;
    std::span<const AssErrorRecord> errors;
    bool isInstruction = false;
    bool isIncluded = false;
};

class StoreMedium {
public:
    virtual ~StoreMedium() = default;
    virtual void store(const AssembledLine& line) = 0;
};

struct DestProg {
    void store(const AssembledLine& line) {
        for (StoreMedium* medium : media)
            medium->store(line);
        locationCounter += line.bytes.size();
    }

    std::uint16_t locationCounter = 0;
    std::vector<StoreMedium*> media;
};

} // namespace zelsim
