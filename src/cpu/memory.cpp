/*
 * Builds and resizes the table that gives every address its cell, and resets the registers. The
 * constructor points all addresses at the unused cell, lays the display ports, registers and
 * default pages over it, attaches the peripherals and resets the chip. After that the map changes
 * by whole pages, and a falling RESET reaches `update`.
 */
#include "cpu/memory.h"

#include "cpu/clock.h"
#include "cpu/signals.h"

#include <algorithm>

namespace zelsim {

namespace {
// With these limits no page ever covers the register block or the display's ports.
constexpr int maxRAMPages = 16;
// 16 RAM pages end at $0FFF and 192 ROM pages begin at $4000.
constexpr int maxROMPages = 192;
} // namespace

void resetChip() {
    pinRESET.set(false);
    pinRESET.set(true);
}

Memory::Memory(const std::function<void(const RegisterBlock&)>& attachPeripherals) : resetInput(&pinRESET, this) {
    pinIRQ.set(true);
    pinXIRQ.set(true);
    // RESET must be high here, or the pull in `resetChip` would give no falling edge.
    pinRESET.set(true);
    portCLatchEnable.set(true);
    pinVRH.set(5000);

    cells.fill(&unusedCell);
    cells[displayControlAddress] = &displayControlCell;
    cells[displayDataAddress] = &displayDataCell;
    for (unsigned address = RegisterBlock::first; RegisterBlock::contains(address); ++address)
        cells[address] = &registers[address];
    setRAMPages(defaultRAMPages);
    setROMPages(defaultROMPages);

    attachPeripherals(registers);
    registers.powerOn();
    resetChip();
}

std::uint16_t Memory::getWord(std::uint16_t address) const {
    return cell(address).get() << 8 | cell(address + 1).get();
}

void Memory::setWord(std::uint16_t address, std::uint16_t word) {
    cell(address + 1).set(word & 0xFF);
    cell(address).set(word >> 8);
}

template <class Cell>
void Memory::mapPage(int page, bool present) {
    // A page already in the wanted state is left alone, so a change of the count does not wipe it.
    if (present == (pages[page] != nullptr))
        return;
    const auto fresh = present ? std::make_shared<std::array<Cell, pageSize>>() : nullptr;
    for (int i = 0; i < pageSize; ++i)
        cells[page * pageSize + i] = fresh ? static_cast<Memif*>(&(*fresh)[i]) : &unusedCell;
    // The old cells are released only here, when no address points to them any more.
    pages[page] = fresh;
}

void Memory::setRAMPages(int count) {
    ramPages = std::clamp(count, 1, maxRAMPages);
    for (int i = 0; i < maxRAMPages; ++i)
        mapPage<MemRAM>(i, i < ramPages);
}

void Memory::setROMPages(int count) {
    romPages = std::clamp(count, 1, maxROMPages);
    for (int i = 0; i < maxROMPages; ++i)
        mapPage<MemROM>(pageCount - 1 - i, i < romPages);
}

// The peripherals attached to RESET later and so have been told already; they ignore these writes while it is low.
void Memory::update(Input* /*input*/) {
    eClock.cycles.set(0);
    registers.reset();
}

} // namespace zelsim
