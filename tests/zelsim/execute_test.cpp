// The Execute menu.
#include "cpu/clock.h"
#include "cpu/kern.h"
#include "gui/program/listing_window.h"
#include "platform/profile.h"
#include "support/app_fixture.h"

namespace zelsim {
namespace {

// Works the run commands through the menus and keys; a loop assembled at $C000 serves as the
// program.
struct Execute : AppFixture {
    void assemble(const std::string& source) {
        send(Cmd::New);
        type(source);
        key(Qt::Key_A, Qt::ControlModifier);
    }
    // The instructions lie at C000 (CLRA), C001 (INCA), C002 (NOP) and C003 (BRA). The loop never
    // ends by itself, so a run needs a breakpoint or the user to stop it.
    void assembleLoop() { assemble(" CLRA\nLOOP INCA\n NOP\n BRA LOOP\n"); }

    // The commands should change together, so tests expect 0 or 4; a number between would mean
    // that they disagree.
    [[nodiscard]] int enabledRunCommands() const {
        return std::ranges::count_if(std::array{Cmd::Run, Cmd::RunUntil, Cmd::RunFrom, Cmd::Step},
                                     [&](Cmd command) { return app->commands.isEnabled(command); });
    }
};

TEST_F(Execute, NeedsAGoodListingOrTheDisassembler) {
    EXPECT_EQ(enabledRunCommands(), 0);
    assembleLoop();
    EXPECT_EQ(enabledRunCommands(), 4);
    // Has to be announced before assembling, because the box is modal and appears during that
    // call.
    script.expectBox("Number of errors: 1");
    assemble(" WRONG\n");
    EXPECT_EQ(enabledRunCommands(), 0);
    send(Cmd::Disassembler);
    EXPECT_EQ(enabledRunCommands(), 4);
    // Closing this window must not take the commands away again.
    window<ListWindow>().close();
    EXPECT_EQ(enabledRunCommands(), 4);
    duringNextRun([&] { EXPECT_EQ(enabledRunCommands(), 0); });
    send(Cmd::Run);
}

TEST_F(Execute, StepsRunsUntilAndRunsFrom) {
    assembleLoop();
    key(Qt::Key_F7);
    EXPECT_EQ(theKern->regPC.get(), 0xC001);

    script.expectInput("Set address", "C003");
    key(Qt::Key_F4);
    // INCA and NOP have run, so A is 1, and the breakpoint count below shows that running to an
    // address leaves no breakpoint behind.
    EXPECT_EQ(theKern->regPC.get(), 0xC003);
    EXPECT_EQ(theKern->regA.get(), 1);
    EXPECT_EQ(theUIModelManager->breakpointCount, 0);

    command("BR PC $C002");
    script.expectInput("Set address", "C000");
    send(Cmd::RunFrom);
    // Starting again at C000 repeats CLRA, so A is 1 here and not 2, and the breakpoint stops the
    // run before NOP.
    EXPECT_EQ(theKern->regPC.get(), 0xC002);
    EXPECT_EQ(theKern->regA.get(), 1);
}

TEST_F(Execute, F2StopsARunFromAnyWindowAndOpensNoFindDialog) {
    assembleLoop();
    // Plays the user's action in the middle of a run and checks that the run is flagged as stopped
    // right after it, not merely later.
    const auto expectStop = [&](const std::function<void()>& user) {
        duringNextRun([&] {
            user();
            EXPECT_FALSE(runningFlag.get());
        });
        app->commands.execute(Cmd::Run);
        settle();
    };
    expectStop([&] { key(Qt::Key_F2, Qt::ControlModifier); });
    for (zelsimMDIChild* window : app->windows())
        expectStop([&] {
            window->bringToTop();
            key(Qt::Key_F2);
        });
    // The key goes to the dialog itself, which is modal at that moment; the script then cancels
    // the dialog.
    script.expectDialog("Font", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_F2); });
    expectStop([&] { send(Cmd::Font); });
    EXPECT_THAT(app->frame().findChildren<QDialog*>(), testing::IsEmpty());
}

TEST_F(Execute, ResetAsksUnlessToldNotTo) {
    const std::string question = "ZEL 68HC11 simulator message: Do you want to reset the simulated 68HC11 chip?";
    // Any value but zero would do: it shows whether the reset took place.
    eClock.cycles.set(7);
    script.expectBox(question, "No");
    send(Cmd::Reset);
    EXPECT_EQ(eClock.cycles.get(), 7);
    script.expectBox(question, "Yes");
    send(Cmd::Reset);
    EXPECT_EQ(eClock.cycles.get(), 0);

    // With the flag off no box is announced to the script, so a question would fail the test.
    Profile("Simulator").writeFlag("ConfermReset", false);
    eClock.cycles.set(7);
    send(Cmd::Reset);
    EXPECT_EQ(eClock.cycles.get(), 0);
}

TEST_F(Execute, SetsThePcAndTheSp) {
    script.expectInput("Set register", "D000");
    send(Cmd::SetPc);
    script.expectInput("Set register", "80");
    send(Cmd::SetSp);
    // Without an action the dialog is cancelled, so the SP must keep the 0x80 set before.
    script.expectDialog("Set register");
    send(Cmd::SetSp);
    EXPECT_EQ(theKern->pc.get(), 0xD000);
    EXPECT_EQ(theKern->regSP.get(), 0x80);
}

} // namespace
} // namespace zelsim
