/*
 * Tests the lab devices without a program: the tests write to memory and pins or advance the clock
 * by hand, and read back what the display, oscillator, divider and line voltage make of it. The
 * oscillator works through events on the timer list, so its tests also count the events that are
 * pending. The fixture supplies the chip and a scripted user who collects error messages.
 */
#include "chip/chip.h"
#include "chip/timer.h"
#include "cpu/signals.h"
#include "lab/hardware/divider.h"
#include "lab/hardware/line_voltage.h"
#include "lab/hardware/oscillator.h"
#include "lab/lab_support.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

namespace zelsim {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct LabHardware : testing::Test {
    /// E cycles until PA2 changes.
    static unsigned halfPeriod() {
        // Gives up at 100,000, so that result means that the pin did not change in this time.
        unsigned cycles = 0;
        for (const bool level = pinPA2.get(); pinPA2.get() == level && cycles < 100'000; ++cycles)
            eClock.tick(1);
        return cycles;
    }

    ScriptedFrontend user;
    Chip chip;
};

TEST_F(LabHardware, DisplayProtocol) {
    const std::string row(20, 'x');
    // A carriage return goes to the start of the next row, and from the fourth row to the first,
    // where X overwrites the "o" of "one". Codes 0x20 to 0x7D show as themselves, and 0 clears the
    // display. The s suffix is needed to keep the text behind that zero.
    const struct {
        std::string bytes, shown;
    } cases[] = {
        {"HELLO\rworld", "HELLO|world|||"},
        {"one\r\r\rfour\rX", "Xne|||four|"},
        {row + "y", row + "|y|||"},
        {"\r\r\r" + row + "y", "y|||" + row + '|'},
        {" }~\x7f\n\x80\x01\xfe", " }......||||"},
        {"a\x04\xffz", "az||||"},
        {"gone\rtoo\0new"s, "new||||"},
    };
    for (const auto& [bytes, shown] : cases) {
        const Display display(displayData(), displayControl());
        for (const char byte : bytes)
            theMemory->write(Memory::displayDataAddress, byte);
        EXPECT_EQ(shownOn(display), shown);
    }
}

TEST_F(LabHardware, DisplayCursorGoesThroughTheControlCell) {
    const Display display(displayData(), displayControl());
    // Code 6 moves the cursor to the position in the control cell; code 5 in the first call stores
    // it back there. With 20 cells a row, 42 is row 2, column 2, and two letters later it is 44.
    const auto writeAt = [](int cursor, std::string_view bytes) {
        displayControl().set(cursor);
        displayData().set(6);
        for (const char byte : bytes)
            displayData().set(byte);
    };
    writeAt(42, "ab\x05");
    EXPECT_EQ(displayControl().get(), 44);
    EXPECT_EQ(shownOn(display), "||  ab||");

    for (int cursor = 80; cursor <= 255; ++cursor) { // Beyond the last cell comes the first.
        writeAt(cursor, cursor % 2 ? "xy" : "\rxy");
        ASSERT_EQ(shownOn(display), "xy||  ab||") << cursor;
    }
}

TEST_F(LabHardware, OscillatorHalfPeriods) {
    const struct {
        unsigned cx, high, low;
    } cases[] = {{10, 665, 332}, {0, 332, 166}, {100, 3659, 1829}, {1000, 33596, 16798}};
    Oscillator oscillator(*theTimer);
    for (const auto& [cx, high, low] : cases) {
        oscillator.recompute(cx);
        ASSERT_TRUE(pinPA7.get() && pinPA2.get());
        EXPECT_THAT((std::vector{halfPeriod(), halfPeriod(), halfPeriod()}), ElementsAre(high, low, high));
        EXPECT_FALSE(pinPA7.get());
        eClock.tick(100); // The next value cuts this half-period short.
    }
}

TEST_F(LabHardware, OscillatorSaturatesAndLeavesNoEvent) {
    const std::size_t chipEvents = theTimer->pendingEvents();
    {
        Oscillator oscillator(*theTimer);
        // 129117574 nF gives 2^32 + 18 cycles.
        for (const unsigned cx : {129'117'574U, -10U, -1U, 0x8000'0000U}) {
            // In 32 bits the first value would wrap to 18 cycles and end almost at once. The cap
            // of 100,000 shows that the time saturates instead.
            pinPA7.set(false);
            oscillator.recompute(cx);
            EXPECT_EQ(halfPeriod(), 100'000) << cx;
            // Recomputing replaces the pending event, so there is one however often it is done.
            EXPECT_EQ(theTimer->pendingEvents(), chipEvents + 1);
        }
    }
    EXPECT_EQ(theTimer->pendingEvents(), chipEvents);
}

TEST_F(LabHardware, OscillatorGoesOnWhilePA7IsAnOutput) {
    Oscillator oscillator(*theTimer);
    // Bit 7 turns PA7 into an output, so both the start and the change after 665 cycles are
    // refused, which gives two messages.
    theMemory->write(pactlAddress, 0x80);
    oscillator.recompute(10);
    eClock.tick(665);
    EXPECT_THAT(user.takeLines(), ElementsAre("[User error] " + pinRefused, "[User error] " + pinRefused));
    EXPECT_FALSE(pinPA7.get());

    theMemory->write(pactlAddress, 0);
    // The low half ends after 332 of these cycles, and the high half that follows is still going
    // on.
    eClock.tick(665);
    EXPECT_TRUE(pinPA7.get());
}

TEST_F(LabHardware, DividerVoltages) {
    const struct {
        unsigned rx, portD, pe3, pe4, pe5, pe7;
    } cases[] = {
        {10'000, 0x08, 4400, 4202, 4202, 4202},
        {10'000, 0x10, 1760, 4400, 1760, 1760},
        {10'000, 0x20, 91, 91, 4400, 91},
        {10'000, 0x38, 4400, 4400, 4400, 4208},
        {10'000, 0x00, 0, 0, 0, 0},
        {0, 0x08, 4400, 0, 0, 0},
        {-1U, 0x20, 4399, 4399, 4400, 4399},
    };
    // Makes PD3 to PD5 outputs, so that the writes to port D below can drive the divider.
    theMemory->write(ddrDAddress, 0x38);
    pinPE7.set(1234);
    Divider divider(10'000);
    // Building the divider leaves the pin alone; it takes a voltage only with the steps below.
    EXPECT_EQ(pinPE7.get(), 1234);
    for (const auto& [rx, portD, pe3, pe4, pe5, pe7] : cases) {
        divider.recompute(rx);
        theMemory->write(portDAddress, portD);
        EXPECT_THAT((std::vector{pinPE3.get(), pinPE4.get(), pinPE5.get(), pinPE7.get()}),
                    ElementsAre(pe3, pe4, pe5, pe7));
    }
}

TEST(LineVoltage, FollowsItsLineOnlyWhileObserved) {
    Bit line;
    LineVoltage voltage(line);
    std::vector<unsigned> volts;
    {
        const Watcher<Long> meter(&voltage, [&] { volts.push_back(voltage.get()); });
        // Goes high and low again, which the meter sees as 5 and then 0 volts.
        line.pulse();
    }
    EXPECT_THAT(volts, ElementsAre(5, 0));
    EXPECT_FALSE(line.isObserved());
}

TEST(OneShot, ForgetsItsEventOnceThatHasFired) {
    timerlist events;
    int fired = 0;
    OneShot shot(events, [&] { ++fired; });
    shot.start(1);
    events.tick();
    Bit other;
    events.pulseAfter(1, other); // At the address of the first.
    // The shot has already fired, so cancelling it must not take away the other event.
    shot.cancel();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(events.pendingEvents(), 1);
}

} // namespace
} // namespace zelsim
