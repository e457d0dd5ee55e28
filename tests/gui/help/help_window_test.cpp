/*
 * Drives the built-in help through keys, commands and buttons, and judges it by the first line of
 * text that its browser shows. The window tests run on a restarted application whose profile names
 * the help file to read. The last two tests need no application: they call the file search and the
 * markup conversion directly.
 */
#include "gui/help/help_file.h"
#include "gui/help/help_markup.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/app_fixture.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWindow>

namespace zelsim {
namespace {

struct Help : AppFixture {
    Help() { useHelpFile(PROGRAM_DIRECTORY "/zelsim11.hlp"); }

    void useHelpFile(const std::string& name) {
        Profile("Locations").writeString("Helpfile", name);
        restart();
        showRealHelp = true;
    }

    QTextBrowser& browser() { return child<QTextBrowser>(*app->mainWindow()); }

    // A browser that is not visible gives "(closed)", so comparing titles also proves that the
    // window is open.
    static std::string titleIn(const QTextBrowser& browser) {
        return browser.isVisible() ? browser.toPlainText().section('\n', 0, 0).toStdString() : "(closed)";
    }
};

TEST_F(Help, OneWindowShowsTopicsAndFollowsLinks) {
    key(Qt::Key_F1);
    EXPECT_EQ(titleIn(browser()), "ZEL 68HC11 simulator");

    // Tab puts the focus on the first link and Return follows it.
    QTest::keyClick(&browser(), Qt::Key_Tab);
    QTest::keyClick(&browser(), Qt::Key_Return);
    EXPECT_EQ(titleIn(browser()), "Getting started");

    command("step ?");
    EXPECT_EQ(titleIn(browser()), "T: step");
    EXPECT_EQ(app->mainWindow()->findChildren<QTextBrowser*>().size(), 1);

    QWidget& window = *browser().window();
    press(window, "Back");
    EXPECT_EQ(titleIn(browser()), "Getting started");
    press(window, "Forward");
    EXPECT_EQ(titleIn(browser()), "T: step");
    press(window, "Contents");
    EXPECT_EQ(titleIn(browser()), "ZEL 68HC11 simulator");

    window.close();
    command("about");
    EXPECT_EQ(titleIn(browser()), "About the simulator");
}

TEST_F(Help, CanBeUsedBesideAModalDialogAndEndsWithIt) {
    // A QPointer turns null when its object is destroyed, so it can still be tested after the
    // dialog has gone.
    QPointer<QTextBrowser> shown;
    script.expectDialog("Set label", [&](QDialog& dialog) {
        press(dialog, "Help");
        shown = &child<QTextBrowser>(dialog);
        EXPECT_EQ(titleIn(*shown), "Set label");
        // Through the window system, which is what a modal dialog blocks.
        QWidget& contents = widgetNamed(*shown->window(), "Contents");
        QTest::mouseClick(shown->window()->windowHandle(), Qt::LeftButton, {}, contents.geometry().center());
        EXPECT_EQ(titleIn(*shown), "ZEL 68HC11 simulator");
    });
    send(Cmd::SetLabel);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(Help, WhatIsMissingGetsAMessage) {
    useHelpFile("course.hlp");
    script.expectBox("The help file \"course.hlp\" can not be opened.");
    command("help");

    // One topic has no name, and the link leads to a topic that does not exist. A command for a
    // missing topic raises a box, while a dead link shows its message in the browser.
    writeFile("course.hlp", ".topic\n.topic first $4200 $zz\r\n[Week two](second)\r\n");
    script.expectBox("The help file \"course.hlp\" does not have this topic.");
    command("about");

    command("help");
    QTest::keyClick(&browser(), Qt::Key_Tab);
    QTest::keyClick(&browser(), Qt::Key_Return);
    EXPECT_EQ(titleIn(browser()), "The help file does not have this topic.");
}

TEST(HelpFile, IsFoundBesideTheProgramOrInItsInstallation) {
    std::filesystem::create_directories("prefix/bin");
    std::filesystem::create_directories("prefix/share/zelsim");
    // The places go from the lowest to the highest priority, and the files of earlier rounds stay,
    // so each new one has to win over those before it. A file holds its own path, which tells the
    // one that was found. The last round also shows that the case of the name is ignored.
    for (const char* place : {"a.hlp", "prefix/share/zelsim/a.hlp", "prefix/bin/A.HLP"}) {
        writeFile(place, place);
        EXPECT_EQ(readFile(locateHelpFile("a.hlp", "prefix/bin")), place);
    }
}

TEST(HelpMarkup, LetsNoHtmlOrOutsideAddressThrough) {
    EXPECT_EQ(helpToHtml("<img src=x> `<b>` **&**\n[<i>](a-1) [b](file:///etc/passwd)").toStdString(),
              "<p>&lt;img src=x&gt; <code>&lt;b&gt;</code> <b>&amp;</b> <a href=\"a-1\">&lt;i&gt;</a> "
              "[b](file:///etc/passwd)</p>");
}

} // namespace
} // namespace zelsim
