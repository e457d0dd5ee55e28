/*
 * Checks the serial interface bit by bit on its two pins. The tests of the transmitter advance the
 * clock one bit time at a time and write down the level of PD1; those of the receiver play a line
 * of text into PD0 and then read the status and the data. One test wires PD1 to PD0 so that both
 * halves work on the same frames. The clock is never set back within a test, so each call goes on
 * where the last one stopped.
 */
#include "support/chip_test.h"

namespace zelsim {
namespace {

using namespace reg;

/// At the highest rate a bit takes 16 cycles and the receiver samples in every one.
class Serial : public ChipTest {
protected:
    static constexpr unsigned bitTime = 16;
    static constexpr std::uint8_t transmitterFlags = 0xC0;

    Serial() { store(BAUD, 0x00); }

    // Each character is the level at the end of one bit time. Frames appear as on the line: start
    // bit, data from the lowest bit up, stop bit.
    static std::string sent(unsigned bits) {
        std::string line;
        while (line.size() < bits) {
            eClock.tick(bitTime);
            line += pinPD1.get() ? '1' : '0';
        }
        return line;
    }

    /// '~' is a 0 bit with a spike on its ninth sample. Blanks only set the frames apart for the reader.
    static void receive(std::string_view line) {
        for (const char c : line) {
            // The receiver decides a bit by the majority of its middle samples, so one spike on
            // the ninth leaves the bit 0 but counts as noise.
            for (unsigned sample = 1; c != ' ' && sample <= bitTime; ++sample) {
                pinPD0.set(c == '1' || (c == '~' && sample == 9));
                eClock.tick(1);
            }
        }
    }

    /// The receive flags and the data, read the way that clears the flags.
    static std::pair<int, int> take() {
        // The status must be read first, in a statement of its own: the read of SCDR clears just
        // those flags that a read of SCSR has seen.
        const int status = load(SCSR) & ~transmitterFlags;
        return {status, load(SCDR)};
    }
};

TEST_F(Serial, SendsAPreambleAndThenFramesBackToBack) {
    store(SCCR2, 0x08);
    store(SCDR, 0x35);
    EXPECT_EQ(sent(9), "111111111");
    // The byte waits in SCDR while the ten ones of the preamble go out. TDRE rises once the byte
    // has moved on to be sent.
    EXPECT_EQ(load(SCSR), 0x00);
    EXPECT_EQ(sent(1), "1");
    EXPECT_EQ(load(SCSR), 0x80);
    store(SCDR, 0x80);
    // 0x35 goes out as start 0, data 10101100 and stop 1. The second frame follows without a gap
    // and still lacks its stop bit here, so TC stays clear.
    EXPECT_EQ(sent(19), "0101011001"
                        "000000001");
    EXPECT_EQ(load(SCSR), 0x80);
    EXPECT_EQ(sent(1), "1");
    EXPECT_EQ(load(SCSR), 0xC0);
}

TEST_F(Serial, FinishesItsFrameBeforeItLetsGoOfThePin) {
    store(SCCR2, 0x08);
    sent(10);
    store(SCDR, 0x00);
    sent(3);
    store(SCCR2, 0x00);
    // Three bits before the store and six after it make the start bit and eight data bits. The
    // stop bit is still sent before the pin becomes an input.
    EXPECT_EQ(sent(6), "000000");
    EXPECT_TRUE(pinPD1.isOutput());
    EXPECT_EQ(sent(1), "1");
    EXPECT_FALSE(pinPD1.isOutput());
}

TEST_F(Serial, AHeldBreakEndsOneFrameAfterItIsReleased) {
    store(SCCR2, 0x08);
    sent(10);
    store(SCCR2, 0x09);
    EXPECT_EQ(sent(15), std::string(15, '0'));
    store(SCCR2, 0x08);
    // A break frame is ten zeros. The release comes within the second, which ends at bit 20, and
    // one more follows: 15 + 15 = 30 zeros in all.
    EXPECT_EQ(sent(16), std::string(15, '0') + '1');
}

TEST_F(Serial, HearsItsOwnNineBitFramesAndBreakThroughAWire) {
    const Watcher<Bit> wire(&pinPD1, [] { pinPD0.set(pinPD1.get()); });
    store(BAUD, 0x30); // 9600 baud
    store(SCCR1, 0x50);
    store(SCCR2, 0x0C);
    store(SCDR, 0x5A);
    // In nine-bit mode the preamble and the frame take 11 bits each. A bit lasts 208 cycles and a
    // sample 208 / 16 = 13.
    EXPECT_EQ(cyclesUntil(bit(RDRF)), 23 * 208U - 13);
    EXPECT_EQ(take(), std::pair(0x20, 0x5A));
    EXPECT_TRUE(bit(R8).get());

    // Setting and clearing the break bit at once still sends one whole break, which arrives as a
    // zero byte with a framing error.
    store(SCCR2, 0x0D);
    store(SCCR2, 0x0C);
    EXPECT_EQ(cyclesUntil(bit(RDRF)), 11 * 208U);
    EXPECT_EQ(take(), std::pair(0x22, 0x00));
}

TEST_F(Serial, FlagsWhatWentWrongWithAFrame) {
    struct Case {
        const char* line;
        int status, data;
    };
    const Case cases[] = {
        {"1 0100000101", 0x20, 0x41},            // nothing
        {"1 01~0000101", 0x24, 0x41},            // noise
        {"1 0100000100", 0x22, 0x41},            // framing
        {"1 0010000101 0110000101", 0x28, 0x42}, // overrun
        {"1 0110000101 1111111111", 0x30, 0x43}, // idle
        {"1111111111 1111111111", 0x00, 0x43},   // idle only once
    };
    store(SCCR2, 0x04);
    // The cases share one receiver without a reset, so their order counts: the last finds no new
    // idle flag and the old 0x43, because no frame has come since.
    for (const Case& c : cases) {
        receive(c.line);
        EXPECT_EQ(take(), std::pair(c.status, c.data)) << c.line;
    }

    pinPD0.set(false); // A glitch is no start bit.
    eClock.tick(2);
    receive("111111111111");
    EXPECT_EQ(take().first, 0x00);
}

TEST_F(Serial, ReceivesItsFrameBeforeItGivesThePinBack) {
    store(SCCR2, 0x04);
    store(DDRD, 0x01);
    // The receiver is switched off in the middle of the frame for 0x41. PD0 must stay an input
    // until the frame is in, although DDRD already asks for an output.
    receive("1 01000");
    store(SCCR2, 0x00);
    receive("00101");
    EXPECT_FALSE(pinPD0.isOutput());
    eClock.tick(1);
    EXPECT_TRUE(pinPD0.isOutput());
    EXPECT_EQ(take(), std::pair(0x20, 0x41));
}

TEST_F(Serial, AFlagThatRisesBetweenTheTwoReadsStays) {
    store(SCCR2, 0x04);
    receive("1 0100000101");
    load(SCSR);
    // This frame overruns the unread one after the status was read. Reading SCDR then clears RDRF
    // but not the overrun flag, which that status did not show.
    receive("0010000101");
    EXPECT_EQ(load(SCDR), 0x41);
    EXPECT_EQ(take().first, 0x08);
}

TEST_F(Serial, SleepsUntilAnIdleLineOrAnAddressMark) {
    store(SCCR2, 0x06);
    // Nine ones after the frame are not enough and the tenth wakes the receiver. The ones that end
    // the frame itself do not count.
    receive("1 0100000011 111111111");
    EXPECT_TRUE(bit(RWU).get());
    receive("1");
    EXPECT_FALSE(bit(RWU).get());

    store(SCCR1, 0x08);
    store(SCCR2, 0x06);
    receive("0100000001 111111111111 0100000011");
    EXPECT_EQ(take().first, 0x00);
    receive("0111000001");
    EXPECT_EQ(take(), std::pair(0x20, 0x07));
}

} // namespace
} // namespace zelsim
