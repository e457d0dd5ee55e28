/*
 * Drives the pins of ports A to E from outside, writes the port registers as a program would, and
 * checks that pins and registers agree. Direct stores and loads are used where timing does not
 * matter; real instructions are executed where the strobes must fall on an exact cycle. The last
 * tests let the clock run to follow the A/D converter through its conversions.
 */
#include "support/chip_test.h"

namespace zelsim {
namespace {

using namespace reg;
using testing::ElementsAre;
using Change = Trace::Change;

class Ports : public ChipTest {
protected:
    // The pin at index k becomes bit k, so the result can be compared directly with a port
    // register.
    static unsigned levels(const auto& pins) {
        unsigned byte = 0;
        for (unsigned k = 0; k < pins.size(); ++k)
            byte |= static_cast<unsigned>(pins[k]->get()) << k;
        return byte;
    }

    // Going low first gives one rising edge even if the pin was already high, and leaves it high
    // afterwards.
    static void strobeA() {
        pinSTRA.set(false);
        pinSTRA.set(true);
    }
};

TEST_F(Ports, BTellsOfRealChangesOnlyAndFallsOnReset) {
    const Trace pin(pinPB0);
    store(PORTB, 0xA5);
    store(PORTB, 0xA5);
    EXPECT_EQ(levels(portBPins), 0xA5U);
    EXPECT_EQ(load(PORTB), 0xA5);
    EXPECT_EQ(pin.changes.size(), 1U);
    resetChip();
    EXPECT_EQ(levels(portBPins), 0U);
}

TEST_F(Ports, CAndDDriveTheirOutputsAndReadTheirInputs) {
    pinPC7.set(true);
    pinPD5.set(true);
    for (const auto& [port, direction] : {std::pair{PORTC, DDRC}, {PORTD, DDRD}}) {
        store(port, 0x55);
        store(direction, 0x0F);
    }
    // The low half comes from the latch, 0x55 & 0x0F = 0x05, and the high half from outside: PC7
    // adds 0x80 and PD5 adds 0x20. The latched bits 4 and 6 do not show, as their pins are inputs.
    EXPECT_EQ(levels(portCPins), 0x85U);
    EXPECT_EQ(load(PORTC), 0x85);
    EXPECT_EQ(levels(portDPins), 0x25U);
    EXPECT_EQ(load(PORTD), 0x25);
}

TEST_F(Ports, TheSpiAndTheSerialInterfaceTakePinsFromD) {
    const auto outputs = [] {
        std::string text;
        for (const IoPin* pin : portDPins)
            text += pin->isOutput() ? 'o' : 'i';
        return text;
    };
    store(DDRD, 0x3D);
    EXPECT_EQ(outputs(), "oioooo");
    // The first letter is PD0. The serial interface makes PD0 an input and PD1 an output whatever
    // DDRD says. PD5 stays an output while the master bit 0x10 is set, and becomes an input
    // without it.
    store(SPCR, 0x50);
    store(SCCR2, 0x0C);
    EXPECT_EQ(outputs(), "ioiiio");
    store(SPCR, 0x40);
    EXPECT_EQ(outputs(), "ioiiii");
    resetChip();
    EXPECT_EQ(outputs(), "iiiiii");
}

TEST_F(Ports, SimpleStrobePulsesAfterAStoreToBAndLatchesC) {
    const Trace strobeB(pinSTRB);
    execute({0xB7, 0x10, 0x04}); // STAA PORTB
    execute({0x3D});
    // STAA takes 4 cycles, so the pulse starts when the instruction is over. MUL is there to let
    // time pass for its end.
    EXPECT_THAT(strobeB.changes, ElementsAre(Change{4, true}, Change{5, false}));

    pinPC1.set(true);
    strobeA();
    pinPC1.set(false);
    // Reading PORTCL before PIOC does not clear STAF, as the 0x83 below shows. It takes a read of
    // PIOC and then one of PORTCL.
    EXPECT_EQ(load(PORTCL), 0x02);
    EXPECT_EQ(load(PIOC), 0x83);
    load(PORTCL);
    EXPECT_FALSE(bit(STAF).get());
}

TEST_F(Ports, EachFullHandshakeSignalsReadyAtTheEndOfTheInstruction) {
    for (const unsigned mode : {0x13, 0x17, 0x1B, 0x1F}) {
        const bool pulsed = mode & 0x04;
        resetChip();
        store(PIOC, mode);
        strobeA();
        const Trace strobeB(pinSTRB);
        execute({0xB6, 0x10, 0x02});                                    // LDAA PIOC
        execute({std::uint8_t(mode & 0x08 ? 0xB7 : 0xB6), 0x10, 0x05}); // STAA or LDAA PORTCL
        EXPECT_FALSE(bit(STAF).get());
        execute({0x3D});
        strobeA();
        // Two instructions of 4 cycles each put ready at 8. A pulse ends by itself; the
        // interlocked form lasts through the 10 cycles of MUL until strobe A at 18.
        EXPECT_THAT(strobeB.changes, ElementsAre(Change{8, true}, Change{pulsed ? 9 : 18, false})) << mode;
        EXPECT_TRUE(bit(STAF).get());
    }
}

TEST_F(Ports, OutputHandshakeDrivesCWhileStrobeAIsInactive) {
    store(PIOC, 0x1B);
    store(PORTC, 0x3C);
    EXPECT_EQ(levels(portCPins), 0x3CU);
    pinSTRA.set(true);
    pinPC0.set(true);
    EXPECT_EQ(levels(portCPins), 0x3DU);
    EXPECT_EQ(load(PORTC), 0x3C);
    EXPECT_EQ(load(PORTCL), 0x3C);
}

TEST_F(Ports, EIsConvertedInFourStepsOf32Cycles) {
    const std::size_t events = theTimer->pendingEvents();
    const unsigned millivolts[] = {4999, 2500, 20, 5001};
    for (unsigned k = 0; k < 4; ++k)
        portEPins[4 + k]->set(millivolts[k]);
    EXPECT_EQ(load(PORTE), 0x90);
    store(ADCTL, 0x14);
    // A result of 0 means that the flag did not rise within the limit.
    EXPECT_EQ(cyclesUntil(bit(CCF), 500), 0U); // Not powered up.

    store(OPTION, 0x80);
    store(ADCTL, 0x00);
    // This conversion is abandoned halfway. The next store to ADCTL must start a full 128 cycles
    // again, 12 + 116, and leave no event of the old one behind.
    eClock.tick(20);
    store(ADCTL, 0x14);
    eClock.tick(12);
    pinPE4.set(0); // Too late: it has been sampled.
    EXPECT_EQ(cyclesUntil(bit(CCF)), 116U);
    // The results fit millivolts * 255 / 5000, rounded down: 4999 gives 254 and 2500 gives 127.
    EXPECT_EQ(theMemory->getWord(ADR1), 0xFE7F);
    EXPECT_EQ(theMemory->getWord(ADR3), 0x01FF);
    EXPECT_EQ(theTimer->pendingEvents(), events);
}

TEST_F(Ports, AScanKeepsConvertingBetweenTheReferences) {
    pinVRL.set(1000);
    store(OPTION, 0x80);
    store(ADCTL, 0x21);
    // With the low reference at 1000 the span is 4000, so 3000 gives 2000 * 255 / 4000 = 127.
    // Levels below the reference give 0.
    for (const auto& [millivolts, result] : {std::pair{3000, 0x7F}, {999, 0x00}, {5000, 0xFF}}) {
        pinPE1.set(millivolts);
        eClock.tick(128);
        EXPECT_EQ(load(ADR4), result);
    }
}

} // namespace
} // namespace zelsim
