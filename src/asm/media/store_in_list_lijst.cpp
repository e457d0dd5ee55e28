/*
 * Passes each assembled line on to the receiver as it comes: first its rows, then its errors.
 * Along the way it remembers the address of the first instruction, which finish needs for the PC.
 * Lines without bytes become comment rows, whatever their text is.
 */
#include "asm/media/store_in_list_lijst.h"

#include "core/numbers.h"
#include "cpu/kern.h"

#include <algorithm>

namespace zelsim {

namespace {

constexpr std::size_t bytesPerRow = 5; // The longest instruction fits.

} // namespace

void StoreInListLijst::store(const AssembledLine& line) {
    if (line.isInstruction && !firstInstruction)
        firstInstruction = line.address;
    if (line.bytes.empty())
        receiver.addLine({ListingLine::Kind::Comment, "", std::string(line.text)});
    else
        addRows(line);
    for (const AssErrorRecord& error : line.errors)
        receiver.addError(error);
}

// The address stands on the first row and the source text on the last.
void StoreInListLijst::addRows(const AssembledLine& line) {
    const auto kind = line.isInstruction ? ListingLine::Kind::Instruction : ListingLine::Kind::Data;
    for (std::size_t first = 0; first < line.bytes.size(); first += bytesPerRow) {
        // Twelve bytes give rows that start at 0, 5 and 10 and hold 5, 5 and 2 bytes.
        const auto bytes = line.bytes.subspan(first, std::min(bytesPerRow, line.bytes.size() - first));
        std::string name = first == 0 ? addressText(line.address) : "     ";
        for (const std::uint8_t byte : bytes)
            name += ' ' + numberToString(byte, 8, Radix::Hexadecimal).substr(1);
        const bool isLast = first + bytes.size() == line.bytes.size();
        receiver.addLine({kind, isLast ? name : name + ' ', std::string(isLast ? line.text : "...."),
                          line.addressOf(first), bytes.size()});
    }
}

void StoreInListLijst::finish() {
    receiver.finish();
    // A source without instructions, such as one with data alone, leaves the PC as it was.
    if (!lastAssemblyFailed && firstInstruction)
        theKern->regPC.set(*firstInstruction);
}

} // namespace zelsim
