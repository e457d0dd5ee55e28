// No order of opening, closing, iconizing and assembling, during a run or outside one, may crash or leave the windows
// in disorder. The sanitizers make the most of this test.
#include "gui/editor/edit_window.h"
#include "platform/files.h"
#include "support/app_fixture.h"

#include <QMdiArea>

#include <random>

namespace zelsim {
namespace {

// Assemble and Run are not in this list, because assemble() and runAndAct() send them after some
// preparation. Exit is absent too: the application has to last for all the steps.
constexpr Cmd menuCommands[] = {
    Cmd::CpuRegisters,
    Cmd::TimerRegisters,
    Cmd::PortBPins,
    Cmd::Stack,
    Cmd::LabelList,
    Cmd::Disassembler,
    Cmd::BreakpointList,
    Cmd::IoBox,
    Cmd::Sliders,
    Cmd::Resistance,
    Cmd::Capacity,
    Cmd::SerialReceiver,
    Cmd::SerialTransmitter,
    Cmd::Tile,
    Cmd::Cascade,
    Cmd::Step,
    Cmd::StandardLabels,
    Cmd::RemoveAllLabels,
    Cmd::RemoveAllBreakpoints,
};
constexpr const char* commandLines[] = {"BR M $0000 == $55", "BR PC $C100", "LABEL HERE $0000", "PC $C000",
                                        "PC $D000",          "M $C003 $4A", "SP $0080"};
constexpr Qt::Key keys[] = {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_F5, Qt::Key_Tab, Qt::Key_F10, Qt::Key_Escape};

struct Monkey : AppFixture, testing::WithParamInterface<unsigned> {
    template <class Range>
    auto any(const Range& range) {
        // The range must not be empty, since its size is the divisor.
        return range[random() % std::size(range)];
    }

    void actOnAWindow(zelsimMDIChild& window) {
        using Action = void (*)(zelsimMDIChild&);
        // Closing is listed twice, which gives it two chances in six.
        constexpr Action actions[] = {
            [](zelsimMDIChild& w) { w.close(); },         [](zelsimMDIChild& w) { w.close(); },
            [](zelsimMDIChild& w) { w.showMinimized(); }, [](zelsimMDIChild& w) { w.showMaximized(); },
            [](zelsimMDIChild& w) { w.showNormal(); },    [](zelsimMDIChild& w) { w.bringToTop(); },
        };
        any(actions)(window);
    }

    void assemble() {
        openEditor("loop.asm");
        app->send(Cmd::Assemble);
    }

    void runAndAct() {
        // The actions are handed over before the run starts and are carried out while it lasts.
        // They can't start a run inside this one, since act() checks notRunning() first.
        duringNextRun([&] {
            for (int i = 0; i < 4; ++i)
                act();
        });
        app->send(Cmd::Run);
        // Replaces the actions by an empty one, so that they can't linger and turn up in a later
        // run if this one never began.
        duringNextRun({});
    }

    void act() {
        // Of the 16 values, 4 send a menu command, 6 act on a window, 2 press a key, 2 type a
        // command line, 1 assembles and 1 runs. During a run the last does nothing.
        const unsigned dice = random() % 16;
        if (dice < 4)
            app->send(any(menuCommands));
        else if (dice < 10)
            actOnAWindow(*any(app->windows()));
        else if (dice < 12)
            key(any(keys));
        else if (dice < 14)
            command(any(commandLines));
        else if (dice < 15)
            assemble();
        else if (notRunning())
            runAndAct();
        // Half the time the next action meets windows whose events are still pending.
        if (random() % 2)
            settle();
    }

    // The seed is the test parameter, so a failing seed repeats the same choices.
    std::mt19937 random{GetParam()};
};

TEST_P(Monkey, LeavesTheWindowsInOrder) {
    // The program branches back for ever, so a run doesn't end by itself.
    writeFile("loop.asm", " LDS #$FF\nLOOP INCA\n STAA $1004\n STAA 1\n PSHA\n PULA\n BRA LOOP\n");
    script.tolerateOthers();
    for (int step = 0; step < 250; ++step) {
        act();
        ASSERT_EQ(app->mdiClient->subWindowList().size(), app->windows().size()) << "step " << step;
        ASSERT_NE(app->activeWindow(), nullptr) << "step " << step;
        ASSERT_EQ(windowTitles().front(), "Commands") << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0U, 3U));

} // namespace
} // namespace zelsim
