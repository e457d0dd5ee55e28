// The assembler for one line at a time ("regel" is Dutch for line). It writes straight into the simulator's memory, and
// its labels are the simulator's labels.
#pragma once

#include "asm/labels.h"
#include "asm/media/store_in_memory.h"

namespace zelsim {

class RegelAssem {
public:
    RegelAssem() = default;
    RegelAssem(const RegelAssem&) = delete;
    /// Warns when a byte was meant for an address without RAM or ROM.
    ~RegelAssem() { memory.reportRefusal(); }

    void setLocationCounter(std::uint16_t location) { address = location; }
    /// After a line: the address behind its last byte.
    [[nodiscard]] std::uint16_t locationCounter() const { return address; }

    /// Answers the line's errors, which hold until the next line. A word in column 0 is a label.
    std::span<const AssErrorRecord> assembleLine(std::string_view line);

private:
    SimLabelTable labels;
    StoreInMemory memory;
    std::uint16_t address = 0;
    std::vector<AssErrorRecord> errors;
};

/// The instruction at `address` as text that assembles back to the very same bytes, which its disassembly does not
/// always do. It begins with the mnemonic, so a blank goes before it to make a source line.
std::string editableInstruction(std::uint16_t address);

} // namespace zelsim
