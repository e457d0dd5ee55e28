// The 64 KB address space: RAM pages from $0000 up, ROM pages from $FFFF down, the register block, the two ports of the
// IO box's display, and one shared unused cell behind every other address. Words are big-endian; a word is read high
// byte first and stored low byte first.
#pragma once

#include "core/inputs.h"
#include "cpu/register_block.h"

#include <functional>
#include <optional>
#include <string>

namespace zelsim {

class Memory final : private Component {
public:
    static constexpr std::uint16_t displayControlAddress = 0x2000;
    static constexpr std::uint16_t displayDataAddress = 0x3000;
    static constexpr int defaultRAMPages = 1;
    static constexpr int defaultROMPages = 64;

    /// Builds the map, lets the peripherals attach to the registers and ends with the chip's first reset.
    explicit Memory(const std::function<void(const RegisterBlock&)>& attachPeripherals);

    [[nodiscard]] Memif& cell(std::uint16_t address) const { return *cells[address]; }

    // The CPU's way in, with the side effects of the registers.
    std::uint8_t read(std::uint16_t address) {
        return RegisterBlock::contains(address) ? cell(address).read() : cell(address).stored();
    }
    void write(std::uint16_t address, std::uint8_t byte) { cell(address).write(byte); }
    std::uint16_t readWord(std::uint16_t address) {
        const unsigned high = read(address);
        return high << 8 | read(address + 1);
    }
    void writeWord(std::uint16_t address, std::uint16_t word) {
        write(address + 1, word & 0xFF);
        write(address, word >> 8);
    }

    // The way in from outside.
    [[nodiscard]] std::uint16_t getWord(std::uint16_t address) const;
    void setWord(std::uint16_t address, std::uint16_t word);

    /// The counts are clamped to 1..16 and 1..192. Pages that stay keep their contents.
    void setRAMPages(int count);
    void setROMPages(int count);
    [[nodiscard]] std::uint16_t lastRAMAddress() const { return ramPages * pageSize - 1; }
    [[nodiscard]] std::uint16_t firstROMAddress() const { return (pageCount - romPages) * pageSize; }
    [[nodiscard]] bool isRAMOrROM(std::uint16_t address) const { return pages[address / pageSize] != nullptr; }

    /// Answers nothing when the whole file loaded, else the text of the first error. What was stored before it stays.
    std::optional<std::string> loadS19(const std::string& fileName);

    const RegisterBlock registers;

private:
    static constexpr int pageSize = 256;
    static constexpr int pageCount = 256;

    template <class Cell>
    void mapPage(int page, bool present);
    void update(Input* input) override;

    Falling resetInput;
    int ramPages = 0;
    int romPages = 0;
    MemUNUSED unusedCell;
    MemRAM displayDataCell;
    MemRAM displayControlCell;
    std::array<std::shared_ptr<void>, pageCount> pages; // Each owns an array of RAM or of ROM cells.
    std::array<Memif*, pageCount * pageSize> cells{};
};

/// From initChip until exitChip.
inline constinit Memory* theMemory = nullptr;

/// Pulls RESET low and releases it.
void resetChip();

} // namespace zelsim
