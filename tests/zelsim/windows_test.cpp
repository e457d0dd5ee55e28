// What all MDI windows share: their life, their commands, their place and their repainting.
#include "gui/message_box.h"
#include "gui/placement.h"
#include "gui/program/listing_window.h"
#include "gui/windows/register_window.h"
#include "lab/panels/io_box.h"
#include "lab/panels/sliders.h"
#include "support/app_fixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <map>

namespace zelsim {
namespace {

struct Windows : AppFixture {
    // The default client is made anew for each call. The application takes over the window, so the
    // returned reference is good only until the window is deleted.
    zelsimMDIChild& openPlain(QSize size = {300, 200}, QWidget* client = new QLineEdit) {
        auto plain = std::make_unique<zelsimMDIChild>("Plain", Icon::IoBox, client);
        plain->resize(size);
        zelsimMDIChild& opened = app->open(std::move(plain));
        settle();
        return opened;
    }

    void expectApart() const {
        for (const zelsimMDIChild* one : app->windows())
            for (const zelsimMDIChild* other : app->windows())
                EXPECT_TRUE(one == other || !one->geometry().intersects(other->geometry()));
    }

    // Stricter than expectApart(): the windows must also lie wholly inside the area, so this suits
    // only layouts that need no scrolling.
    void expectSideBySide() const {
        for (const zelsimMDIChild* one : app->windows())
            EXPECT_TRUE(app->mdiClient->rect().contains(one->geometry()));
        expectApart();
    }

    /// How many windows share each left edge (or top edge), from the left (or the top).
    [[nodiscard]] std::vector<int> linesAfter(Cmd arrange, int (QRect::*edge)() const) {
        send(arrange);
        // The map sorts by position, and its counts become the result: left edges 0, 0, 500, 500,
        // 500 give {2, 3}.
        std::map<int, int> windowsAt;
        for (const zelsimMDIChild* window : app->windows())
            ++windowsAt[(window->geometry().*edge)()];
        std::vector<int> lines;
        for (const auto& [at, count] : windowsAt)
            lines.push_back(count);
        return lines;
    }
};

TEST_F(Windows, RefuseToCloseOnlyDuringARun) {
    // A QPointer becomes null when its window is deleted, so it can tell a hidden window from one
    // that is gone.
    const QPointer plain = &openPlain();
    script.expectBox("It is not possible to close this window");
    duringARun([&] { plain->close(); });
    ASSERT_TRUE(plain && plain->isVisible());

    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(app->findWindow<QLineEdit>(), nullptr);
    EXPECT_FALSE(plain);
    EXPECT_EQ(app->activeWindow()->windowTitle(), "CPU registers");
}

TEST_F(Windows, OutliveTheRunAndTheDialogDuringWhichTheyClosed) {
    QPointer<zelsimMDIChild> plain;
    const auto discardAndIdle = [&] {
        // Discarding hides the window at once, but the object must last until the run or the
        // dialog is over, because code further up the call stack may still use it.
        plain->discard();
        settle();
        EXPECT_TRUE(plain && !plain->isVisible());
    };
    plain = &openPlain();
    duringARun(discardAndIdle);
    EXPECT_FALSE(plain);

    plain = &openPlain();
    script.expectDialog("Box", [&](QDialog& box) {
        discardAndIdle();
        // A file's text must not be able to put pictures or links in a box.
        EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
    });
    // Returns only when the box is closed; the window may be deleted after that.
    messageBox("Box", "<b>");
    settle();
    EXPECT_FALSE(plain);
}

TEST_F(Windows, TheActiveOneHasTheFocusAndComesBeforeTheApplication) {
    zelsimMDIChild& first = openPlain();
    zelsimMDIChild& second = openPlain();
    int calls = 0;
    // Only `first` gets its own help command and blocks About. While `second` is active, F1 goes
    // to the application, which records 0x4000. Once `first` is on top its handler is called
    // instead, so each side ends with one call.
    first.commands.add(Cmd::HelpContents, [&] { ++calls; });
    first.commands.block(Cmd::About);
    key(Qt::Key_F1);
    EXPECT_TRUE(second.widget()->hasFocus());
    EXPECT_TRUE(app->isEnabled(Cmd::About));

    first.bringToTop();
    key(Qt::Key_F1);
    EXPECT_TRUE(first.widget()->hasFocus());
    EXPECT_FALSE(app->isEnabled(Cmd::About));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(helpContexts, testing::ElementsAre(0x4000));
}

TEST_F(Windows, NewOnesTakeAFreePlaceAndStayInsideTheArea) {
    openPlain();
    openPlain({400, 150});
    expectSideBySide();
    // An editor can scroll, so its window may be made to fit. A window around a line edit keeps
    // its size, as the test with 900 by 900 shows.
    EXPECT_TRUE(app->mdiClient->rect().contains(openPlain({5000, 5000}, new QPlainTextEdit).geometry()));
}

TEST(Placement, KeepsTheWidthOfTheContentUnlessNarrowerHidesNothing) {
    const QSize area(1000, 600);
    const QSize wanted(700, 400);
    const struct {
        std::vector<QRect> neighbours;
        bool mayShrink;
        QRect place;
    } cases[] = {
        {{{0, 0, 400, 350}}, true, {0, 350, 700, 250}},                       // lower rather than narrower
        {{{0, 0, 400, 350}}, false, {300, 200, 700, 400}},                    // or else whole, over a corner
        {{{0, 0, 500, 600}}, true, {500, 0, 500, 400}},                       // narrower rather than hiding
        {{{0, 0, 550, 600}, {550, 0, 450, 450}}, true, {300, 200, 700, 400}}, // hiding, but no column less
    };
    // The area is 1000 by 600 and the window wants 700 by 400. In the first case 250 pixels are
    // free below the neighbour, so the height shrinks to 250. In the second it may not shrink, and
    // at (300, 200) it covers 100 by 150 pixels of the neighbour.
    for (const auto& [neighbours, mayShrink, place] : cases) {
        std::vector<Neighbour> others;
        for (const QRect& other : neighbours)
            others.push_back({other});
        EXPECT_EQ(findPlace(wanted, mayShrink, area, others), place) << neighbours.size() << mayShrink;
    }
}

TEST_F(Windows, ARegisterWindowKeepsAllItsRowsWhereOnlyALowerGapIsFree) {
    send(Cmd::TimerRegisters);
    const int height = app->activeWindow()->height();
    app->activeWindow()->close();
    window<RegWindow>().close(); // the CPU registers, which leaves the top right free
    send(Cmd::New);
    // Above the editor is a gap lower than the timer window, but high enough for one that may be made lower.
    const QSize area = app->mdiClient->maximumViewportSize();
    // Halfway between a third of the area's height and the timer window's: with 600 and 300 the
    // gap is 250. It stays below `height` only while a third of the area does, which the assertion
    // checks.
    const int gap = (area.height() / 3 + height) / 2;
    ASSERT_LT(gap, height);
    // The strip of 50 pixels to the right of the editor is left free.
    app->activeWindow()->setGeometry(0, gap, area.width() - 50, area.height() - gap);

    send(Cmd::TimerRegisters);
    const auto& timer = dynamic_cast<const RegWindow&>(*app->activeWindow());
    EXPECT_EQ(timer.fullLines(), 15);
    EXPECT_EQ(timer.height(), height);
    EXPECT_TRUE(app->mdiClient->rect().contains(timer.geometry()));
}

TEST_F(Windows, OnesThatMustShowWhollyKeepTheirSizeInASmallAreaWhichScrolls) {
    app->frame().resize(600, 320);
    settle();
    EXPECT_EQ(openPlain({900, 900}).size(), QSize(900, 900));
    send(Cmd::TimerRegisters);
    const auto& timer = dynamic_cast<const RegWindow&>(*app->activeWindow());
    // Makes sure that the window really is too high for the area; otherwise the checks below would
    // prove nothing.
    EXPECT_GT(timer.height(), app->mdiClient->maximumViewportSize().height());
    EXPECT_EQ(timer.fullLines(), 15);
    EXPECT_EQ(timer.size(), timer.sizeHint());
    settle();
    EXPECT_TRUE(app->mdiClient->verticalScrollBar()->isVisible());
}

TEST_F(Windows, AWideListingMakesDoWithTheRoomBesideItsSource) {
    app->activeWindow()->close();
    send(Cmd::New);
    type('*' + std::string(80, '-') + std::string(19, '\n') + " NOP" + std::string(10, '\n'));
    send(Cmd::Assemble);
    ASSERT_EQ(app->windows().size(), 3);
    expectSideBySide();
    // The scroll bar that it needs now must not hide the line of the PC.
    EXPECT_TRUE(window<ListWindow>().isInFullView(*window<ListWindow>().line(19)));
}

TEST_F(Windows, AListingWithoutRoomCoversItsSourceRatherThanALabPanel) {
    app->frame().resize(1200, 750);
    send(Cmd::New);
    type(" NOP ;" + std::string(70, '-'));
    zelsimMDIChild* source = app->activeWindow();
    std::vector<QRect> panels;
    for (const Cmd panel : {Cmd::Sliders, Cmd::IoBox}) {
        send(panel);
        // The places are noted before the listing opens, so that it is compared with where the
        // panels stood.
        panels.push_back(app->activeWindow()->geometry());
    }
    // The last panel is active now. Assemble has to find the source as the active window.
    source->bringToTop();
    send(Cmd::Assemble);
    for (const QRect& panel : panels)
        EXPECT_FALSE(window<ListWindow>().geometry().intersects(panel));
}

TEST_F(Windows, TheWindowMenuArrangesThemAndLeavesIconsFree) {
    zelsimMDIChild& icon = openPlain();
    icon.showMinimized();
    zelsimMDIChild& active = openPlain();
    active.showMaximized();
    const QSize area = app->mdiClient->size();

    send(Cmd::Tile);
    expectSideBySide();
    // Three windows are tiled, since the icon doesn't count: the two of the start and the active
    // one, which comes first and is no longer maximized. The row of the icon is left free below
    // them.
    EXPECT_EQ(active.geometry(), QRect(0, 0, area.width() / 3, area.height() - icon.height()));
    send(Cmd::TileHorizontal);
    expectSideBySide();
    EXPECT_EQ(active.width(), area.width());
    send(Cmd::Cascade);
    EXPECT_EQ(active.geometry().right() + 1, area.width());
    EXPECT_GT(active.x(), 0);

    icon.move(100, 100);
    send(Cmd::ArrangeIcons);
    EXPECT_TRUE(icon.isMinimized());
    // The bottom of a QRect is its last pixel, hence the height less one.
    EXPECT_EQ(icon.geometry().bottomLeft(), QPoint(0, area.height() - 1));
}

TEST_F(Windows, TileHorizontalTurnsTheColumnsOfTileIntoRows) {
    // The counts must rise, because the loop below only adds windows. An odd one goes to the last
    // line: five windows give 2 and 3.
    const std::pair<std::size_t, std::vector<int>> cases[] = {{4, {2, 2}}, {5, {2, 3}}};
    for (const auto& [count, lines] : cases) {
        while (app->windows().size() < count)
            openPlain();
        EXPECT_EQ(linesAfter(Cmd::Tile, &QRect::left), lines) << count;
        EXPECT_EQ(linesAfter(Cmd::TileHorizontal, &QRect::top), lines) << count;
    }
}

TEST_F(Windows, ArrangingLeavesTheLabPanelsWholeAndScrollsWhenTheyDoNotFit) {
    app->frame().resize(600, 400);
    send(Cmd::IoBox);
    send(Cmd::Sliders);
    openPlain();
    const std::vector<QWidget*> panels{&window<TKastWindow>(), &window<TPotMWindow>()};
    for (const Cmd arrange : {Cmd::Tile, Cmd::TileHorizontal, Cmd::Cascade}) {
        send(arrange);
        // Expanding a size to the hint leaves it unchanged only if neither its width nor its
        // height is below the hint.
        for (const QWidget* panel : panels)
            EXPECT_EQ(panel->size().expandedTo(panel->sizeHint()), panel->size()) << static_cast<int>(arrange);
    }
    send(Cmd::Tile);
    expectApart();
    EXPECT_TRUE(app->mdiClient->horizontalScrollBar()->isVisible());
}

TEST_F(Windows, ThoseOutsideASmallerFrameCanBeScrolledTo) {
    app->frame().resize(1200, 900);
    send(Cmd::New);
    send(Cmd::Tile);
    app->frame().resize(700, 500);
    settle();
    QScrollBar& bar = *app->mdiClient->horizontalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    // Scrolled fully to the right, no window may reach beyond the viewport; the ones that did
    // before have come into reach.
    bar.setValue(bar.maximum());
    for (const zelsimMDIChild* window : app->windows())
        EXPECT_LE(window->geometry().right(), app->mdiClient->viewport()->width());

    // Once they fit again, the area needs no scroll bars.
    send(Cmd::Tile);
    EXPECT_FALSE(bar.isVisible());
}

TEST(Frames, CallEachActionOnceAndNoneOfAThrottleThatIsGone) {
    int calls = 0;
    auto doomed = std::make_unique<FrameThrottle>([] { ADD_FAILURE(); });
    FrameThrottle throttle([&] {
        ++calls;
        // Destroys the other throttle while its request is waiting. Its action would fail the
        // test, so the request must die with it. This needs `throttle` to be served first, which
        // is why it asks first.
        doomed.reset();
    });
    throttle.request();
    doomed->request();
    // A second request before the frame comes is merged with the first.
    throttle.request();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }));
    // Nothing is waiting any more, so the count must stay at 1.
    FrameThrottle::flush();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace zelsim
