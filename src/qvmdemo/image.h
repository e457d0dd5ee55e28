// A compiled script in memory: one block with the header, the three tables of definitions, the code, the data, the
// heap (growing up) and the stack (growing down from the end). A script can overwrite any of it, so the header and the
// tables are checked and copied out once, and the machine trusts only those copies.
#pragma once

#include "qvmdemo/types.h"

#include <span>
#include <string>
#include <vector>

namespace zelsim::qvm {

constexpr UCell headerSize = 50;
constexpr UCell nameRoom = 17;
constexpr UCell recordSize = cellSize + nameRoom;
constexpr UCell largestImage = 0x7FFF;

/// The offsets count from the start of the image.
struct Header {
    std::int8_t fileVersion;
    std::int8_t requiredVersion;
    UCell codeOffset;
    UCell dataOffset;
    UCell heapStart;
    /// Where the stack begins: the image's last cell, a zero that ends any string left open on the stack.
    UCell stackTop;
    UCell mainEntry;
};

struct Definition {
    /// The code address of a public function, or the index of a native function's library.
    UCell value;
    std::string name;
};

class Image {
public:
    /// Throws a Fault when the bytes are no script that this machine can run.
    explicit Image(std::span<const std::uint8_t> file);

    Header header{};
    std::vector<Definition> publics;
    std::vector<Definition> natives;
    std::vector<Definition> libraries;

    [[nodiscard]] std::span<const std::uint8_t> code() const {
        return {bytes.data() + header.codeOffset, bytes.data() + header.dataOffset};
    }

    /// The `count` bytes at a data address; a Fault unless all are in the image. Negative addresses reach the code.
    std::uint8_t* data(UCell address, UCell count) {
        const UCell offset = header.dataOffset + address;
        require(std::size_t{offset} + count <= bytes.size(), QvmError::MemoryAccess);
        return bytes.data() + offset;
    }

    UCell load(UCell address) { return readCell(data(address, cellSize)); }
    void store(UCell address, UCell value) { writeCell(data(address, cellSize), value); }

private:
    std::vector<std::uint8_t> bytes;
};

} // namespace zelsim::qvm
