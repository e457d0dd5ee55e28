// The menus, the tool bar and the status bar.
#include "cpu/alu.h"
#include "cpu/clock.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace zelsim {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Walks the menu tree depth first and appends to `commands`, which it doesn't clear. The commands
// therefore come out in the order of the menu, a submenu's right after the item that holds it.
void collectCommands(std::span<const MenuItem> items, std::vector<MenuItem>& commands) {
    for (const MenuItem& item : items) {
        if (item.command != Cmd::None)
            commands.push_back(item);
        // This stands outside the `if`, so the children of an item without a command are collected
        // too. An item without children gives an empty span, which ends the recursion.
        collectCommands(item.items, commands);
    }
}

std::vector<MenuItem> menuCommands() {
    std::vector<MenuItem> commands;
    collectCommands(menuBarItems(), commands);
    return commands;
}

// An action carries its command as an int in its data. An action without data gives 0 here, since
// toInt() of an empty QVariant is 0.
Cmd commandOf(const QAction& action) { return static_cast<Cmd>(action.data().toInt()); }

// Counts exact matches only: `rgb()` is opaque, so a blended pixel at the edge of a letter doesn't
// count, however near its colour is.
qsizetype pixelsOf(const QImage& image, const QColor& colour) {
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

struct Frame : AppFixture {
    // Looks the label up by its object name. The name must exist in the frame, since the pointer
    // found is followed at once.
    std::string gadget(const char* name) { return app->frame().findChild<QLabel*>(name)->text().toStdString(); }

    // Finds the action whose data equals the command. The command must have a button, because the
    // result of the search is dereferenced unchecked. The list is a local copy, but it holds
    // pointers, so the returned reference outlives it.
    QAction& button(Cmd command) {
        const QList<QAction*> buttons = child<QToolBar>(app->frame()).actions();
        return **std::ranges::find(buttons, QVariant(static_cast<int>(command)), &QAction::data);
    }

    /// Opens the menu, reads it and perhaps chooses an item.
    std::vector<std::string> openMenu(int index, const std::string& choice = {}) {
        std::vector<std::string> items;
        // The handler must be in place before exec(), which doesn't return until the menu is
        // closed. It fills `items` by reference while the menu is open, so the texts show the
        // state before the choice takes effect.
        script.expectMenu([&](QMenu& menu) {
            items = itemsOf(menu);
            if (!choice.empty())
                choose(menu, choice);
        });
        app->frame().menuBar()->actions()[index]->menu()->exec({10, 10});
        settle();
        return items;
    }
};

TEST_F(Frame, EveryMenuItemHasAHandler) {
    // An item passes when either the application or the active window knows its command, so the
    // window opened here decides which window commands are found.
    send(Cmd::New);
    for (const MenuItem& item : menuCommands())
        EXPECT_TRUE(app->commands.knows(item.command) || app->activeWindow()->commands.knows(item.command))
            << item.text;
}

TEST_F(Frame, EveryKeyThatAMenuShowsSendsItsCommand) {
    // No window is opened first: the counters below go to the window that is active after the
    // start, and it has to stay active throughout the loop.
    zelsimMDIChild& active = *app->activeWindow();
    for (const MenuItem& item : menuCommands()) {
        // The key is what follows the tab in the item's text: "Name\tCtrl+N" gives "Ctrl+N". A
        // text without a tab gives an empty sequence, and the item is skipped.
        const QKeySequence keys(QString(item.text).section('\t', 1));
        // Alt+F4 is the desktop's.
        if (keys.isEmpty() || item.command == Cmd::Exit)
            continue;
        int calls = 0;
        // The active window is asked before the application, so this counter takes the place of
        // the real command. Exactly one call is expected: none means a dead key, two a key that is
        // bound twice.
        active.commands.add(item.command, [&] { ++calls; });
        key(keys[0].key(), keys[0].keyboardModifiers());
        EXPECT_EQ(calls, 1) << item.text;
    }
}

TEST_F(Frame, TheEditMenuAndItsKeysDoTheSame) {
    // Each step names the text expected after it, starting from "ab". Copy takes "b", Paste makes
    // "abb", Delete gives "ab" and Undo brings "abb" back. Two deletions leave "a", Cut empties
    // the text and the last Paste returns the "a".
    constexpr std::pair<Cmd, const char*> steps[] = {{Cmd::Copy, "ab"},  {Cmd::Paste, "abb"}, {Cmd::Delete, "ab"},
                                                     {Cmd::Undo, "abb"}, {Cmd::Delete, "ab"}, {Cmd::Delete, "a"},
                                                     {Cmd::Cut, ""},     {Cmd::Paste, "a"}};
    for (const bool byKey : {false, true}) {
        // The first round leaves "a" on the clipboard. Without this, a Copy that failed in the
        // second round could go unnoticed for longer.
        QApplication::clipboard()->clear();
        send(Cmd::New);
        type("ab");
        for (const auto& [command, result] : steps) {
            key(Qt::Key_End);
            // The other commands work on the last character, which is selected here. Paste must
            // find no selection, or it would replace the "b" instead of adding one.
            if (command != Cmd::Paste)
                key(Qt::Key_Left, Qt::ShiftModifier);
            // Only the first combination of the sequence is used, so a command in `steps` must
            // have a key in its menu text.
            const QKeyCombination keys = QKeySequence(QString(describe(command).text).section('\t', 1))[0];
            byKey ? key(keys.key(), keys.keyboardModifiers()) : send(command);
            EXPECT_EQ(child<QPlainTextEdit>(*app->activeWindow()).toPlainText().toStdString(), result)
                << describe(command).text << (byKey ? " by key" : "");
        }
    }
}

TEST_F(Frame, EveryViewItemOpensAWindowWithAnIconAndSingleOnesOnlyOnce) {
    command("BR PC $C000");
    const std::set repeatable{Cmd::MemoryList, Cmd::MemoryDump};
    std::vector<MenuItem> items;
    collectCommands(menuBarItems()[3].items, items);
    for (const MenuItem& item : items) {
        SCOPED_TRACE(item.text);
        if (item.command == Cmd::CustomWindow)
            continue;
        // These commands ask for an address before their window opens, so the answer has to be
        // ready before the command is sent.
        if (repeatable.contains(item.command))
            script.expectInput("Set address", "0");
        const std::size_t before = app->windows().size();
        send(item.command);
        ASSERT_EQ(app->windows().size(), before + 1);
        EXPECT_EQ(app->activeWindow(), app->windows().back());
        EXPECT_FALSE(app->activeWindow()->windowIcon().pixmap(16).isNull());
        // With its window open, a command stays enabled if it may open more windows or if its
        // value lies below Cmd::CustomWindow. The test thus leans on the numeric order of Cmd: an
        // enumerator put on the other side of CustomWindow changes what is expected.
        EXPECT_EQ(app->isEnabled(item.command), item.command < Cmd::CustomWindow || repeatable.contains(item.command));
        app->activeWindow()->close();
        EXPECT_TRUE(app->isEnabled(item.command));
    }
}

TEST_F(Frame, MenusAskTheirEnablersWhenTheyOpen) {
    // openMenu() reads the items before it chooses one, so the effect of a choice shows only in
    // the next call. Here all items are still on; the [off] marks of "Remove All" appear in the
    // second list.
    EXPECT_THAT(openMenu(5, "Remove All"),
                ElementsAre("&Set...", "&Remove...", "Remove &All", "-", "Set S&tandard Labels", "-", "&Window"));
    EXPECT_THAT(openMenu(5, "Set Standard Labels"), ElementsAre("&Set...", "&Remove... [off]", "Remove &All [off]", "-",
                                                                "Set S&tandard Labels", "-", "&Window [off]"));
    EXPECT_TRUE(theLabelTable->find("PORTA"));

    command("BR PC $C000");
    EXPECT_THAT(openMenu(6, "Remove All"), ElementsAre("&Set...", "&Remove...", "Remove &All", "-", "&Window"));
    EXPECT_THAT(openMenu(6), ElementsAre("&Set...", "&Remove... [off]", "Remove &All [off]", "-", "&Window [off]"));
}

TEST_F(Frame, TheWindowMenuListsTheWindows) {
    // The mark is still on window 2 here, because the list is read before window 1 is chosen. The
    // next opening shows it moved.
    EXPECT_THAT(openMenu(7, "1 Commands"), Contains("&2 CPU registers [x]"));
    EXPECT_THAT(openMenu(7), testing::AllOf(Contains("&1 Commands [x]"), testing::SizeIs(7)));
}

TEST_F(Frame, EveryButtonHasAPictureAndAHint) {
    for (const ToolButton& row : toolButtons()) {
        // A row without an icon is passed over before button() is called, which needs an action
        // with that command.
        if (!row.icon)
            continue;
        EXPECT_FALSE(button(row.command).icon().pixmap(24).isNull()) << row.icon;
        EXPECT_FALSE(button(row.command).statusTip().isEmpty()) << row.icon;
    }
}

TEST_F(Frame, GrayItemsAndButtonsShowTheirHintsToo) {
    QStatusBar& bar = *app->frame().statusBar();
    for (const auto& [menu, command] : {std::pair{0, Cmd::Assemble}, {4, Cmd::Run}}) {
        const std::string hint = describe(command).hint;
        // A gray item is the point of the test, so it stops here if the command turns out to be
        // enabled.
        ASSERT_FALSE(app->isEnabled(command)) << hint;
        script.expectMenu([&](QMenu& shown) {
            const QList<QAction*> items = shown.actions();
            // Making the item active is what the pointer or the arrow keys would do, and it is
            // what brings up the hint.
            shown.setActiveAction(*std::ranges::find(items, QVariant(static_cast<int>(command)), &QAction::data));
            EXPECT_EQ(bar.currentMessage().toStdString(), hint);
            // Otherwise the menu looks and behaves as every other.
            for (const QStyle::StyleHint other : {QStyle::SH_Menu_SubMenuPopupDelay, QStyle::SH_Menu_Scrollable})
                EXPECT_EQ(shown.style()->styleHint(other, nullptr, &shown),
                          QApplication::style()->styleHint(other, nullptr, &shown));
        });
        // From the menu bar, as a student opens it: a menu shown by itself has no status bar for its hints.
        app->frame().menuBar()->setActiveAction(app->frame().menuBar()->actions()[menu]);
        settle();

        // The menu has just shown the same hint. Unless it is wiped, the check below would pass
        // even if the button showed nothing.
        bar.clearMessage();
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(child<QToolBar>(app->frame()).widgetForAction(&button(command)), &enter);
        EXPECT_EQ(bar.currentMessage().toStdString(), hint);
    }
}

TEST_F(Frame, TheHighlightBarMarksAGrayItemTooAndLeavesItsTextGray) {
    ASSERT_TRUE(app->isEnabled(Cmd::New));
    ASSERT_FALSE(app->isEnabled(Cmd::Assemble));
    script.expectMenu([](QMenu& shown) {
        const QPalette& palette = shown.palette();
        const QColor bar = palette.color(QPalette::Active, QPalette::Highlight);
        const QColor lit = palette.color(QPalette::Active, QPalette::HighlightedText);
        // The gray comes from the Disabled group and the other two colours from the Active group.
        // The counts below tell the items apart only while these colours differ.
        const QColor gray = palette.color(QPalette::Disabled, QPalette::Text);
        for (QAction* item : shown.actions()) {
            if (commandOf(*item) != Cmd::New && commandOf(*item) != Cmd::Assemble)
                continue;
            SCOPED_TRACE(item->text().toStdString());
            // The bar is drawn only for the active item, so this has to come before the grab.
            shown.setActiveAction(item);
            const QImage drawn = shown.grab(shown.actionGeometry(item)).toImage();
            // Text and icon cover part of the bar, so more than half is enough: of 200 by 20
            // pixels, at least 2001 must have its colour.
            EXPECT_GT(pixelsOf(drawn, bar), drawn.width() * drawn.height() / 2);
            EXPECT_EQ(pixelsOf(drawn, lit) > 0, item->isEnabled());
            EXPECT_EQ(pixelsOf(drawn, gray) > 0, !item->isEnabled());
        }
    });
    app->frame().menuBar()->setActiveAction(app->frame().menuBar()->actions()[0]);
    settle();
}

TEST_F(Frame, TheStatusBarShowsTheFlagsAndTheTime) {
    // 0xA5 is 1010 0101, read from S down to C, which gives the flags expected below. Ones and
    // zeros are mixed so that swapped neighbours would mostly show.
    theAlu.ccreg.set(0xA5);
    // Two million cycles make one second, so three million must read as 1.5 sec.
    eClock.cycles.set(3'000'000);
    settle();
    EXPECT_EQ(gadget("status"), "CC register: S=1, X=0, H=1, I=0, N=0, Z=1, V=0, C=1");
    EXPECT_EQ(gadget("time"), "Simulation time:       1.5 sec.");
}

TEST_F(Frame, ARunShowsInTheStatusBarTheButtonsAndTheCursor) {
    duringARun([&] {
        EXPECT_EQ(gadget("status"), "Running...");
        EXPECT_EQ(gadget("time"), "");
        EXPECT_TRUE(button(Cmd::Stop).isEnabled());
        EXPECT_FALSE(button(Cmd::Open).isEnabled());
        // The cursor may change a little after the run has begun, hence the wait. The menu bar
        // keeps its arrow.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->mdiClient->cursor().shape() == Qt::BitmapCursor; }));
        EXPECT_EQ(app->frame().menuBar()->cursor().shape(), Qt::ArrowCursor);
    });
    EXPECT_FALSE(button(Cmd::Stop).isEnabled());
    EXPECT_EQ(app->mdiClient->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Frame, TheAboutButtonShowsItsHintAndThenTheVersion) {
    script.expectDialog("About the ZEL 68HC11 simulator...", [](QDialog& dialog) {
        EXPECT_THAT(dialog.findChildren<QLabel*>(),
                    Contains(testing::Property(&QLabel::text, "ZEL 68HC11 simulator 3.06")));
    });
    // Shows the hint as hovering would, without starting the command. The trigger that follows
    // must leave the status bar empty.
    button(Cmd::About).showStatusText(&app->frame());
    EXPECT_EQ(app->frame().statusBar()->currentMessage(), "Information about the ZEL 68HC11 simulator.");
    button(Cmd::About).trigger();
    settle();
    EXPECT_EQ(app->frame().statusBar()->currentMessage(), "");
}

} // namespace
} // namespace zelsim
