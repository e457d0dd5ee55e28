// The listing of a file assembly, as the list window receives it: `begin`, the lines in order with each error under its
// line, and `finish`. After a fatal error `finish` does not come, and perhaps not even `begin`.
// The base class is a receiver that shows nothing.
#pragma once

#include "asm/errors.h"

#include <cstdint>
#include <string>

namespace zelsim {

struct ListingLine {
    enum class Kind { Comment, Instruction, Data };

    Kind kind = Kind::Comment; // Any line without bytes is a comment.
    std::string name;          // The left column, such as "$c000 86 01".
    std::string text;
    // The bytes that the source line has stored. Data that takes several rows is divided over them.
    std::uint16_t address = 0;
    std::size_t size = 0;
};

class ListingReceiver {
public:
    virtual ~ListingReceiver() = default;

    /// Comes before the first byte goes to memory, so that the previous listing can stop watching its code.
    virtual void begin(const std::string& /*title*/) {}
    /// The line's bytes are in memory by now.
    virtual void addLine(const ListingLine& /*line*/) {}
    virtual void addError(const AssErrorRecord& /*error*/) {}
    /// `lastAssemblyFailed` is up to date. Unless it is set, the assembler next places the PC on the first instruction.
    virtual void finish() {}
};

/// The last file assembly had errors, or a fatal one.
inline constinit bool lastAssemblyFailed = false;

} // namespace zelsim
