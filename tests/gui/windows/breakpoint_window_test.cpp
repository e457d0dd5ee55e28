/*
 * Tests the window that lists breakpoints, one to a line, against changes made by commands, by a
 * dialog and by editing in place. The constructor sets three breakpoints before it opens the
 * window, since the menu command is disabled without any. The last two tests tell apart where the
 * last breakpoint is removed from during a run.
 */
#include "gui/windows/breakpoint_window.h"

#include "cpu/memory.h"
#include "debug/ui_model_manager.h"
#include "support/list_fixture.h"

#include <QComboBox>

namespace zelsim {
namespace {

using testing::ElementsAre;

class BreakpointWindowTest : public ListFixture {
protected:
    BreakpointWindowTest() {
        EXPECT_FALSE(app->isEnabled(Cmd::BreakpointList));
        for (const char* line : {"br a 10", "br a > 20 3", "br m 80 1"})
            command(line);
        // The branch to itself keeps a run going until something stops it.
        theMemory->setWord(0xC000, 0x20FE); // BRA *
        send(Cmd::BreakpointList);
    }

    bool isOpen() const { return app->findWindow<BreakpointWindow>() != nullptr; }

    AUIModel& a = uiModel(ModelIndex::A);
};

TEST_F(BreakpointWindowTest, FollowsBreakpointsHitsAndLabels) {
    AListWindow& list = activeList();
    // The value $21 meets only > $20 and brings its count to 1 of 3, so that row keeps the plain
    // colour. Then $10 meets the condition without a count, which is a hit at once.
    a.set(0x21);
    a.set(0x10);
    command("label count 80");
    EXPECT_THAT(linesOf(list),
                ElementsAre("COUNT, M $0080|= $01", "register A|> $20 init=3 count=1", "register A|= $10"));
    EXPECT_EQ(paintedColour(list, 1), colours::breakpoint);
    EXPECT_EQ(paintedColour(list, 2), colours::hit);
    command("step");
    EXPECT_EQ(paintedColour(list, 2), colours::breakpoint);

    click(2);
    script.expectDialog("Set breakpoint", [](QDialog& dialog) {
        EXPECT_EQ(field<QComboBox>(dialog, "Name").currentText(), "register A");
        field<QLineEdit>(dialog, "Value").setText("7");
        press(dialog, "OK");
    });
    key(Qt::Key_Insert);
    EXPECT_EQ(linesOf(list).at(1), "register A|= $07");
    EXPECT_THAT(menuItems(), ElementsAre("Add &breakpoint..."));
}

TEST_F(BreakpointWindowTest, AnEditReplacesTheCondition) {
    click(1);
    type("<> 5\n");
    EXPECT_THAT(linesOf(activeList()), ElementsAre("M $0080|= $01", "register A|<> $05", "register A|= $10"));
    // A condition that can not be read opens a dialog, and the old one stays in force.
    script.expectDialog("Expression input");
    type("= (\n");
    EXPECT_TRUE(a.hasBreakpoint({5, Comparison::NE}));

    // A bare value means "=", and = $10 exists already, so the two breakpoints become one.
    type("10\n");
    EXPECT_THAT(linesOf(activeList()), ElementsAre("M $0080|= $01", "register A|= $10"));
    EXPECT_EQ(a.breakpointCount(), 1);
}

TEST_F(BreakpointWindowTest, AcceptingAnEditUnchangedChangesNothing) {
    command("br pe0 > 2500");
    command("br x & 11");
    showRows(6);
    for (const Cmd radix : {Cmd::Binary, Cmd::Octal, Cmd::Decimal, Cmd::Hexadecimal}) {
        for (int row = 0; row < 5; ++row) {
            click(row);
            send(radix);
            const Texts before = linesOf(activeList());
            // The first Return opens the edit and the second accepts it, so the text shown in each
            // radix has to read back as the same condition, with its counts.
            type("\n\n");
            EXPECT_EQ(linesOf(activeList()), before);
        }
    }
}

TEST_F(BreakpointWindowTest, DeletingTheLastLineClosesTheWindowAndLetsTheRunGoOn) {
    click(0);
    click(1, Qt::ShiftModifier);
    EXPECT_THAT(menuItems(), ElementsAre("&Binary", "&Octal", "&Decimal", "&Hexadecimal [x]", "-", "Add &breakpoint...",
                                         "&Remove breakpoints..."));
    key(Qt::Key_Delete);
    EXPECT_THAT(linesOf(activeList()), ElementsAre("register A|= $10"));
    duringNextRun([&] {
        click(0);
        key(Qt::Key_Delete);
        // Deleting in the window itself lets the run go on, though no breakpoint is left to end
        // it.
        EXPECT_TRUE(runningFlag.get());
    });
    command("run c000");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(theUIModelManager->breakpointCount, 0);
}

TEST_F(BreakpointWindowTest, LosingTheLastBreakpointElsewhereClosesTheWindowAndStopsTheRun) {
    // Only register A keeps breakpoints, so either command below removes the last ones. Unlike a
    // deletion in the window, this stops the run.
    command("db m 80 *");
    for (const char* removal : {"db a *", "dba"}) {
        duringNextRun([&] {
            command(removal);
            EXPECT_FALSE(runningFlag.get());
        });
        command("run c000");
        EXPECT_FALSE(isOpen());
        command("br a 1");
        send(Cmd::BreakpointList);
    }
}

} // namespace
} // namespace zelsim
