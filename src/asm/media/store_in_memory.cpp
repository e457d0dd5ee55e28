/*
 * Sets the memory cells byte by byte while the lines come in, and keeps the first refused address
 * of all lines, so that one warning at the end is enough.
 */
#include "asm/media/store_in_memory.h"

#include "core/frontend.h"
#include "core/numbers.h"
#include "cpu/memory.h"

namespace zelsim {

void StoreInMemory::store(const AssembledLine& line) {
    std::uint16_t address = line.address;
    for (const std::uint8_t byte : line.bytes) {
        if (theMemory->isRAMOrROM(address))
            theMemory->cell(address).set(byte);
        else if (!refusedAddress)
            refusedAddress = address;
        // The address has 16 bits, so 0xFFFF is followed by 0.
        ++address;
    }
}

void StoreInMemory::reportRefusal() const {
    if (!refusedAddress)
        return;
    showWarning(loadString(Text::SimulatorMessage),
                loadString(Text::WriteToAddress) + addressText(*refusedAddress) + loadString(Text::NoMemoryMapped));
}

} // namespace zelsim
