/*
 * Tests the event list by itself first, then the timer that runs on it, and last the choice of an
 * interrupt vector. The timer tests set up registers, advance the clock and compare flags, pins
 * and counts with cycle numbers worked out by hand. The interrupt tests raise flags and masks
 * directly and ask which vector would be taken, without running a handler.
 */
#include "chip/interupt.h"
#include "support/chip_test.h"

namespace zelsim {
namespace {

using namespace reg;
using testing::ElementsAre;
using Change = Trace::Change;

TEST(EventList, FiresInOrderOfDueCycleAndThenOfInsertion) {
    timerlist list;
    std::string fired;
    Bit a, b, c;
    timerevent* periodic = list.insert(std::make_unique<timercircle>(2, &a));
    list.insert(std::make_unique<timercircle>(4, &b));
    list.insert(std::make_unique<timerevent>(0, &c));
    // A low signal appends zero characters, so just the rising edges are noted.
    const auto note = [&](const Bit& signal, char name) { fired.append(signal.get(), name); };
    const Watcher<Bit> onA(&a, [&] { note(a, 'a'); });
    const Watcher<Bit> onC(&c, [&] { note(c, 'c'); });
    const Watcher<Bit> onB(&b, [&] { note(b, 'b'); });
    // Cancels the periodic event while it is being fired. That happens in the sixth cycle, when
    // the text has first grown beyond 8 characters.
    const Watcher<Bit> canceller(&a, [&] {
        if (a.get() && fired.size() > 8)
            list.remove(periodic);
    });
    for (int cycle = 0; cycle < 12; ++cycle) {
        list.tick();
        fired += '.';
    }
    // In the fourth cycle b comes before a: b was entered for it at the start, while a was entered
    // again only when it fired in the second. One event is left at the end, that of b.
    EXPECT_EQ(fired, "c.a..ba..a..b....b.");
    EXPECT_EQ(list.pendingEvents(), 1U);
}

using Timer = ChipTest;

TEST_F(Timer, OverflowsAfterAFullTurnOfThePrescaledCounter) {
    for (const auto& [select, divisor] : {std::pair{0, 1U}, {1, 4U}, {2, 8U}, {3, 16U}}) {
        resetChip();
        store(TMSK2, select);
        // Stops one cycle short of count 1000. That cycle and the remaining 65536 - 1000 = 64536
        // counts lead to the overflow.
        eClock.tick(1000 * divisor - 1);
        EXPECT_EQ(theMemory->readWord(TCNT), 999);
        EXPECT_EQ(cyclesUntil(bit(TOF)), 64536 * divisor + 1);
    }
}

TEST_F(Timer, FollowsARateBitThatIsWrittenByItself) {
    // Sets just the upper rate bit, which selects division by 8: 80 / 8 = 10.
    bit({TMSK2, 1}).set(true);
    eClock.tick(80);
    EXPECT_EQ(theMemory->getWord(TCNT), 10);
}

TEST_F(Timer, AnInstructionReadsTheCountOfItsBeginning) {
    execute({0x01});
    execute({0xFC, 0x10, 0x0E}); // LDD TCNT
    execute({0xFD, 0x10, 0x0E}); // STD TCNT, which is ignored
    // NOP takes 2 cycles, so LDD starts at count 2 and must load that, although its bus read comes
    // later. The total 2 + 5 + 5 = 12 shows that STD changed nothing.
    EXPECT_EQ(theKern->regD.get(), 2);
    EXPECT_EQ(theMemory->getWord(TCNT), 12);
}

TEST_F(Timer, EachOutputCompareSetsItsFlagAndMovesItsPin) {
    // Channels 1 to 4 stand for TOC2 to TOC5, with pins PA6 down to PA3. The flag has the same bit
    // number as the pin.
    for (unsigned channel = 1; channel < 5; ++channel) {
        resetChip();
        const Trace pin(*portAPins[7 - channel]);
        store(TCTL1, 0x40 >> 2 * (channel - 1)); // toggle
        theMemory->writeWord(TOC1 + 2 * channel, 100);
        EXPECT_EQ(cyclesUntil(bit({TFLG1, 7 - channel})), 100U);
        eClock.tick(65536);
        // A change during the hundredth cycle carries the time 99, as the counter has not moved on
        // yet. The next match comes a full turn later, at 99 + 65536.
        EXPECT_THAT(pin.changes, ElementsAre(Change{99, true}, Change{65635, false}));
    }
}

TEST_F(Timer, ACompareBehindOrAtTheCountWaitsForTheWrap) {
    store(TMSK2, 1);
    theMemory->setWord(TCNT, 0xFFF0);
    theMemory->writeWord(TOC3, 0x0010);
    theMemory->writeWord(TOC2, 0xFFF0);
    // From 0xFFF0 to 0x0010 there are 32 counts of 4 cycles. A compare value equal to the present
    // count does not match now but after a full turn, of which 128 cycles have passed by then.
    EXPECT_EQ(cyclesUntil(bit({TFLG1, 5})), 128U);
    EXPECT_EQ(cyclesUntil(bit({TFLG1, 6})), 4 * 65536U - 128);
}

TEST_F(Timer, CompareOneAndForcedComparesTakePinsFromPortA) {
    store(PACTL, 0x80);
    store(OC1M, 0x90);
    store(OC1D, 0x90);
    store(TCTL1, 0xC0);
    store(PORTA, 0xFF);
    // PA5 and PA3 show the latch. PA7 and PA4 belong to compare 1 and PA6 to compare 2, and all
    // three are low until a compare; PA0 to PA2 are inputs.
    EXPECT_EQ(load(PORTA), 0x28);
    store(CFORC, 0xC0);
    // Forcing moves the pins but raises no flag.
    EXPECT_EQ(load(PORTA), 0xF8);
    EXPECT_EQ(load(TFLG1), 0x00);

    store(OC1D, 0x00);
    theMemory->writeWord(TOC1, 10);
    eClock.tick(10);
    // The real compare 1 now drives PA7 and PA4 low. Clearing its mask afterwards gives both pins
    // back to the latch, which still holds 0xFF.
    EXPECT_EQ(load(PORTA), 0x68);
    store(OC1M, 0x00);
    EXPECT_EQ(load(PORTA), 0xF8);
}

TEST_F(Timer, AForceFromOutsideActsAtOnceAndLeavesNothingForALaterWrite) {
    // At this moment the mask selects no pin, so the force has no effect. It must not be
    // remembered and carried out by the stores to OC1M and OC1D.
    theMemory->cell(CFORC).set(0x80);
    store(OC1M, 0x10);
    store(OC1D, 0x10);
    EXPECT_FALSE(pinPA4.get());
    EXPECT_EQ(theMemory->cell(CFORC).get(), 0x00);

    theMemory->cell(CFORC).set(0x80);
    EXPECT_TRUE(pinPA4.get());
}

TEST_F(Timer, InputCapturesLatchTheCountOnTheirSelectedEdges) {
    // From left to right: capture 1 on rising edges, capture 2 on falling ones, capture 3 on both.
    // Capture 3 therefore fires twice and keeps the later count, 600.
    store(TCTL2, 0b01'10'11);
    for (const bool level : {true, false}) {
        eClock.tick(300);
        for (Bit* pin : {&pinPA0, &pinPA1, &pinPA2})
            pin->set(level);
        EXPECT_EQ(load(TFLG1), level ? 0b101 : 0b011);
        store(TFLG1, 0xFF);
    }
    EXPECT_EQ(theMemory->readWord(TIC1), 300);
    EXPECT_EQ(theMemory->readWord(TIC2), 600);
    EXPECT_EQ(theMemory->readWord(TIC3), 600);
}

TEST_F(Timer, TheRealTimeInterruptFollowsItsRateAndStandsStillInReset) {
    // Going from slow to fast, each change of rate falls on a multiple of the next period (65536,
    // 98304, 114688), so a whole period is measured each time.
    for (const unsigned rate : {3, 2, 1, 0}) {
        store(PACTL, rate);
        store(TFLG2, 0x40);
        EXPECT_EQ(cyclesUntil(bit(RTIF)), 8192U << rate);
    }
    pinRESET.set(false);
    EXPECT_EQ(cyclesUntil(bit(RTIF), 20'000), 0U);
    EXPECT_EQ(theMemory->getWord(TCNT), 0);
}

TEST_F(Timer, ThePulseAccumulatorCountsEdgesOrGatedTime) {
    store(PACNT, 0xFF);
    store(PACTL, 0x40);
    pinPA7.set(true);
    // With this setting the rising edge does not count. The falling one takes the counter from
    // 0xFF to 0 and raises both the edge and the overflow flag.
    EXPECT_EQ(load(TFLG2), 0x00);
    pinPA7.set(false);
    EXPECT_EQ(load(PACNT), 0);
    EXPECT_EQ(load(TFLG2), 0x30);

    store(PACTL, 0x60);
    // In gated mode time counts while PA7 is high, one step per 64 cycles, so these 640 cycles add
    // nothing.
    eClock.tick(640);
    pinPA7.set(true);
    eClock.tick(64 * 5 - 1);
    EXPECT_EQ(load(PACNT), 4);
    eClock.tick(1);
    pinPA7.set(false);
    EXPECT_EQ(load(PACNT), 5);
}

using Interrupts = ChipTest;

TEST_F(Interrupts, HprioPromotesOneSourceAboveTheFixedOrder) {
    for (const Address enables : {TMSK1, TMSK2, SPCR, SCCR2})
        store(enables, 0xF0);
    store(TMSK1, 0xFF);
    // The flags are set in the cells directly, because a store of ones to a timer flag register
    // clears them.
    for (const Address flags : {TFLG1, TFLG2, SPSR})
        theMemory->cell(flags).set(0xFF);
    pinIRQ.set(false);

    // Indexed by the code in HPRIO. Code 5 selects no source of its own and leaves IRQ in front.
    // Code 4 finds a serial request because TC is set and TCIE is on.
    const int byCode[] = {0xDE, 0xDC, 0xDA, 0xD8, 0xD6, 0xF2, 0xF2, 0xF0,
                          0xEE, 0xEC, 0xEA, 0xE8, 0xE6, 0xE4, 0xE2, 0xE0};
    for (unsigned code = 0; code < 16; ++code) {
        store(HPRIO, code);
        EXPECT_EQ(theInterupt->vector(), 0xFF00 + byCode[code]);
    }

    store(HPRIO, 5);
    pinIRQ.set(true);
    const Field IC1I{TMSK1, 2}, IC2I{TMSK1, 1}, IC3I{TMSK1, 0};
    const Field OC1I{TMSK1, 7}, OC2I{TMSK1, 6}, OC3I{TMSK1, 5}, OC4I{TMSK1, 4}, OC5I{TMSK1, 3};
    int vector = 0xFFF0;
    // Every source is pending. Taking away the mask of the foremost one must uncover the next,
    // whose vector lies 2 lower, from 0xFFF0 down to 0xFFD6.
    for (const Field enable : {RTII, IC1I, IC2I, IC3I, OC1I, OC2I, OC3I, OC4I, OC5I, TOI, PAOVI, PAII, SPIE, TCIE}) {
        ASSERT_TRUE(theInterupt->anyPending);
        EXPECT_EQ(theInterupt->vector(), vector);
        bit(enable).set(false);
        vector -= 2;
    }
    EXPECT_FALSE(theInterupt->anyPending); // TDRE and TIE ask nothing without TE.
}

TEST_F(Interrupts, ASerialRequestNeedsItsFlagItsMaskAndItsHalfOfTheInterface) {
    struct Case {
        Field flag, mask, half;
    };
    for (const auto& [flag, mask, half] : {Case{RDRF, RIE, RE}, {OR, RIE, RE}, {IDLE, ILIE, RE}, {TDRE, TIE, TE}}) {
        resetChip();
        bit(flag).set(true);
        bit(mask).set(true);
        // Flag and mask are not enough while the receiver or transmitter they belong to is off.
        EXPECT_FALSE(theInterupt->anyPending) << flag.bit;
        bit(half).set(true);
        EXPECT_EQ(theInterupt->vector(), 0xFFD6) << flag.bit;
        bit(flag).set(false);
        EXPECT_FALSE(theInterupt->anyPending) << flag.bit;
    }
}

TEST_F(Interrupts, StrobeASharesTheRequestOfTheIrqPin) {
    store(PIOC, 0x43);
    pinIRQ.set(false);
    pinSTRA.set(true);
    // The pin asks for nothing any more, so the request that is left comes from STAF. Reading PIOC
    // and then PORTCL takes it away.
    pinIRQ.set(true);
    EXPECT_TRUE(theInterupt->anyPending);
    load(PIOC);
    load(PORTCL);
    EXPECT_FALSE(theInterupt->anyPending);
}

} // namespace
} // namespace zelsim
