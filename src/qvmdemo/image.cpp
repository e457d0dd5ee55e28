#include "qvmdemo/image.h"

#include <algorithm>

namespace zelsim::qvm {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr unsigned magicNumber = 0xF1E0;
constexpr int machineVersion = 0;

/// Where the header's fields lie. A table is a 16-bit count followed by a 32-bit offset.
namespace field {
constexpr std::size_t size = 0;
constexpr std::size_t magic = 4;
constexpr std::size_t fileVersion = 6;
constexpr std::size_t requiredVersion = 7;
constexpr std::size_t recordSize = 10;
constexpr std::size_t codeOffset = 12;
constexpr std::size_t dataOffset = 16;
constexpr std::size_t heapStart = 20;
constexpr std::size_t stackTop = 24;
constexpr std::size_t mainEntry = 28;
constexpr std::size_t publicTable = 32;
constexpr std::size_t nativeTable = 38;
constexpr std::size_t libraryTable = 44;
} // namespace field

void expect(bool condition) { require(condition, QvmError::InvalidFormat); }

unsigned wordAt(Bytes file, std::size_t offset) { return file[offset] | file[offset + 1] << 8; }
UCell cellAt(Bytes file, std::size_t offset) { return readCell(&file[offset]); }

Header readHeader(Bytes file) {
    expect(file.size() >= headerSize);
    expect(wordAt(file, field::magic) == magicNumber && wordAt(file, field::recordSize) == recordSize);
    const UCell blockSize = cellAt(file, field::stackTop);
    const Header header{
        .fileVersion = static_cast<std::int8_t>(file[field::fileVersion]),
        .requiredVersion = static_cast<std::int8_t>(file[field::requiredVersion]),
        .codeOffset = cellAt(file, field::codeOffset),
        .dataOffset = cellAt(file, field::dataOffset),
        .heapStart = cellAt(file, field::heapStart),
        .stackTop = blockSize - cellSize,
        .mainEntry = cellAt(file, field::mainEntry),
    };
    require(header.requiredVersion <= machineVersion, QvmError::NewerVersion);
    expect(blockSize >= headerSize && blockSize <= largestImage);
    expect(header.codeOffset <= header.dataOffset && header.dataOffset <= header.heapStart &&
           header.heapStart <= header.stackTop);
    return header;
}

Definition readDefinition(Bytes record) {
    const Bytes name = record.subspan(cellSize);
    const auto end = std::find(name.begin(), name.end(), 0);
    expect(end != name.end());
    return {cellAt(record, 0), {name.begin(), end}};
}

std::vector<Definition> readTable(Bytes file, std::size_t table) {
    std::vector<Definition> definitions;
    std::size_t offset = cellAt(file, table + 2);
    for (unsigned left = wordAt(file, table); left > 0; --left, offset += recordSize) {
        expect(offset + recordSize <= file.size());
        definitions.push_back(readDefinition(file.subspan(offset, recordSize)));
    }
    return definitions;
}

} // namespace

Image::Image(Bytes file) : header(readHeader(file)), bytes(header.stackTop + cellSize) {
    const unsigned size = wordAt(file, field::size); // the field's upper half does not count
    expect(size >= headerSize && size <= file.size() && size <= bytes.size());
    file = file.first(size);
    publics = readTable(file, field::publicTable);
    natives = readTable(file, field::nativeTable);
    libraries = readTable(file, field::libraryTable);

    std::copy(file.begin(), file.end(), bytes.begin());
    writeCell(&bytes[field::stackTop], header.stackTop);
    writeCell(&bytes[header.stackTop], 0);
}

} // namespace zelsim::qvm
