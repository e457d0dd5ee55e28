/*
 * Gathers bytes in an open record, which is written when the next byte does not follow on, when it
 * is full or at the end. Call finish once, after the last store, because it moves the text out.
 */
#include "asm/media/store_as_s19.h"

#include "core/numbers.h"

namespace zelsim {

namespace {

constexpr std::size_t bytesPerRecord = 16;

} // namespace

void StoreAsS19::store(const AssembledLine& line) {
    if (!line.bytes.empty() && line.address != static_cast<std::uint16_t>(recordAddress + data.size())) {
        writePendingData();
        recordAddress = line.address;
    }
    for (const std::uint8_t byte : line.bytes) {
        data.push_back(byte);
        if (data.size() == bytesPerRecord)
            writePendingData();
    }
}

std::string StoreAsS19::finish() {
    writePendingData();
    // The data is empty by now, so this record counts 3 bytes: S9030000FC.
    writeRecord("S9", 0);
    return std::move(file);
}

void StoreAsS19::writePendingData() {
    if (data.empty())
        return;
    writeRecord("S1", recordAddress);
    // Bytes that follow on directly then open the next record without a jump in store.
    recordAddress += data.size();
    data.clear();
}

void StoreAsS19::writeRecord(std::string_view type, std::uint16_t address) {
    std::uint8_t sum = 0;
    const auto write = [&](std::uint8_t byte) {
        file += hexDigits(byte, 2);
        sum += byte;
    };
    file += type;
    write(data.size() + 3); // The address and the checksum count too.
    write(address >> 8);
    write(address & 0xFF);
    for (const std::uint8_t byte : data)
        write(byte);
    write(~sum);
    file += "\r\n";
}

} // namespace zelsim
