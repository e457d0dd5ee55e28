/*
 * Opens windows onto registers, pins and memory places, and checks how their lines are shown,
 * edited, coloured, removed and put back. Lines stand for models, and a change made through either
 * one is looked for in the other. Most commands act on the selected lines, so the clicks before a
 * command decide what it does and which menu items exist. Dialogs run inside the key or command
 * that opens them, so their scripted answers are queued beforehand.
 */
#include "gui/windows/register_window.h"

#include "cpu/clock.h"
#include "cpu/kern.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "support/list_fixture.h"

#include <QListWidget>
#include <QScrollBar>

namespace zelsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using RegisterWindowTest = ListFixture;

std::vector<std::string> rowsOf(const QListWidget& box) {
    std::vector<std::string> rows(box.count());
    for (int row = 0; row < box.count(); ++row)
        rows[row] = box.item(row)->text().toStdString();
    return rows;
}

void selectRow(QListWidget& box, const QString& text) {
    // The text must match a whole row, since at(0) needs at least one hit.
    box.findItems(text, Qt::MatchExactly).at(0)->setSelected(true);
}

TEST_F(RegisterWindowTest, TheViewMenuOpensEachSetAtItsFullSize) {
    const std::tuple<Cmd, const char*, int, const char*, const char*> sets[] = {
        {Cmd::CpuRegisters, "CPU registers", 9, "register A", "number of Clock cycles"},
        {Cmd::PortRegisters, "Port registers", 9, "PORTA, M $1000", "DDRD, M $1009"},
        {Cmd::TimerRegisters, "Timer registers", 15, "TCNT M $100E", "TFLG2, M $1025"},
        {Cmd::SerialRegisters, "Serial registers", 8, "SPCR, M $1028", "SCDR, M $102f"},
        {Cmd::PulseAccumulator, "Pulse accumulator", 2, "PACTL, M $1026", "PACNT, M $1027"},
        {Cmd::AdRegisters, "AD converter registers", 5, "ADCTL, M $1030", "ADR4, M $1034"},
        {Cmd::HandshakeRegisters, "Handshake registers", 4, "PIOC, M $1002", "PORTCL, M $1005"},
        {Cmd::PortAPins, "Port A pins", 8, "Pin PA0/IC3", "Pin PA7/OC1"},
        {Cmd::PortBPins, "Port B pins", 8, "Pin PB0", "Pin PB7"},
        {Cmd::PortCPins, "Port C pins", 8, "Pin PC0", "Pin PC7"},
        {Cmd::PortDPins, "Port D pins", 6, "Pin PD0/RxD", "Pin PD5/SS"},
        {Cmd::PortEPins, "Port E pins", 8, "Pin PE0 (Analog voltage)", "Pin PE7 (Analog voltage)"},
        {Cmd::OtherPins, "Other pins", 7, "Pin IRQ", "Pin Vrh (Analog voltage)"},
    };
    for (const auto& [opener, title, count, first, last] : sets) {
        SCOPED_TRACE(title);
        send(opener);
        EXPECT_EQ(windowTitles().back(), title);
        EXPECT_EQ(activeList().numberOfLines(), count);
        // As many full rows as lines means that the window opens without a need to scroll.
        EXPECT_EQ(activeList().fullLines(), count);
        EXPECT_EQ(namesOf(activeList()).front(), first);
        EXPECT_EQ(namesOf(activeList()).back(), last);
    }
}

TEST_F(RegisterWindowTest, AnalogPinsOpenWithRoomForTheirHighestVoltage) {
    send(Cmd::PortEPins);
    click(0);
    // The bar's maximum stays 0 only if the column already had room for four digits.
    type("5000\n");
    EXPECT_EQ(activeList().line(0)->valueText(), "5000");
    EXPECT_EQ(activeList().view().horizontalScrollBar()->maximum(), 0);
}

TEST_F(RegisterWindowTest, ValuesAreShownAndEditedInTheLinesOwnSystem) {
    click(0);
    type("1f\n");
    EXPECT_EQ(theKern->regA.get(), 0x1F);

    script.expectMenuChoice("Decimal");
    click(0, {}, Qt::RightButton);
    EXPECT_EQ(activeList().line(0)->valueText(), "31");
    // After the switch to decimal, $1f reads 31 and typed digits are decimal too, so this is ten
    // and not $10.
    type("10\n");
    EXPECT_EQ(theKern->regA.get(), 10);
    EXPECT_THAT(menuItems(), ElementsAre("&Binary", "&Octal", "&Decimal [x]", "&Hexadecimal", "-", "Set &breakpoint...",
                                         "-", "Remove &line"));

    script.expectBox("does not fit in 8 bits");
    script.expectDialog("Expression input");
    // One more than 8 bits can hold; the dialog that follows is given no new value, so A keeps 10.
    type("256\n");
    EXPECT_EQ(theKern->regA.get(), 10);

    click(1, Qt::ShiftModifier);
    EXPECT_THAT(menuItems(), IsSupersetOf({"&Decimal", "&Hexadecimal", "Remove &lines"}));
}

TEST_F(RegisterWindowTest, TheCycleCounterIsLeftAloneBetweenFrames) {
    ASSERT_TRUE(eClock.cycles.isObserved());
    // The first change makes the window let go of the counter, and the next frame takes it up
    // again.
    theKern->step();
    EXPECT_FALSE(eClock.cycles.isObserved());
    settle();
    EXPECT_TRUE(eClock.cycles.isObserved());
}

TEST_F(RegisterWindowTest, DoubleClickInvertsAPinAndEditsAnythingElse) {
    send(Cmd::OtherPins);
    // Row 0 is the digital pin IRQ, which goes from 1 to 0 and back without an editor. Row 6 is an
    // analog voltage, which has no opposite, so it is edited.
    doubleClick(0);
    EXPECT_EQ(uiModel(ModelIndex::IRQ).get(), 0U);
    doubleClick(0);
    EXPECT_EQ(uiModel(ModelIndex::IRQ).get(), 1U);
    EXPECT_FALSE(isEditing(activeList()));
    doubleClick(6);
    EXPECT_TRUE(isEditing(activeList()));
}

TEST_F(RegisterWindowTest, BreakpointsColourTheirLinesAndF5TogglesThem) {
    AListWindow& list = activeList();
    AUIModel& a = uiModel(ModelIndex::A);
    click(0);
    script.expectDialog("Set breakpoint", [](QDialog& dialog) {
        field<QLineEdit>(dialog, "Value").setText("10");
        press(dialog, "OK");
    });
    key(Qt::Key_F5);
    EXPECT_THAT(menuItems(), Contains("&Remove breakpoint"));
    // Moves the selection off row 0 before the colour of that row is read.
    click(1);
    EXPECT_EQ(paintedColour(list, 0), colours::breakpoint);
    a.set(0x10);
    EXPECT_EQ(paintedColour(list, 0), colours::hit);
    // A NOP leaves A at $10, so the colour goes back because of the run and not because the value
    // changed.
    theMemory->cell(theKern->regPC.get()).set(0x01); // NOP
    command("step");
    EXPECT_EQ(paintedColour(list, 0), colours::breakpoint);

    click(0, Qt::ShiftModifier);
    key(Qt::Key_F5);
    EXPECT_EQ(a.breakpointCount(), 1) << "two lines are selected";

    click(0);
    a.addBreakpointAt(0x20);
    // The dialog names breakpoints in the line's own system, so $20 is listed as 32 below.
    send(Cmd::Decimal);
    EXPECT_THAT(menuItems(), IsSupersetOf({"&Remove breakpoints...", "Remove &all breakpoints"}));
    script.expectDialog("Remove breakpoints", [](QDialog& dialog) {
        selectRow(child<QListWidget>(dialog), "register A = 32");
        press(dialog, "OK");
    });
    // With two breakpoints F5 asks which one to remove. After that a single one is left, and the
    // next F5 removes it without a dialog.
    key(Qt::Key_F5);
    EXPECT_TRUE(a.hasBreakpointAt(0x10));
    key(Qt::Key_F5);
    EXPECT_FALSE(a.hasBreakpoints());
}

TEST_F(RegisterWindowTest, CancellingSkipsTheRemainingBreakpointsButNotTheRemainingLabels) {
    send(Cmd::PulseAccumulator);
    click(0);
    click(1, Qt::ShiftModifier);
    // Two lines are selected but only one dialog is expected: cancelling the first drops the
    // second. For labels the second dialog still comes and names the second line.
    script.expectDialog("Set breakpoint");
    send(Cmd::SetLineBreakpoint);
    script.expectDialog("Set label");
    script.expectInput("Set label", "count");
    send(Cmd::SetLineLabel);
    EXPECT_THAT(namesOf(activeList()), ElementsAre("PACTL, M $1026", "COUNT, PACNT, M $1027"));

    click(1);
    EXPECT_THAT(menuItems(), IsSupersetOf({"Set &label...", "&Remove labels", "Remove &all labels"}));
    // Takes away every label of the line, the built-in PACNT as well as COUNT, but leaves PACTL on
    // the other line.
    send(Cmd::RemoveLineLabels);
    EXPECT_THAT(namesOf(activeList()), ElementsAre("PACTL, M $1026", "M $1027"));
}

TEST_F(RegisterWindowTest, RemovedLinesComeBackAtTheEnd) {
    command("dal");
    send(Cmd::HandshakeRegisters);
    click(0);
    click(1, Qt::ShiftModifier);
    // Takes out $1002 and $1004, the first two lines of this set.
    key(Qt::Key_Delete);
    EXPECT_THAT(menuItems(), ElementsAre("Set &breakpoint...", "-", "&Add removed lines..."));
    script.expectDialog("Handshake registers dialog", [](QDialog& dialog) {
        selectRow(child<QListWidget>(dialog), "M $1004");
        press(dialog, "OK");
    });
    // With two lines missing, the first Insert asks and brings back $1004. The second has only
    // $1002 left and adds it without asking, and the third finds nothing to add.
    key(Qt::Key_Insert);
    key(Qt::Key_Insert);
    key(Qt::Key_Insert);
    EXPECT_THAT(namesOf(activeList()), ElementsAre("M $1003", "M $1005", "M $1004", "M $1002"));

    click(0);
    click(3, Qt::ShiftModifier);
    // Removing the last lines closes the window.
    key(Qt::Key_Delete);
    EXPECT_THAT(windowTitles(), ElementsAre("Commands", "CPU registers"));
}

TEST_F(RegisterWindowTest, ACustomWindowHasTheChosenModelsInTheOrderOfChoosing) {
    script.expectDialog("Custom made window dialog", [&](QDialog& dialog) {
        auto& candidates = field<QListWidget>(dialog, "Register list");
        auto& title = field<QLineEdit>(dialog, "Title");
        selectRow(candidates, "register B");
        press(dialog, "Add >>");
        selectRow(field<QListWidget>(dialog, "Registers in window"), "register B");
        // A removed register returns to the candidates, so it can be chosen again.
        press(dialog, "<< Remove");
        EXPECT_THAT(rowsOf(candidates), Contains("register B"));
        selectRow(candidates, "register X");
        press(dialog, "Add >>");
        // Choosing $1000 a second time adds no second line but moves it behind $0080.
        for (const char* address : {"1000", "80", "1000"}) {
            script.expectInput("Set address", address);
            press(dialog, "Add memory place... >>");
        }
        EXPECT_THAT(rowsOf(candidates), testing::Not(Contains("PORTA, M $1000")));

        // A title of 256 characters is refused: the dialog stays open and puts its default back.
        // An empty title is accepted and replaced by a stock name.
        title.setText(QString(256, 't'));
        press(dialog, "OK");
        EXPECT_EQ(title.text(), "Your own window");
        title.clear();
        press(dialog, "OK");
    });
    send(Cmd::CustomWindow);
    EXPECT_EQ(windowTitles().back(), "Window without a name");
    EXPECT_THAT(namesOf(activeList()), ElementsAre("register X", "M $0080", "PORTA, M $1000"));
}

TEST_F(RegisterWindowTest, ACustomWindowTakesAHundredModelsAndNeedsOne) {
    script.expectDialog("Custom made window dialog", [&](QDialog& dialog) {
        auto& candidates = field<QListWidget>(dialog, "Register list");
        // Needs at least 101 candidates, as one more is selected after these have moved to the
        // other list.
        for (int row = 0; row < 100; ++row)
            candidates.item(row)->setSelected(true);
        press(dialog, "Add >>");
        candidates.item(0)->setSelected(true);
        script.expectBox("more than 100 registers");
        press(dialog, "Add >>");
        EXPECT_EQ(field<QListWidget>(dialog, "Registers in window").count(), 100);
        press(dialog, "Help");
        press(dialog, "<< Remove all");
        // With no register chosen, OK opens no window.
        press(dialog, "OK");
    });
    send(Cmd::CustomWindow);
    EXPECT_THAT(helpContexts, ElementsAre(0x4102));
    EXPECT_THAT(windowTitles(), ElementsAre("Commands", "CPU registers"));
}

} // namespace
} // namespace zelsim
