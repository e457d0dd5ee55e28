/*
 * Drives editor windows by keys, commands and dialogs, then checks the text, the files on disk and
 * the simulated processor. Editor::open writes a file, opens a window on it and lets the events
 * settle, so that the keys that follow reach this window. Assembling, running and executing
 * commands work from the text in the window, which may differ from the file, so tests look at
 * both. Dialogs and boxes are announced to the script, and checks for a run to duringNextRun,
 * before the command that leads to them.
 */
#include "gui/editor/edit_window.h"

#include "cpu/kern.h"
#include "gui/editor/printing.h"
#include "gui/list/columns.h"
#include "gui/program/listing_window.h"
#include "gui/qt_text.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zelsim {
namespace {

namespace fs = std::filesystem;

struct Editor : AppFixture {
    EditWindow& open(const fs::path& file, std::string_view text) {
        // A bare name such as a.asm has an empty parent path; made absolute, it has the working
        // directory as its parent, which create_directories can handle.
        fs::create_directories(fs::absolute(file).parent_path());
        writeFile(file, text);
        EditWindow& opened = *findOrOpenEditor(file);
        settle();
        return opened;
    }

    // Joins the menu texts with a bar after each item. A separator has an empty text and so shows
    // up as two bars in a row.
    static std::string popupOf(const EditWindow& editor) {
        std::string items;
        for (const PopupMenu::Item& item : editor.popupMenu().items)
            items += item.text + '|';
        return items;
    }
};

TEST_F(Editor, AssemblesChangedTextWithoutWritingTheSource) {
    Profile("Assembler").writeFlag("S19file", true);
    EditWindow& editor = open("lab/prog.asm", "#include 'part.inc'\n");
    // The include file lies beside the source and not in the working directory. Its LDAB #2 at
    // $C002 shows that the name is looked up from the folder of the source.
    writeFile("lab/part.inc", " ldab #2\n");
    writeFile("lab/prog.LST", "old");
    // A file of this name that is already there has to survive the assembly. The old listing, in
    // contrast, is replaced.
    writeFile("zelass11.tmp", "mine");
    type(" ldaa #1\n");
    key(Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(theMemory->getWord(0xC000), 0x8601);
    EXPECT_EQ(theMemory->getWord(0xC002), 0xC602);
    EXPECT_EQ(window<ListWindow>().windowTitle(), "prog.LST");
    EXPECT_THAT(*readFile("lab/prog.LST"), testing::HasSubstr("ldaa #1"));
    EXPECT_TRUE(fs::exists("lab/prog.S19"));
    EXPECT_EQ(readFile("lab/prog.asm"), "#include 'part.inc'\n");
    EXPECT_EQ(readFile("zelass11.tmp"), "mine");
    EXPECT_TRUE(editor.document().isModified());
}

TEST_F(Editor, RunsAnUntitledTextAndLeavesNoFiles) {
    send(Cmd::New);
    type(" ldaa #7\nloop bra loop");
    // The checks are handed over first because the key below starts the run. While it lasts, the
    // editor can neither assemble, run nor print, and the popup menu starts at Save without its
    // first two items.
    duringNextRun([&] {
        EXPECT_EQ(theKern->regA.get(), 7);
        for (const Cmd command : {Cmd::Assemble, Cmd::Run, Cmd::Print, Cmd::PrinterSetup})
            EXPECT_FALSE(app->isEnabled(command, &window<EditWindow>()));
        EXPECT_THAT(popupOf(window<EditWindow>()), testing::StartsWith("&Save|"));
    });
    key(Qt::Key_F9, Qt::ControlModifier);

    EXPECT_EQ(theKern->regPC.get(), 0xC002);
    EXPECT_THAT(windowTitles(), testing::IsSupersetOf({"Untitled1", "Untitled1.LST"}));
    EXPECT_FALSE(readFile("Untitled1.LST") || readFile("zelass11.lst"));
    EXPECT_FALSE(app->isEnabled(Cmd::Step, &window<EditWindow>()));
}

TEST_F(Editor, DoesNotRunAfterAnErrorOrAFatalError) {
    // A program that assembles is put in memory first. If Run went on after a failed assembly,
    // this old code would start and the function below would report it.
    open("good.asm", "loop bra loop\n");
    send(Cmd::Assemble);
    duringNextRun([] { ADD_FAILURE() << "stale code runs"; });

    open("fatal.asm", "#include 'none.inc'\n");
    script.expectBox("Assembler fatal error");
    send(Cmd::Run);
    EXPECT_FALSE(app->commands.isEnabled(Cmd::Run));

    open("faulty.asm", " wrong\n");
    script.expectBox("Number of errors: 1");
    send(Cmd::Run);
}

TEST_F(Editor, OffersWhatSuitsTheKindOfFile) {
    const std::string common = "&Save|Save &as...||&Paste||&Find...|&Replace...|";
    EXPECT_EQ(popupOf(open("a.asm", "")), "&Assemble|R&un||" + common);
    EXPECT_EQ(popupOf(open("a.lst", "")), common);
    EXPECT_FALSE(app->isEnabled(Cmd::Assemble));
    EditWindow& commands = open("a.cmd", "A 11\n");
    EXPECT_EQ(popupOf(commands), "E&xecute commands||" + common);
    EXPECT_FALSE(app->isEnabled(Cmd::Run));

    // The new line is typed in front of A 11 and is not saved. Both lines have to be executed,
    // although one character is selected, and they give D = $1122 with A as the high byte. The
    // file keeps its single line.
    type("B 22\n");
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_THAT(popupOf(commands), testing::HasSubstr("||&Undo|&Cut|C&opy|&Paste|&Delete||"));
    send(Cmd::ExecuteCommands);
    EXPECT_EQ(theKern->regD.get(), 0x1122);
    EXPECT_EQ(readFile("a.cmd"), "A 11\n");
}

TEST_F(Editor, SavesUnderANewNameAndKeepsTheTextWhenItCanNot) {
    EditWindow& editor = open("gone/a.asm", "x\r\n");
    // QPlainTextEdit by itself inserts the line separator U+2028 on Shift+Return. Here an ordinary
    // line end has to come out, as the saved bytes show further on.
    key(Qt::Key_Return, Qt::ShiftModifier);
    // Without its folder the file can not be written. Answering Yes therefore fails, and the
    // window has to stay open with its text still marked as modified.
    fs::remove_all("gone");
    script.expectBox("save the changes to a.asm", "Yes");
    script.expectBox("can not be saved");
    EXPECT_FALSE(editor.close());
    script.expectBox("save the changes", "Cancel");
    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(editor.document().isModified());

    script.expectFileDialog("fresh");
    send(Cmd::SaveAs);
    EXPECT_EQ(readFile("fresh.asm"), "\r\nx\r\n");
    EXPECT_EQ(editor.windowTitle(), "fresh.asm");
    // The same file under another spelling, with ./ in front and in capitals, has to lead to the
    // window that is already open.
    EXPECT_EQ(findOrOpenEditor("./FRESH.ASM"), &editor);
    key(Qt::Key_F4, Qt::ControlModifier);

    script.expectBox("The file \"none.asm\" can not be opened.");
    openEditor("none.asm");
    // No editor is left: the saved one has closed without a question, and the file that can not be
    // opened got no window.
    EXPECT_FALSE(app->findWindow<EditWindow>());
}

TEST_F(Editor, EnterAddsALineAlsoWhereTheLineEndsAreMixed) {
    EditWindow& editor = open("a.asm", "a\nb\r\n\r\nc");
    // Two steps down put the caret on the empty third line. The first line ends in \n, yet the new
    // end is \r\n like those next to the caret.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(editor.document().bytes(), "a\nb\r\n\r\n\r\nc");
}

TEST_F(Editor, AnUnchangedTextWhoseFileHasGoneCountsAsUnsaved) {
    EditWindow& editor = open("a.asm", " inca\n");
    // The window now holds the only copy of the text. It can still be assembled, closing has to
    // ask first, and Save has to write although nothing was typed.
    fs::remove("a.asm");
    send(Cmd::Assemble);
    EXPECT_EQ(theMemory->cell(0xC000).get(), 0x4C);
    script.expectBox("save the changes to a.asm", "Cancel");
    EXPECT_FALSE(editor.close());
    editor.commands.execute(Cmd::Save);
    EXPECT_EQ(readFile("a.asm"), " inca\n");

    // Now the file exists again and the text is unchanged, so Save has nothing to write and must
    // leave the other content alone.
    writeFile("a.asm", "from another editor");
    editor.commands.execute(Cmd::Save);
    EXPECT_EQ(readFile("a.asm"), "from another editor");
}

TEST_F(Editor, OpensWideEnoughForItsLongestLineWhenThereIsRoom) {
    // The frame is made large before the file is opened, because a new window gets its width on
    // opening and can only take the room there is.
    app->frame().resize(1200, 900);
    const std::string longest = "loop\tldaa #1 ; " + std::string(60, '-');
    const EditWindow& editor = open("wide.asm", " nop\n" + longest + "\n nop\n");
    const auto& text = static_cast<const QPlainTextEdit&>(*editor.widget());
    EXPECT_GE(text.viewport()->width(), text.fontMetrics().horizontalAdvance(toQt(expandTabs(longest))));
}

TEST_F(Editor, PrintsThroughTheDialogAndFollowsTheFont) {
    EditWindow& editor = open("a.asm", " nop\n");
    script.expectDialog("Page Setup", [](QDialog& dialog) {
        press(dialog, "Landscape");
        press(dialog, "OK");
    });
    // Qt reports trouble with the page dialog only in its log, so for the length of this command a
    // handler fails the test on such a message. The usual handler is put back straight after.
    const QtMessageHandler usualLog = qInstallMessageHandler([](QtMsgType, const auto&, const QString& message) {
        EXPECT_THAT(message.toStdString(), testing::Not(testing::HasSubstr("QPageSetupDialog")));
    });
    send(Cmd::PrinterSetup);
    qInstallMessageHandler(usualLog);
    EXPECT_EQ(app->printer->pageLayout().orientation(), QPageLayout::Landscape);

    script.expectDialog("Print", [](QDialog& dialog) {
        field<QComboBox>(dialog, "Name:").setCurrentText("Print to File (PDF)");
        field<QLineEdit>(dialog, "Output file:").setText(QDir().absoluteFilePath("a.pdf"));
        press(dialog, "Print");
    });
    send(Cmd::Print);
    EXPECT_THAT(readFile("a.pdf").value_or(""), testing::StartsWith("%PDF"));

    open("b.asm", " nop\n");
    // The PDF printer is not chosen again: it has to be remembered, and the proposed file follows
    // the name of the new document.
    script.expectDialog("Print", [](QDialog& dialog) {
        EXPECT_EQ(field<QLineEdit>(dialog, "Output file:").text().toStdString(),
                  QDir().absoluteFilePath("b.pdf").toStdString());
        press(dialog, "Print");
    });
    send(Cmd::Print);
    EXPECT_THAT(readFile("b.pdf").value_or(""), testing::StartsWith("%PDF"));

    app->textFont.setPixelSize(30);
    app->fontChanged.set(true);
    EXPECT_EQ(editor.document().defaultFont().pixelSize(), 30);
}

TEST_F(Editor, AWholeWordIsNoPartOfALongerLabel) {
    // The underscore belongs to a label, so lus_end and _lus stay. The signs + and # end a word,
    // and without Match case LUS is replaced too.
    EditWindow& editor = open("a.asm", "lus lus_end _lus LUS+1 #lus\n");
    send(Cmd::Replace);
    QDialog& dialog = child<QDialog>(editor);
    field<QLineEdit>(dialog, "Find what:").setText("lus");
    field<QLineEdit>(dialog, "Replace with:").setText("x");
    press(dialog, "Match whole word only");
    press(dialog, "Replace all");
    EXPECT_EQ(editor.document().bytes(), "x lus_end _lus x+1 #x\n");
}

TEST_F(Editor, FindsAndReplaces) {
    EditWindow& editor = open("a.asm", "loop LOOP loops\nloop");
    const auto selectionStart = [&] { return editor.view().textCursor().selectionStart(); };
    // The dialog opened last is the last child, so after Cmd::Replace the same call yields the
    // replace dialog.
    const auto dialog = [&]() -> QDialog& { return *editor.findChildren<QDialog*>().last(); };
    EXPECT_FALSE(app->isEnabled(Cmd::SearchAgain));
    key(Qt::Key_F2);
    field<QLineEdit>(dialog(), "Find what:").setText("loop");
    press(dialog(), "Match whole word only");
    press(dialog(), "Find next");
    EXPECT_THAT(popupOf(editor), testing::EndsWith("&Delete||&Search again|"));
    // Whole matches start at 0, 5 and 16; loops at 10 is passed over. The first search has found
    // 0, so the next ones give 5 and 16 and then wrap round to 0. Searching up from there wraps to
    // 16 first.
    for (const int expected : {5, 16, 0}) {
        send(Cmd::SearchAgain);
        EXPECT_EQ(selectionStart(), expected);
    }
    press(dialog(), "Search up");
    for (const int expected : {16, 5, 0}) {
        press(dialog(), "Find next");
        EXPECT_EQ(selectionStart(), expected);
    }

    send(Cmd::Replace);
    // The new text contains the text looked for, so Replace all must not search what it has just
    // inserted. The search text and the whole word option carry over from the find dialog.
    field<QLineEdit>(dialog(), "Replace with:").setText("loop loop");
    press(dialog(), "Match case");
    press(dialog(), "Replace all");
    EXPECT_EQ(editor.document().bytes(), "loop loop LOOP loops\nloop loop");
    // A single undo has to take back the whole of Replace all.
    send(Cmd::Undo);
    editor.view().moveCursor(QTextCursor::Start);
    field<QLineEdit>(dialog(), "Replace with:").setText("x");
    press(dialog(), "Replace"); // Nothing is selected yet, so this only finds.
    press(dialog(), "Replace");
    EXPECT_EQ(editor.document().bytes(), "x LOOP loops\nloop");
    // Replace goes on to look for the next match. After the last one there is none, so the box
    // appears although the replacement itself has been made.
    script.expectBox("Can not find \"loop\".");
    press(dialog(), "Replace");
    EXPECT_EQ(editor.document().bytes(), "x LOOP loops\nx");
}

} // namespace
} // namespace zelsim
