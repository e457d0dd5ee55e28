// Starting and ending the program.
#include "cpu/kern.h"
#include "gui/running_copy.h"
#include "gui/version.h"
#include "platform/profile.h"
#include "support/app_fixture.h"
#include "zelsim/program.h"

#include <QMessageBox>

namespace zelsim {
namespace {

using testing::ElementsAre;

constexpr const char* exitQuestion = "Exit the ZEL 68HC11 simulator: Do you really want to exit";

TEST(Program, RunsOnlyWithExactlyTheTokenAndARefusedCopyBlocksNobody) {
    const std::string token = startToken;
    // No argument, one character too many, one too few, and the token twice. Only a single
    // argument equal to the token will do.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {token + "x"}, {token.substr(1)}, {token, token}}) {
        DialogScript script;
        script.expectDialog(applicationName, [](QDialog& box) {
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(),
                      "This program can not run on its own.\nStart this program with zelsim11");
            EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // Checked while the box is open: a refused copy must not count as a running one, or it
            // would keep a proper start out.
            EXPECT_FALSE(RunningCopy::exists(simulatorClass));
            // runSimulator() waits for this box, so it has to be closed before the 1 can be
            // returned.
            box.accept();
        });
        EXPECT_EQ(runSimulator(arguments), 1);
    }
}

TEST(Program, ASecondCopyBringsTheFirstForwardOnRequest) {
    QWidget frame;
    RunningCopy first(simulatorClass);
    // From here on a request from another copy reaches `frame`, which is still hidden.
    first.serve(frame);
    DialogScript script;

    script.expectSystemBox("Er draait al een versie", "No");
    EXPECT_EQ(runSimulator({startToken}), 1);
    // Gives a request that should not have been sent the time to arrive.
    QTest::qWait(20);
    EXPECT_FALSE(frame.isVisible());

    script.expectSystemBox("Er draait al een versie", "Yes");
    EXPECT_EQ(runSimulator({startToken}), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isMaximized(); }));
}

TEST(Program, ClosesTheIntroWindowAndRunsUntilTheUserExits) {
    QWidget intro;
    intro.show();
    RunningCopy launcher(introClass);
    launcher.serve(intro);
    DialogScript script;
    script.expectBox(exitQuestion, "Exit");
    // Fires once the event loop of runSimulator() turns, so the simulator exists by then. The
    // close is posted, and the question it raises is answered by the script.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(RunningCopy::exists(simulatorClass));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !intro.isVisible(); }));
        theApp->postClose();
    });
    EXPECT_EQ(runSimulator({startToken}), 0);
    EXPECT_FALSE(RunningCopy::exists(simulatorClass));
}

TEST(Program, EndsWithABoxWhenACommandThrows) {
    // One case for each way of catching: the memory error, another standard exception, and a value
    // that is no exception class.
    const std::pair<std::exception_ptr, const char*> cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), "Memory failure: std::bad_alloc"},
        {std::make_exception_ptr(std::runtime_error("out of order")), "Program failure: out of order"},
        {std::make_exception_ptr(42), "Unknown failure: I am completly confused!"},
    };
    for (const auto& [failure, box] : cases) {
        DialogScript script;
        script.expectSystemBox(box);
        QTimer user;
        user.callOnTimeout([&user, failure = failure] {
            // The timer has no interval and would fire again and again. It must stop before the
            // command throws, since nothing after that is reached.
            user.stop();
            theApp->commands.add(Cmd::About, [&] { std::rethrow_exception(failure); });
            theApp->send(Cmd::About);
        });
        user.start();
        EXPECT_EQ(runSimulator({startToken}), -1);
        // The failed application must be gone before the next round starts another.
        EXPECT_EQ(theApp, nullptr);
    }
}

using Start = AppFixture;

TEST_F(Start, OpensTwoWindowsOnTheMemoryMapOfTheSettings) {
    EXPECT_THAT(windowTitles(), ElementsAre("Commands", "CPU registers"));
    EXPECT_EQ(theKern->regPC.get(), 0xC000);

    Profile("MemoryMap").writeInt("RAMBLOCKs", 4);
    Profile("MemoryMap").writeInt("ROMBLOCKs", 32);
    restart();
    // Four blocks of 256 bytes end at $03FF, where the stack starts. The 32 ROM blocks take $2000
    // bytes at the top of memory, so the program starts at $10000 - $2000 = $E000.
    EXPECT_EQ(theKern->regSP.get(), 0x03FF);
    EXPECT_EQ(theKern->regPC.get(), 0xE000);
    EXPECT_EQ(Profile("Assembler").getString("AssBeginAdres", ""), "$e000");
}

using Exit = AppFixture;

TEST_F(Exit, CanBeCancelledAndRemembersAMaximizedWindow) {
    app->frame().showMaximized();
    script.expectBox(exitQuestion, "Cancel");
    send(Cmd::Exit);
    EXPECT_TRUE(app->frame().isVisible());

    script.expectBox(exitQuestion, "Exit");
    send(Cmd::Exit);
    EXPECT_FALSE(app->frame().isVisible());
    restart();
    EXPECT_TRUE(app->frame().isMaximized());
}

TEST_F(Exit, IsRefusedDuringARun) {
    script.expectBox(exitQuestion, "Exit");
    // The refusal comes only after the user has confirmed the exit. The run goes on, and `closing`
    // must be false again.
    script.expectBox("It is not possible to close this window\nas long as the simulator runs.");
    duringARun([&] { EXPECT_FALSE(app->frame().close()); });
    EXPECT_FALSE(app->closing);
    EXPECT_THAT(windowTitles(), ElementsAre("Commands", "CPU registers"));
}

TEST_F(Exit, ClosesNoWindowWhenTheUserKeepsAnUnsavedText) {
    send(Cmd::New);
    type(" NOP");
    script.expectBox(exitQuestion, "Exit");
    // Cancelling the save cancels the whole exit: the editor and the two windows of the start must
    // all still be there.
    script.expectBox("save", "Cancel");
    send(Cmd::Exit);
    EXPECT_TRUE(app->frame().isVisible());
    EXPECT_EQ(windowTitles().size(), 3);
}

} // namespace
} // namespace zelsim
