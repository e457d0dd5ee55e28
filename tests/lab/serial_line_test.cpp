/*
 * Checks the serial transmitter and receiver bit by bit on their pins, and then the conversion
 * between terminal text and the words on the line. Nothing runs by itself: simulated time passes
 * only in listen(), playOnLine() and direct ticks, so the tests can fix the very cycle of an
 * event. On the sending side a watcher of the busy bit hands over the queued words one by one. On
 * the receiving side a log collects the words that the receiver stores.
 */
#include "chip/chip.h"
#include "chip/timer.h"
#include "cpu/signals.h"
#include "lab/hardware/incoming_text.h"
#include "lab/hardware/outgoing_text.h"
#include "lab/hardware/receive_extern.h"
#include "lab/hardware/transmit_extern.h"
#include "lab/lab_support.h"
#include "platform/profile.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

#include <deque>

namespace zelsim {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum serialcontrol::Mode;
using enum serialcontrol::Parity;

// The order of the members matters, for they are built from top to bottom: the chip comes before
// the parts that use theTimer and the pins, and the queue before the watcher that empties it. They
// are destroyed in reverse, so the watchers are gone before the bit and the word they observe.
struct SerialLine : testing::Test {
    // One bit at 9600 baud in whole cycles. At 125000 baud a bit takes 16 cycles, which makes
    // 2000000 cycles a second, and 2000000 / 9600 is 208.3.
    static constexpr unsigned bitCycles = 208;

    SerialLine() { settings.set(9600, TenBits, NoParity); }

    void send(std::deque<std::uint16_t> words) {
        waiting = std::move(words);
        transmitter.send();
    }

    // Called by the watcher of the busy bit, also when that bit falls, which is what the first
    // test sorts out. An empty queue is passed on as nullopt and has to end the transmission; a
    // send without words therefore gives no levels at all.
    void feed() {
        if (!transmitter.busy.get())
            return;
        transmitter.load(waiting.empty() ? std::nullopt : std::optional(waiting.front()));
        if (!waiting.empty())
            waiting.pop_front();
    }

    /// The levels of PD0, each of which must last exactly one bit time, until the transmitter is idle.
    std::string listen(std::size_t limit = 100) const {
        std::string levels;
        while (transmitter.busy.get() && levels.size() < limit) {
            const bool level = pinPD0.get();
            // Looks again in the last cycle of the bit and puts '?' if the level is no longer the
            // same. The final tick then leads to the first cycle of the next bit. With a limit the
            // loop stops in mid-frame, so that a test can interfere there.
            eClock.tick(bitCycles - 1);
            levels += pinPD0.get() != level ? '?' : level ? '1' : '0';
            eClock.tick(1);
        }
        return levels;
    }

    ScriptedFrontend user;
    Chip chip;
    serialcontrol settings;
    transmit_extern transmitter{settings, pinPD0, *theTimer};
    std::deque<std::uint16_t> waiting;
    Watcher<Bit> feeder{&transmitter.busy, [this] { feed(); }};
    receive_extern receiver{settings, pinPD1, *theTimer};
    WordLog log{receiver.received};
};

TEST_F(SerialLine, TransmitterFrames) {
    // Data goes out with the lowest bit first, between a 0 and a 1: 0x41 becomes 0 10000010 1. Ten
    // bits drop the ninth data bit, so 0x1FF is sent like 0xFF. With eleven bits the ninth place
    // holds the parity, which replaces bit 8 of 0x141, or bit 8 itself when there is no parity.
    const struct {
        serialcontrol::Mode mode;
        serialcontrol::Parity parity;
        std::deque<std::uint16_t> words;
        std::string levels;
    } cases[] = {
        {TenBits, NoParity, {0x41}, "0100000101"},
        {TenBits, NoParity, {0x00, 0x1FF}, "00000000010111111111"},
        {TenBits, NoParity, {}, ""},
        {ElevenBits, OddParity, {0x41}, "01000001011"},
        {ElevenBits, EvenParity, {0x141}, "01000001001"},
        {ElevenBits, EvenParity, {0x01}, "01000000011"},
        {ElevenBits, NoParity, {0x080, 0x180}, "0000000010100000000111"},
    };
    for (const auto& [mode, parity, words, levels] : cases) {
        settings.set(9600, mode, parity);
        send(words);
        EXPECT_EQ(listen(), levels);
        EXPECT_TRUE(pinPD0.get());
    }
}

TEST_F(SerialLine, StopFinishesTheFrameAndSendDoesNotRestartIt) {
    transmitter.stop(); // Idle: must not be remembered.
    send({0xFF, 0x0F, 0x55});
    // Thirteen levels are the ten of 0xFF and the first three of 0x0F. The send and the stop that
    // follow fall within this second frame: its other seven levels must come out unchanged, and
    // 0x55 must stay queued until the next send.
    EXPECT_EQ(listen(13), "0111111111011");
    transmitter.send();
    transmitter.stop();
    EXPECT_EQ(listen(), "1100001");
    transmitter.send();
    EXPECT_EQ(listen(), "0101010101");
}

TEST_F(SerialLine, OpeningRaisesTheLineButLeavesAnOutputAlone) {
    EXPECT_TRUE(pinPD0.get());
    theMemory->write(ddrDAddress, 0x01);
    // With PD0 an output, a new transmitter has to leave the low level alone and do so without an
    // error line.
    const transmit_extern another(settings, pinPD0, *theTimer);
    EXPECT_FALSE(pinPD0.get());
    EXPECT_THAT(user.takeLines(), IsEmpty());

    // Sending does try to write the output: the refusal is reported once for each of the ten bits,
    // and the line stays low.
    send({0xFF});
    EXPECT_EQ(listen(), "0000000000");
    EXPECT_THAT(user.takeLines(), testing::AllOf(testing::SizeIs(10), testing::Each("[User error] " + pinRefused)));
}

TEST_F(SerialLine, ReceiverFrames) {
    // Errors are flagged in the high bits of the word: 0x8000 for a stop bit that is 0, 0x4000 for
    // wrong parity, and both together make 0xC041. Without parity a ninth bit of 1 is not kept, so
    // 0x41 stays 0x41. The 1 after a bad stop bit brings the line back to rest.
    const struct {
        serialcontrol::Mode mode;
        serialcontrol::Parity parity;
        std::string levels;
        std::vector<unsigned> words;
    } cases[] = {
        {TenBits, NoParity, "0 10000010 1 0 11111111 1", {0x41, 0xFF}},
        {TenBits, NoParity, "0 10000010 0 1", {0x8041}},
        {ElevenBits, NoParity, "0 10000010 1 1", {0x41}},
        {ElevenBits, OddParity, "0 10000010 1 1 0 10000010 0 1", {0x41, 0x4041}},
        {ElevenBits, EvenParity, "0 10000010 0 1 0 10000010 1 0 1", {0x41, 0xC041}},
    };
    for (const auto& [mode, parity, levels, words] : cases) {
        settings.set(9600, mode, parity);
        playOnLine(pinPD1, levels, bitCycles);
        EXPECT_EQ(std::exchange(log.words, {}), words) << levels;
    }
}

TEST_F(SerialLine, ReceiverSamplesInTheMiddleAndDropsGlitchesAndResetFrames) {
    const std::string idle(12, '1');
    // Half a bit is 104 cycles. A low of 103 is over before the start bit is sampled and counts as
    // a glitch.
    playOnLine(pinPD1, "0", 103);
    playOnLine(pinPD1, idle, bitCycles);
    playOnLine(pinPD1, "0110", bitCycles);
    receiver.reset();
    playOnLine(pinPD1, idle, bitCycles);
    EXPECT_THAT(log.words, IsEmpty());

    playOnLine(pinPD1, "0", 104);
    // The samples lie at 104 cycles and then 208 apart, so the stop bit is read at 104 + 9 * 208 =
    // 1976. One cycle earlier there may be no word yet.
    playOnLine(pinPD1, "1", 9 * bitCycles - 1);
    EXPECT_THAT(log.words, IsEmpty());
    eClock.tick(1);
    EXPECT_THAT(log.words, ElementsAre(0xFF));
}

TEST_F(SerialLine, NewSettingsWaitForTheNextFrame) {
    send({0x41, 0x41});
    EXPECT_EQ(listen(4), "0100");
    settings.set(9600, ElevenBits, OddParity);
    // The first six levels finish the frame of ten bits that was under way; the second word then
    // has eleven, with 1 as its odd parity.
    EXPECT_EQ(listen(), "00010101000001011");

    playOnLine(pinPD1, "0 10000010 1", bitCycles);
    settings.set(9600, TenBits, NoParity);
    // The leading 1 is still the stop bit of the old eleven-bit frame. Ten bits apply from the
    // next start bit on.
    playOnLine(pinPD1, "1 0 01000010 1", bitCycles);
    EXPECT_THAT(log.words, ElementsAre(0x41, 0x42));
}

TEST(SerialSettings, UnknownCodesGiveTheDefaults) {
    // Codes outside their table fall back to 125000 baud, ten bits or no parity. A frame of ten
    // bits has no room for parity, so the parity codes 2 and 1 in the second and last rows are
    // ignored as well.
    const struct {
        int rateCode, modeCode, parityCode;
        unsigned rate, mode, parity;
    } cases[] = {
        {25, 1, 1, 75, ElevenBits, OddParity},
        {7, 0, 2, 9600, TenBits, NoParity},
        {26, 1, 3, 125000, ElevenBits, NoParity},
        {-1, 2, 1, 125000, TenBits, NoParity},
    };
    const Profile section("Terminal");
    for (const auto& [rateCode, modeCode, parityCode, rate, mode, parity] : cases) {
        section.writeInt("BaudrateCode", rateCode);
        section.writeInt("ModeCode", modeCode);
        section.writeInt("ParityCode", parityCode);
        serialcontrol settings;
        settings.read(section);
        EXPECT_THAT((std::vector<unsigned>{settings.baudRate.get(), settings.mode.get(), settings.parity.get()}),
                    ElementsAre(rate, mode, parity));
    }
}

TEST(TerminalText, Outgoing) {
    const struct {
        std::u16string text, words;
    } cases[] = {
        {u"AB<13><10>C", u"AB\r\nC"},
        {u"a\n\nb", u"a\r\n\r\nb"},
        {u"<><0><007><255>", u"\0\0\7\xff"s},
        {u"<256><0065><6x><-1>< >>", u"<256><0065><6x><-1>< >>"},
        {u"<<65><65", u"<A<65"},
        {u"\u00e9\u20ac\U0001F600.<", u"\x1e9??.<"},
    };
    for (const auto& [text, words] : cases) {
        OutgoingText outgoing(text);
        std::u16string taken;
        while (const auto word = outgoing.next())
            taken += *word;
        EXPECT_EQ(taken, words);
        EXPECT_EQ(outgoing.position(), text.size());
    }
}

TEST(TerminalText, IncomingIsEscapedAndCutIntoRows) {
    IncomingText incoming;
    const auto rows = [&] {
        std::vector<std::string_view> all;
        for (std::size_t number = 0; number < incoming.rowCount(); ++number)
            all.push_back(incoming.row(number));
        return all;
    };
    incoming.setColumns(5);
    for (const char byte : "abcd~\r\n\n\r\r\7x\x7f\xc8\r"s)
        incoming.append(byte);
    // CR ends a row and the LF right after it is swallowed, while a lone LF shows as <010>. A row
    // that is exactly full must not add an empty one when its CR comes. Escapes may be cut at the
    // edge, as in "x<127".
    EXPECT_THAT(rows(), ElementsAre("abcd~", "<010>", "", "<007>", "x<127", "><200", ">", ""));
    // The same text is cut anew for the new width, so the rows that were split at five columns
    // join again.
    incoming.setColumns(40);
    EXPECT_THAT(rows(), ElementsAre("abcd~", "<010>", "", "<007>x<127><200>", ""));
}

} // namespace
} // namespace zelsim
