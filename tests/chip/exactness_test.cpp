// The clock passes quiet cycles in bulk while nobody watches. These tests show that nobody could tell.
#include "support/chip_test.h"

#include <deque>
#include <random>

namespace zelsim {
namespace {

/// Everything that can be seen of a run.
struct Record {
    std::vector<std::vector<Trace::Change>> signals;
    std::vector<std::uint32_t> states;
    bool operator==(const Record&) const = default;
};

// Runs the same random program with and without observers on the clock and its cycle counter, and
// compares the two Records. The program and the pin changes come from one generator with a fixed
// seed, so the observers are all that differs between the two runs.
class Exactness : public ChipTest {
protected:
    /// A loop that keeps writing and reading the registers of every peripheral, with a handler for every interrupt.
    static void placeProgram(std::minstd_rand& random) {
        Bytes code;
        for (int i = 0; i < 300; ++i) {
            const auto byte = [&] { return std::uint8_t(random() >> 8); };
            // Stores reach 0x1000 to 0x1039, so INIT at 0x103D stays untouched and the register
            // block does not move.
            const std::uint8_t target = byte() % 0x3A;
            const std::uint8_t value = 0x1000 + target == reg::BAUD ? byte() & 0x11 : byte();
            // LDAA #value, STAA register, ADDB register, STAB memory, LDAA #delay, DECA, BNE
            code.insert(code.end(),
                        {0x86, value, 0xB7, 0x10, target, 0xFB, 0x10, std::uint8_t(byte() % 0x35), 0xD7,
                         std::uint8_t(byte() % 0x80), 0x86, std::uint8_t(1 + byte() % 60), 0x4A, 0x26, 0xFD});
            if (i % 8 == 0)
                code.insert(code.end(), {0x02, 0x0E}); // IDIV, CLI
        }
        // Closes the loop, provided that origin is 0xC000. The blocks, the 38 extra pairs and this
        // jump take 4579 bytes and end at 0xD1E2, well before the handler.
        code.insert(code.end(), {0x7E, 0xC0, 0x00});
        place(origin, code);
        place(0xF000, {0xFC, 0x10, 0x0E, 0xDD, 0x80, 0x30, 0x1C, 0x00, 0x10, 0x3B}); // Notes TCNT, returns masked.
        for (unsigned vector = 0xFFD6; vector < 0xFFF4; vector += 2)
            theMemory->setWord(vector, 0xF000);
    }

    static void disturbPins(std::minstd_rand& random) {
        const std::array<Bit*, 6> inputs{&pinPA0, &pinPA1, &pinPA2, &pinPA7, &pinSTRA, &pinPC3};
        inputs[random() % inputs.size()]->set(random() % 2);
        portEPins[random() % 8]->set(random() % 5000);
    }

    static Record run(unsigned seed, bool watched) {
        initChip();
        theKern->regPC.set(origin);
        theKern->regSP.set(0x00FF);
        std::minstd_rand random(seed);
        placeProgram(random);

        // With a null pointer a Watcher observes nothing until it is told to.
        const Watcher<Bit> clock(watched ? &eClock : nullptr, [] {});
        const Watcher<Long> counter(watched ? &eClock.cycles : nullptr, [] {});
        const Watcher<Bit> wire(&pinPD1, [] { pinPD0.set(pinPD1.get()); });
        // A deque leaves its elements in place as it grows, where a vector would have to move
        // them.
        std::deque<Trace> traces;
        for (Bit* pin : std::initializer_list<Bit*>{&pinPA3, &pinPA4, &pinPA5, &pinPA6, &pinPA7, &pinPB0, &pinPC0,
                                                    &pinPD1, &pinSTRB})
            traces.emplace_back(*pin);
        for (const reg::Address flags : {reg::TFLG1, reg::TFLG2, reg::SCSR, reg::ADCTL})
            for (Bit& flag : theMemory->registers[flags].bits)
                traces.emplace_back(flag);

        Record record;
        while (now() < 200'000) {
            step(50);
            disturbPins(random);
            record.states.insert(record.states.end(), {now(), theKern->pc.get(), theKern->regD.get(),
                                                       theKern->regX.get(), theAlu.ccr, theMemory->getWord(reg::TCNT)});
        }
        for (unsigned address = 0; address <= reg::CONFIG; ++address)
            record.states.push_back(theMemory->cell(address).get());
        for (const Trace& trace : traces)
            record.signals.push_back(trace.changes);
        return record;
    }
};

TEST_F(Exactness, AWatchedRunIsTheSameAsAnUnwatchedOne) {
    for (unsigned seed = 1; seed <= 5; ++seed)
        EXPECT_TRUE(run(seed, false) == run(seed, true)) << "seed " << seed;
}

TEST_F(Exactness, AnObserverThatAttachesInsideAnInstructionMissesNothing) {
    int edges = 0, counts = 0, steps = 0;
    Watcher<Bit> clock(nullptr, [&] { ++edges; });
    Watcher<Long> counter(nullptr, [&] { ++counts; });
    Watcher<Byte> tcnt(nullptr, [&] { ++steps; });
    Bit alarm;
    // The first alarm attaches to TCNT with 41 - 11 = 30 steps to go, and attaching again at 31
    // must neither lose nor double one. At 31 one edge and one count of the current cycle are
    // still to come, then ten whole cycles: 1 + 20 edges and 1 + 10 counts.
    const Watcher<Bit> attacher(&alarm, [&] {
        tcnt.observe(&theMemory->cell(reg::TCNT + 1));
        if (now() < 20)
            return;
        clock.observe(&eClock);
        counter.observe(&eClock.cycles);
    });
    theTimer->insert(std::make_unique<timerevent>(11, &alarm));
    theTimer->insert(std::make_unique<timerevent>(31, &alarm));
    execute({0x02}); // IDIV takes 41 cycles.
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(edges, 21);
    EXPECT_EQ(counts, 11);
}

} // namespace
} // namespace zelsim
