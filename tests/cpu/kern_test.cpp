/*
 * Checks how the simulated CPU takes interrupts, waits, stops and handles special stores. Each
 * test places a few opcodes, moves pins or registers and steps, then compares PC, stack, flags and
 * clock. The fixture supplies the IRQ and XIRQ vectors, and their handlers hold just an RTI, so
 * one step in a handler returns from it. A final test runs random bytes to shake out crashes and
 * leftover timer events.
 */
#include "support/chip_test.h"

#include <random>

namespace zelsim {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t NOP = 0x01, CLI = 0x0E, PSHA = 0x36, RTI = 0x3B, WAI = 0x3E, STOP = 0xCF;

class Cpu : public ChipTest {
protected:
    static constexpr std::uint16_t irqHandler = 0xD000, xirqHandler = 0xD100;

    Cpu() {
        theMemory->setWord(0xFFF2, irqHandler);
        theMemory->setWord(0xFFF4, xirqHandler);
        place(irqHandler, {RTI});
        place(xirqHandler, {RTI});
    }

    static std::uint16_t pc() { return theKern->regPC.get(); }
    // Valid for a frame pushed from a stack pointer of 0x00FF: the PC goes first, low byte at
    // 0x00FF and high byte at 0x00FE. The nine bytes leave the pointer at 0x00F6.
    static std::uint16_t stackedPc() { return theMemory->getWord(0x00FE); }
};

TEST_F(Cpu, AnInterruptStacksInNineCyclesAndXirqGoesFirst) {
    pinIRQ.set(false);
    pinXIRQ.set(false);
    step();
    EXPECT_EQ(pc(), xirqHandler);
    EXPECT_EQ(now(), 9U);
    EXPECT_EQ(theAlu.ccr, Alu::X | Alu::I);
    EXPECT_EQ(theKern->regSP.get(), 0x00F6);

    pinXIRQ.set(true);
    // One step for the RTI, which brings back the old flags, and one to take the IRQ that is still
    // low.
    step(2);
    EXPECT_EQ(pc(), irqHandler);
    EXPECT_EQ(theAlu.ccr, Alu::I);
    EXPECT_EQ(stackedPc(), origin);
}

TEST_F(Cpu, AMaskedXirqDoesNotHoldUpTheOthers) {
    place(origin, {NOP});
    theKern->ccr.setX();
    pinXIRQ.set(false);
    step();
    EXPECT_EQ(pc(), origin + 1);
    pinIRQ.set(false);
    step();
    EXPECT_EQ(pc(), irqHandler);
}

TEST_F(Cpu, WaiStacksOnceAndWaitsForARequestThatIsNotMasked) {
    place(origin, {WAI});
    theKern->ccr.setI();
    pinIRQ.set(false);
    step(101);
    EXPECT_EQ(pc(), origin);
    // WAI takes 14 cycles with its stacking, and each of the 100 idle steps one more.
    EXPECT_EQ(now(), 114U);

    pinXIRQ.set(false);
    step();
    EXPECT_EQ(pc(), xirqHandler);
    EXPECT_EQ(theKern->regSP.get(), 0x00F6);
    // The frame is already on the stack, so entering the handler costs no time.
    EXPECT_EQ(now(), 114U);
    step();
    EXPECT_EQ(pc(), origin + 1);
}

TEST_F(Cpu, MovingThePcEndsAWaitSoTheNextInterruptStacksAgain) {
    execute({WAI});
    theKern->regPC.set(0xC100);
    // Puts the second frame where stackedPc() looks.
    theKern->regSP.set(0x00FF);
    pinIRQ.set(false);
    step();
    EXPECT_EQ(stackedPc(), 0xC100);
}

TEST_F(Cpu, StopFreezesTimeUntilAPinFallsAndThenReturnsBehindItself) {
    place(origin, {STOP});
    step(50);
    EXPECT_EQ(now(), 2U);
    pinIRQ.set(false);
    step(2);
    EXPECT_EQ(pc(), irqHandler);
    EXPECT_EQ(stackedPc(), origin + 1);
}

TEST_F(Cpu, TheTimerInterruptsALoopAtTheEndOfTheInstructionInWhichItsFlagRose) {
    theMemory->setWord(0xFFF0, irqHandler);
    place(origin, {0x86, 0x40, 0xB7, 0x10, 0x24, CLI, 0x20, 0xFE}); // RTII on, then BRA *
    // The time limit turns a missing interrupt into a failed comparison instead of an endless
    // loop.
    while (pc() != irqHandler && now() < 10'000)
        step();
    // The set-up takes 2 + 4 + 2 = 8 cycles and each BRA 3, so 2728 branches end exactly at 8192,
    // when the flag rises. Stacking adds 9.
    EXPECT_EQ(now(), 8192U + 9);
}

TEST_F(Cpu, APushDoesNotWriteRom) {
    theKern->regSP.set(0xE000);
    execute({PSHA});
    EXPECT_EQ(theMemory->cell(0xE000).get(), 0xFF);
    EXPECT_EQ(theAlu.ccr, 0);
}

TEST_F(Cpu, TestWarnsAndStopsTheRun) {
    runningFlag.set(true);
    execute({0x00});
    EXPECT_FALSE(runningFlag.get());
    EXPECT_THAT(user.takeLines(), ElementsAre("[ZEL simulator message] The TEST instruction is not simulated."));
}

TEST_F(Cpu, AStoreToDIsSeenLowByteFirst) {
    std::vector<int> seen;
    const Watcher<Word> watcher(&theKern->regD, [&] { seen.push_back(theKern->regD.get()); });
    execute({0xCC, 0x12, 0x34});
    // Each half of D notifies by itself, so an observer sees the intermediate value.
    EXPECT_THAT(seen, ElementsAre(0x0034, 0x1234));
}

TEST_F(Cpu, RandomBytesRunWithoutHarmAndLeaveNoEventsBehind) {
    std::minstd_rand random;
    // About one byte in eight is 0x10, which as the high byte of an extended address leads to the
    // registers. X and the stack pointer are aimed at them too.
    for (unsigned address = 0; address < 0x10000; ++address)
        theMemory->cell(address).set(random() % 8 ? random() >> 8 : 0x10);
    for (int round = 0; round < 2000; ++round) {
        theKern->regPC.set(random() | 0xC000);
        theKern->regX.set(0x1000);
        theKern->regSP.set(0x1000 + random() % 0x50);
        step(30);
    }
    EXPECT_LT(theTimer->pendingEvents(), 16U);
}

} // namespace
} // namespace zelsim
