/*
 * Types into the command window, sends it menu commands and floods it with output, then compares
 * its lines and the simulated registers. Prompts and output are lines of one list, and the last
 * line takes the next command. Within a test, later checks build on lines that earlier steps left
 * behind, so the steps cannot be reordered.
 */
#include "gui/windows/command_window.h"

#include "cpu/kern.h"
#include "support/list_fixture.h"

namespace zelsim {
namespace {

using testing::ElementsAre;

class CommandWindowTest : public ListFixture {
protected:
    CommandWindowTest() {
        console.bringToTop();
        settle();
    }

    Texts lastLines(int count) const {
        const Texts all = linesOf(console);
        return {all.end() - count, all.end()};
    }

    CommandWindow& console = *theCommandWindow;
};

TEST_F(CommandWindowTest, ExecutesRepeatsAndReusesCommands) {
    type("a 12\na\n");
    EXPECT_THAT(lastLines(3), ElementsAre("ZELSIM11> |a", ">|register A = $12.", "ZELSIM11> |"));
    const int typedLine = console.numberOfLines() - 3;

    // The register changes without a command, so $34 proves that an empty line runs "a" again and
    // does not copy its old output.
    theKern->regA.set(0x34);
    type("\n");
    EXPECT_THAT(lastLines(3), ElementsAre("ZELSIM11> |a", ">|register A = $34.", "ZELSIM11> |"));

    console.setCurrent(*console.line(typedLine));
    key(Qt::Key_End);
    // Added to the old text this gives "a 56", which runs as a new command while the old line
    // keeps "a".
    type(" 56\n");
    EXPECT_EQ(theKern->regA.get(), 0x56);
    EXPECT_EQ(console.line(typedLine)->valueText(), "a");

    console.setCurrent(*console.line(2));
    EXPECT_THAT(menuItems(), ElementsAre("&Help", "-", "&Repeat this command"));
    send(Cmd::RepeatCommand);
    EXPECT_EQ(theKern->regA.get(), 0x12);
    EXPECT_EQ(console.current(), console.lastLine());
    EXPECT_TRUE(console.isInFullView(*console.lastLine()));
}

TEST_F(CommandWindowTest, OutputIsWalkedButNotEdited) {
    commandOutput("step by step");
    key(Qt::Key_Up);
    type("x\n");
    doubleClick(2);
    EXPECT_FALSE(isEditing(console));
    EXPECT_THAT(menuItems(), ElementsAre("&Help"));

    send(Cmd::CommandHelp);
    command("step ?");
    ASSERT_EQ(helpContexts.size(), 2U);
    EXPECT_EQ(helpContexts[0], helpContexts[1]);

    key(Qt::Key_Up);
    key(Qt::Key_Home);
    EXPECT_EQ(console.current(), console.line(0));
}

TEST_F(CommandWindowTest, KeepsTheGreetingAndTheNewestLines) {
    // Of the 300 lines kept, one is the greeting and one the prompt, which leaves 298 numbers: 702
    // to 999. Number 990 is among them, and its 500 dots make it too wide for the window.
    for (int number = 0; number < 1000; ++number)
        commandOutput(number, std::string(number == 990 ? 500 : 0, '.'));
    settle();
    ASSERT_EQ(console.numberOfLines(), 300);
    EXPECT_EQ(console.line(0)->valueText(), "The last 300 output lines will appear in this window...");
    EXPECT_EQ(console.line(1)->valueText(), "702");
    EXPECT_THAT(lastLines(2), ElementsAre(">|999", "ZELSIM11> |"));
    EXPECT_TRUE(console.isInFullView(*console.lastLine())) << "though a scroll bar took a row";

    console.makeVisible(*console.line(100));
    // Pushes out 702, so 801 moves from index 100 to 99 and the top index has to move with it.
    commandOutput("more");
    EXPECT_EQ(console.line(console.topIndex())->valueText(), "801") << "who reads back is left alone";
}

TEST_F(CommandWindowTest, ACommandCanBeTypedIntoAFloodOfOutput) {
    theMemory->setWord(0xC000, 0x20FE); // BRA *
    type("view pc\n");
    duringNextRun([&] {
        // The command stays half typed during 1000 steps; $77 in A shows that their output did not
        // break it up.
        type("a ");
        for (int line = 0; line < 1000; ++line)
            theKern->step();
        type("77\n");
    });
    type("run c000\n");
    EXPECT_EQ(theKern->regA.get(), 0x77);
    EXPECT_EQ(console.numberOfLines(), 300);
}

TEST_F(CommandWindowTest, ARunThatMaximizingSetsOffWaitsUntilTheWindowHasItsSize) {
    theMemory->setWord(0xC000, 0x20FE); // BRA *
    int widthInRun = 0;
    duringNextRun([&] { widthInRun = console.view().viewport()->width(); });
    // No Enter follows, so it is the maximizing that starts this command.
    type("run c000");
    console.showMaximized();
    settle();
    EXPECT_EQ(widthInRun, console.view().viewport()->width());
}

TEST_F(CommandWindowTest, ClosesOnlyWithTheProgram) {
    EXPECT_FALSE(console.close());
    const QAction& closeItem = *console.systemMenu()->actions().constLast();
    EXPECT_EQ(closeItem.text(), "E&xit\tCtrl+F4");
    EXPECT_FALSE(closeItem.isEnabled());

    script.expectBox("Do you really want to exit", "Exit");
    type("quit\n");
    EXPECT_FALSE(app->frame().isVisible());
}

} // namespace
} // namespace zelsim
