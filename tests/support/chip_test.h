#pragma once

#include "chip/chip.h"
#include "chip/register_bits.h"
#include "chip/timer.h"
#include "core/watcher.h"
#include "cpu/kern.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

namespace zelsim {

using Bytes = std::vector<std::uint8_t>;

/// Every level that a signal is written, with the cycle count at that moment.
class Trace {
public:
    using Change = std::pair<std::uint32_t, bool>;

    explicit Trace(Bit& signal)
        : watcher(&signal, [this, &signal] { changes.emplace_back(eClock.cycles.get(), signal.get()); }) {}

    std::vector<Change> changes;

private:
    Watcher<Bit> watcher;
};

/// A fresh chip with the PC at the start of ROM and SP at the top of RAM.
class ChipTest : public testing::Test {
protected:
    static constexpr std::uint16_t origin = 0xC000;

    ChipTest() {
        theKern->regPC.set(origin);
        theKern->regSP.set(0x00FF);
    }

    static void place(std::uint16_t address, const Bytes& bytes) {
        for (const std::uint8_t byte : bytes)
            theMemory->cell(address++).set(byte);
    }

    /// One pass of the run loop each.
    static void step(int passes = 1) {
        while (passes-- > 0)
            if (!theKern->handleInterrupts())
                theKern->step();
    }

    /// Places one instruction at the PC and executes it.
    static void execute(const Bytes& instruction) {
        place(theKern->pc.get(), instruction);
        theKern->step();
    }

    // A store and a load as the CPU makes them, but in no time.
    static void store(std::uint16_t address, std::uint8_t byte) { theMemory->write(address, byte); }
    static std::uint8_t load(std::uint16_t address) { return theMemory->read(address); }

    static Bit& bit(reg::Field field) { return theMemory->registers[field]; }
    static std::uint32_t now() { return eClock.cycles.get(); }

    /// Lets cycles pass until the signal reads 1 and answers how many that took; 0 when it does not happen.
    static std::uint32_t cyclesUntil(const Bit& signal, std::uint32_t limit = 1'100'000) {
        for (std::uint32_t count = 1; count <= limit; ++count) {
            eClock.tick(1);
            if (signal.get())
                return count;
        }
        return 0;
    }

    ScriptedFrontend user;
    Chip chip;
};

} // namespace zelsim
