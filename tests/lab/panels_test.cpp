/*
 * Opens the lab panels through the application's commands and checks them from both sides: a pin
 * or register is changed and the painted control is read back, or a key or mouse action is sent
 * and the pin is read back. The helpers of the fixture turn lamps, switches and meters into short
 * strings, so that a whole row is compared at once. Where a control catches up only when events
 * are handled, a test calls settle() before it looks. Simulated time moves separately, by ticks of
 * eClock.
 */
#include "chip/timer.h"
#include "cpu/kern.h"
#include "lab/controls/evm_display.h"
#include "lab/controls/meter.h"
#include "lab/controls/pin_controls.h"
#include "lab/controls/pot_meter.h"
#include "lab/lab_support.h"
#include "lab/panels/io_box.h"
#include "lab/panels/measurement.h"
#include "lab/panels/sliders.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace zelsim {
namespace {

using testing::ElementsAre;

/// The panel's controls of one class whose names begin with the prefix, in reading order.
template <class Control>
std::vector<Control*> controls(const QWidget& panel, const QString& prefix = {}) {
    std::vector<Control*> found;
    // Looks at direct children only. The cast gives null for children of another class, and the
    // empty default prefix accepts any name.
    for (QObject* child : panel.children())
        if (auto* control = dynamic_cast<Control*>(child); control && control->accessibleName().startsWith(prefix))
            found.push_back(control);
    // Sorts by y and then by x, so that a row of lamps or switches reads from left to right. The
    // strings built from it depend on this: bit 7 stands first, as in 0xA1 giving "10100001".
    std::ranges::sort(found, {}, [](const Control* control) { return std::pair(control->y(), control->x()); });
    return found;
}

struct LabPanels : AppFixture {
    /// '1' for each lamp that is painted red.
    std::string lamps(const QString& prefix) {
        std::string lit;
        for (WLed* lamp : controls<WLed>(window<TKastWindow>(), prefix)) {
            // The colour is taken three pixels off the centre in both directions. A lamp counts as
            // lit when red is more than twice green at that point.
            const QColor colour = lamp->grab().toImage().pixelColor(lamp->rect().center() + QPoint(3, 3));
            lit += colour.red() > 2 * colour.green() ? '1' : '0';
        }
        return lit;
    }

    std::string switches() {
        std::string up;
        for (const WSwitch* toggle : controls<WSwitch>(window<TKastWindow>(), "PC"))
            up += toggle->getState() ? '1' : '0';
        return up;
    }

    static std::vector<std::string> readings(const QWidget& panel) {
        std::vector<std::string> all;
        for (const Meter* meter : controls<Meter>(panel))
            all.push_back(meter->reading().toStdString());
        return all;
    }
};

TEST_F(LabPanels, EachOpensOnceAndLeavesNothingBehind) {
    const std::pair<Cmd, std::string> panels[] = {
        {Cmd::IoBox, "Zelmond IO box"},
        {Cmd::Sliders, "Sliders E port"},
        {Cmd::Resistance, "Resistance measurement"},
        {Cmd::Capacity, "Capacity measurement"},
        {Cmd::SerialReceiver, "Serial receiver"},
        {Cmd::SerialTransmitter, "Serial transmitter"},
    };
    // A snapshot of what a panel can leave behind: timer events, observers and extra views of
    // pins. It has to differ from the first snapshot while a panel is open and to equal it again
    // right after the close.
    const auto traces = [] {
        return std::tuple(theTimer->pendingEvents(), displayData().isObserved(), pinPB0.isObserved(),
                          pinPC0.hasSeveralViews(), pinPA7.hasSeveralViews(), pinPD1.hasSeveralViews(),
                          pinPD3.hasSeveralViews(), pinPE7.isObserved());
    };
    const auto before = traces();
    for (const auto& [opener, title] : panels) {
        send(opener);
        EXPECT_EQ(windowTitles().back(), title);
        EXPECT_FALSE(app->isEnabled(opener));
        // Starts a transmission, so that this window is closed while its text is still being sent.
        if (opener == Cmd::SerialTransmitter) {
            type("text");
            key(Qt::Key_S, Qt::AltModifier);
        }
        // The fall from 1 to 0 looks like a start bit. Only 4 cycles follow it, so the serial
        // receiver is closed with a frame just begun.
        playOnLine(pinPD1, "10", 4);
        EXPECT_NE(traces(), before) << title;
        app->activeWindow()->close();
        EXPECT_EQ(traces(), before) << title;
        EXPECT_TRUE(app->isEnabled(opener));
        // Time runs on after the close, so that an event that outlived its panel would get its
        // turn here.
        eClock.tick(1000);
        settle();
    }
}

TEST_F(LabPanels, IoBoxShowsThePinsAndTheDisplay) {
    // Written before the panel exists: the lamps have to start from the levels that are already
    // there and not wait for a change.
    theMemory->write(portBAddress, 0xA1);
    send(Cmd::IoBox);
    EXPECT_EQ(lamps("PB"), "10100001");
    theMemory->write(portBAddress, 0x1C);
    pinPD4.set(true);
    pinPC6.set(true);
    EVMDisplay& display = *controls<EVMDisplay>(window<TKastWindow>()).at(0);
    const QImage blank = display.grab().toImage();
    displayData().set('H');
    settle();
    EXPECT_EQ(lamps("PB") + ' ' + lamps("PD") + ' ' + switches(), "00011100 010000 01000000");
    EXPECT_EQ(shownOn(display.display), "H||||");
    EXPECT_NE(display.grab().toImage(), blank);
}

TEST_F(LabPanels, IoBoxKeysAndClicksThrowTheSwitches) {
    send(Cmd::IoBox);
    // Digits throw switches: 3 comes twice and ends down, 0 and 7 come once and end up, and 8 has
    // no switch. The three letters a, of either case, leave STRA on. The 5 of the keypad must do
    // nothing, and of the two clicks on PC6 one counts, for two throws would leave it down.
    type("30387aAab");
    key(Qt::Key_5, Qt::KeypadModifier);
    WSwitch* pc6 = controls<WSwitch>(window<TKastWindow>(), "PC6").at(0);
    QTest::mouseClick(pc6, Qt::LeftButton);
    QTest::mouseClick(pc6, Qt::RightButton);
    settle();
    EXPECT_EQ(switches() + lamps("STRA"), "110000011");

    // Bit 1 makes PC1 an output, so the key 1 has to bring the refusal and leave the row as it
    // was.
    theMemory->write(ddrCAddress, 0x02);
    script.expectBox(pinRefused);
    type("1");
    EXPECT_EQ(switches(), "11000001");
}

TEST_F(LabPanels, ALampListensOnceAFrameAndEndsOnTheLastLevel) {
    send(Cmd::IoBox);
    // After a change the pin must stay unobserved until events are handled, which does not happen
    // inside this loop, so a fast program costs the lamp next to nothing. The count is odd, so the
    // last level written is 1001 % 2 = 1. The write after settle() shows that the lamp listens
    // again.
    for (int toggle = 1; toggle <= 1001; ++toggle) {
        theMemory->write(portBAddress, toggle % 2);
        ASSERT_FALSE(pinPB0.isObserved());
    }
    settle();
    EXPECT_EQ(lamps("PB0"), "1");
    theMemory->write(portBAddress, 0);
    settle();
    EXPECT_EQ(lamps("PB0"), "0");
}

TEST_F(LabPanels, SwitchesAndLampsWorkDuringARun) {
    std::uint16_t address = theKern->pc.get();
    for (const std::uint8_t byte : {0xB6, 0x10, 0x03, 0xB7, 0x10, 0x04, 0x20, 0xF8}) // Port C to port B, for ever.
        theMemory->cell(address++).set(byte);
    // The key 2 raises PC2 in the middle of the run, which is bit 2 and so 00000100 on port B. The
    // run may have stopped anywhere in the loop of load, store and branch. Four steps are the
    // fewest that contain a load followed by its store from any of the three places; three steps
    // from the store would end on the load.
    send(Cmd::IoBox);
    duringNextRun([&] { type("2"); });
    command("RUN");
    command("STEP 4");
    EXPECT_EQ(lamps("PB"), "00000100");
}

TEST_F(LabPanels, SliderKeysWriteThePin) {
    const struct {
        int before;
        Qt::Key pressed;
        unsigned after;
    } cases[] = {
        {4950, Qt::Key_PageDown, 5000}, {50, Qt::Key_PageUp, 0},        {2000, Qt::Key_PageUp, 1900},
        {2000, Qt::Key_Down, 2010},     {7000, Qt::Key_PageDown, 5000}, {2000, Qt::Key_End, 5000},
    };
    send(Cmd::Sliders);
    // A page is 100 millivolts and an arrow 10, with Down raising the value. Results are held
    // within 0 and 5000: 4950 + 100 gives 5000, 50 - 100 gives 0, and 7000, already outside, comes
    // back to 5000.
    for (const auto& [before, pressed, after] : cases) {
        pinPE0.set(before);
        key(pressed);
        EXPECT_EQ(pinPE0.get(), after) << before;
    }
}

TEST_F(LabPanels, SliderFollowsThePinWithoutWritingIt) {
    const struct {
        int millivolts, position;
        const char* text;
    } cases[] = {{2500, 2500, "2500"}, {12'345, 5000, "12345"}, {-5, 0, "-5"}};
    send(Cmd::Sliders);
    const PotMeter& slider = *controls<PotMeter>(window<TPotMWindow>(), "PE3").at(0);
    // The knob stops at the end of its scale while the text tells the true value. The pin must
    // keep 12345, so the clamped position may not be written back. A negative value is compared as
    // unsigned because that is how the pin returns it.
    for (const auto& [millivolts, position, text] : cases) {
        pinPE3.set(millivolts);
        settle();
        EXPECT_EQ(slider.value(), position);
        EXPECT_EQ(slider.valueText(), text);
        EXPECT_EQ(pinPE3.get(), static_cast<unsigned>(millivolts));
    }
}

TEST_F(LabPanels, SliderIsDraggedWithTheMouse) {
    pinPE5.set(1234);
    send(Cmd::Sliders);
    PotMeter* slider = controls<PotMeter>(window<TPotMWindow>(), "PE5").at(0);
    // markAt() counts from the top of the panel and the mouse from the top of the slider, hence
    // the subtraction.
    const auto at = [&](int millivolts) { return QPoint(16, slider->markAt(millivolts) - slider->y()); };
    // The knob is held 4 pixels below its mark. The move keeps the same offset, so the value must
    // become exactly 4000 and not what lies under the pointer. The later click at 500 is off the
    // knob and makes it jump there.
    QTest::mousePress(slider, Qt::LeftButton, {}, at(1234) + QPoint(0, 4));
    EXPECT_EQ(pinPE5.get(), 1234); // Taking hold of the knob does not move it.
    QTest::mouseMove(slider, at(4000) + QPoint(0, 4));
    EXPECT_EQ(pinPE5.get(), 4000);
    EXPECT_TRUE(pinPE5.logicLevel.get());
    QTest::mouseRelease(slider, Qt::LeftButton);
    QTest::mouseClick(slider, Qt::LeftButton, {}, at(500));
    EXPECT_EQ(pinPE5.get(), 500);
}

TEST_F(LabPanels, ResistanceMetersAndButton) {
    send(Cmd::Resistance);
    auto& panel = window<TRMeetWindow>();
    pinPE3.set(12'345);
    pinPE4.set(-5);
    // Read before settle(), so the readings must not wait for a repaint. 12345 shows as its last
    // four digits, 2345.
    EXPECT_THAT(readings(panel), ElementsAre("0", "0", "0", "2345", "-5", "0", "0"));
    settle();
    pinPD4.set(true);
    EXPECT_THAT(readings(panel), ElementsAre("0", "5", "0", "1760", "4400", "1760", "1760"));

    // The input is an expression: 5*3000 is stored as 15000, which the second dialog shows. The
    // last reading has to be 2200 after that dialog too, although PE7 was set to 0 just before it.
    script.expectInput("Set Rx", "5*3000");
    child<QAbstractButton>(panel).click();
    EXPECT_EQ(readings(panel).back(), "2200");
    pinPE7.set(0);
    script.expectDialog("Set Rx", [](QDialog& dialog) { EXPECT_EQ(child<QLineEdit>(dialog).text(), "15000"); });
    child<QAbstractButton>(panel).click();
    EXPECT_EQ(readings(panel).back(), "2200");
}

TEST_F(LabPanels, CapacityMeterAndButton) {
    send(Cmd::Capacity);
    auto& panel = window<TCMeetWindow>();
    eClock.tick(664);
    EXPECT_THAT(readings(panel), ElementsAre("5"));
    script.expectInput("Set Cx", "100");
    child<QAbstractButton>(panel).click();
    // Pins the moment to the cycle: with 100 entered, the meter still reads 0 after 1828 cycles
    // and 5 after 1829.
    eClock.tick(1828);
    EXPECT_THAT(readings(panel), ElementsAre("0"));
    eClock.tick(1);
    EXPECT_THAT(readings(panel), ElementsAre("5"));
}

} // namespace
} // namespace zelsim
