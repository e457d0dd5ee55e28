/*
 * Runs the intro window and the launcher against small shell scripts that take the place of the
 * simulator. The scripts leave files behind, from which the tests learn whether, when and with
 * which arguments they were started. Message boxes are foreseen in a DialogScript, which therefore
 * has to exist before the launcher runs. The last tests hold a RunningCopy themselves, to play a
 * simulator or a launcher that is already there.
 */
#include "gui/running_copy.h"
#include "launcher/intro_window.h"
#include "launcher/launcher.h"
#include "platform/files.h"
#include "support/dialog_script.h"

#include <QTest>

#include <thread>

#include <gmock/gmock.h>

namespace zelsim {
namespace {

namespace fs = std::filesystem;

fs::path fakeSimulator(const std::string& contents, fs::perms permissions = fs::perms::owner_all) {
    // A shell would stumble over this name.
    fs::path file = fs::absolute("a b; c") / "zelsim";
    fs::create_directories(file.parent_path());
    writeFile(file, contents);
    // Comes after the writing, because one test leaves the owner only the right to read, with
    // which the file could not be filled.
    fs::permissions(file, permissions);
    return file;
}

/// Lets the start timer fire now and waits for the window to close.
void startAndWait(IntroWindow& window) {
    window.show();
    window.startTimer.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST(Launcher, StartsTheSimulatorWithTheTokenAndDoesNotOutstayOneThatEnds) {
    const DialogScript noBoxes;
    // The script notes the number of its arguments and the first one, so "1 " followed by the
    // token also proves that nothing else was passed. It ends at once, and the window has to close
    // all the same.
    IntroWindow window(fakeSimulator("#!/bin/sh\necho \"$# $1\" > arguments\n"));
    startAndWait(window);
    EXPECT_EQ(readFile("arguments"), std::string("1 ") + startToken + '\n');
}

TEST(Launcher, StartsTheSimulatorNoSoonerThanTwoSecondsAfterTheWindowIsUp) {
    using namespace std::chrono;
    const DialogScript noBoxes;
    // Writes the time of its start in nanoseconds since the epoch, which can be compared with
    // system_clock.
    IntroWindow window(fakeSimulator("#!/bin/sh\ndate +%s%N > started\n"));
    // If the two seconds counted from the construction, the script would start about 1700 ms after
    // the window is shown and the test would fail.
    std::this_thread::sleep_for(300ms); // A slow start of the launcher does not count.
    const auto shown = system_clock::now();
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    const nanoseconds started(std::stoll(readFile("started").value()));
    EXPECT_GE(duration_cast<milliseconds>(started - shown.time_since_epoch()).count(), 2000);
}

TEST(Launcher, TellsWhyTheSimulatorDoesNotStart) {
    const auto expectError = [](const fs::path& file, const std::string& text) {
        DialogScript script;
        script.expectSystemBox("ZEL 68HC11 simulator execution error: Cann't execute program: " + text);
        IntroWindow window(file);
        startAndWait(window);
    };
    // A missing file and a script that exits with 127 give the same message. A file without a #!
    // line must be refused as corrupt and not be handed to a shell, which would create
    // run-by-a-shell. Without the right to execute, the error number is 5.
    expectError(fs::absolute("zelsim"), "2\nThe file zelsim is not found or corrupt.");
    expectError(fakeSimulator("#!/bin/sh\nexit 127\n"), "2\nThe file zelsim is not found or corrupt.");
    expectError(fakeSimulator("touch run-by-a-shell\n"), "11\nThe file zelsim was corrupt.");
    expectError(fakeSimulator("#!/bin/sh\n", fs::perms::owner_read), "5\nAttempt was made");
    EXPECT_FALSE(fs::exists("run-by-a-shell"));
}

TEST(Launcher, AClickPostponesTheStartAndOnlyTheHotSpotRollsTheCredits) {
    IntroWindow window("zelsim");
    window.show();
    EXPECT_EQ(window.startTimer.interval(), 2000);
    // One pixel beside the hot spot: the click puts the start off from 2 to 30 seconds but must
    // not roll the credits. The next click, at 124, is inside, and the picture begins to change.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {125, 244});
    EXPECT_EQ(window.startTimer.interval(), 30000);
    EXPECT_FALSE(window.creditsTimer.isActive());

    const QImage before = window.grab().toImage();
    QTest::mouseClick(&window, Qt::LeftButton, {}, {124, 244});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.grab().toImage() != before; }));
}

TEST(Launcher, OffersToActivateARunningSimulator) {
    QWidget frame;
    RunningCopy simulator(simulatorClass);
    simulator.serve(frame);
    DialogScript script;

    script.expectSystemBox("do you want to activate this running instance?", "No");
    EXPECT_EQ(launcherMain(), 1);
    // Gives a wrongly sent request the time to arrive before the frame is checked.
    QTest::qWait(20);
    EXPECT_FALSE(frame.isVisible());

    script.expectSystemBox("do you want to activate this running instance?", "Yes");
    EXPECT_EQ(launcherMain(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isVisible(); }));
}

TEST(Launcher, RefusesToRunTwice) {
    // Holds the launcher's own class, so that launcherMain() finds itself running already.
    const RunningCopy other(introClass);
    DialogScript script;
    script.expectSystemBox("ZEL 68HC11 simulator: There is already an instance of this program running.");
    EXPECT_EQ(launcherMain(), 1);
}

} // namespace
} // namespace zelsim
