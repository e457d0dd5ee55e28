/*
 * Connects an edited text to the simulator's commands for saving, printing, assembling, running
 * and searching. The constructor registers these commands, some with a condition, and the context
 * menu is built from the same conditions, so both follow the current path and selection. Saving
 * and assembling report success as a bool, which decides whether a close or a run may go on. The
 * functions at the end search the open windows before they create one, so that a file already
 * being edited is not loaded a second time.
 */
#include "gui/editor/edit_window.h"

#include "debug/commands/load_commands.h"
#include "gui/application.h"
#include "gui/dialogs/file_dialogs.h"
#include "gui/editor/printing.h"
#include "gui/message_box.h"
#include "gui/program/listing_window.h"
#include "gui/qt_text.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include <algorithm>

namespace zelsim {

namespace {

void reportFile(const std::filesystem::path& file, const std::string& ending) {
    messageBox(loadString(Text::SimulatorMessage), loadString(Text::TheFile) + file.string() + ending);
}

// The ending starts with the quote that closes the file name.
void reportNotSaved(const std::filesystem::path& file) { reportFile(file, "\" can not be saved."); }

/// The text as it stands, in a file that goes with this object.
class TemporaryCopy {
public:
    /// Answers the file's name; nothing, after a message, when it can not be written.
    std::optional<std::string> write(const OwnFileDoc& text) const {
        std::filesystem::path file = loadString(Text::TemporarySource);
        // Without a directory, file is still the bare name, and that is what the message shows.
        if (directory.isValid()) {
            file = QFile::encodeName(directory.path()).toStdString() / file;
            if (writeFile(file, text.bytes()) == WriteResult::Written)
                return file;
        }
        reportNotSaved(file);
        return std::nullopt;
    }

private:
    // Its destructor deletes the directory with the copy in it, so a TemporaryCopy must live until
    // the work on the file is done.
    QTemporaryDir directory;
};

/// Made at its first use, since asking the system for its printers takes time.
OwnPrinter& printer() {
    if (!theApp->printer)
        theApp->printer = std::make_shared<OwnPrinter>();
    return *theApp->printer;
}

// Answers the first editor whose document passes the test. Windows of other kinds fail the cast
// and are skipped.
template <class Test>
EditWindow* findEditor(Test test) {
    for (zelsimMDIChild* window : theApp->windows())
        if (auto* editor = dynamic_cast<EditWindow*>(window); editor && test(editor->document()))
            return editor;
    return nullptr;
}

} // namespace

EditWindow::EditWindow(std::unique_ptr<OwnFileDoc> text)
    : zelsimMDIChild("", Icon::Editor, new OwnEditFile(std::move(text))) {
    showTitle();
    addFileCommands();
    addEditCommands();
    view().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        bringToTop();
        popupMenu().track(*this, view().viewport()->mapToGlobal(position));
    });
}

// Clears currentEditView even when the window is destroyed without being closed first, so that the
// pointer can not dangle. closed() must therefore bear being run twice.
EditWindow::~EditWindow() { EditWindow::closed(); }

void EditWindow::addFileCommands() {
    const auto canAssemble = [this] { return notRunning() && isSource(); };
    const auto run = [this] {
        // The second step goes to the application's commands, since this window's own Run is this
        // very lambda. A failed assembly stops here.
        if (assemble())
            theApp->commands.execute(Cmd::Run);
    };
    commands.add(Cmd::Save, [this] { save(); });
    commands.add(Cmd::SaveAs, [this] { saveAs(); });
    commands.add(
        Cmd::Print, [this] { printer().print(document(), windowTitle(), this); }, notRunning);
    commands.add(
        Cmd::PrinterSetup, [this] { printer().setUp(this); }, notRunning);
    commands.add(
        Cmd::Assemble, [this] { assemble(); }, canAssemble);
    commands.add(Cmd::Run, run, canAssemble);
    commands.add(Cmd::ExecuteCommands, [this] { executeCommands(); });
    for (const Cmd command : {Cmd::RunUntil, Cmd::RunFrom, Cmd::Step})
        commands.block(command);
}

void EditWindow::addEditCommands() {
    const auto hasSelection = [this] { return view().hasSelection(); };
    commands.add(
        Cmd::Undo, [this] { view().undo(); }, [this] { return document().isUndoAvailable(); });
    commands.add(
        Cmd::Cut, [this] { view().cut(); }, hasSelection);
    commands.add(
        Cmd::Copy, [this] { view().copy(); }, hasSelection);
    commands.add(Cmd::Paste, [this] { view().paste(); });
    // textCursor() answers a copy, but removing through it changes the document itself. Unlike
    // Cut, this leaves the clipboard alone.
    commands.add(
        Cmd::Delete, [this] { view().textCursor().removeSelectedText(); }, hasSelection);
    commands.add(Cmd::Find, [this] { search.showFindDialog(); });
    commands.add(Cmd::Replace, [this] { search.showReplaceDialog(); });
    commands.add(
        Cmd::SearchAgain, [this] { search.findNext(); }, [this] { return search.hasText(); });
}

PopupMenu EditWindow::popupMenu() const {
    PopupMenu menu;
    if (notRunning() && isCommandFile()) {
        menu.add(Text::MenuExecuteCommands, Cmd::ExecuteCommands);
        menu.addSeparator();
    } else if (notRunning() && isSource()) {
        menu.add(Text::MenuAssemble, Cmd::Assemble);
        menu.add(Text::MenuRunSource, Cmd::Run);
        menu.addSeparator();
    }
    menu.add(Text::MenuSave, Cmd::Save);
    menu.add(Text::MenuSaveAs, Cmd::SaveAs);
    menu.addSeparator();

    // Entries that can not be used now are left out rather than shown disabled.
    const auto addIfEnabled = [&](Text text, Cmd command) {
        if (commands.isEnabled(command))
            menu.add(text, command);
    };
    addIfEnabled(Text::MenuUndo, Cmd::Undo);
    addIfEnabled(Text::MenuCut, Cmd::Cut);
    addIfEnabled(Text::MenuCopy, Cmd::Copy);
    menu.add(Text::MenuPaste, Cmd::Paste);
    addIfEnabled(Text::MenuDelete, Cmd::Delete);
    // Something must follow the separator: Find and Replace while the search dialog is closed, or
    // Search Again once there is a text to look for.
    if (!search.isDialogOpen() || search.hasText())
        menu.addSeparator();
    if (!search.isDialogOpen()) {
        menu.add(Text::MenuFind, Cmd::Find);
        menu.add(Text::MenuReplace, Cmd::Replace);
    }
    addIfEnabled(Text::MenuSearchAgain, Cmd::SearchAgain);
    return menu;
}

bool EditWindow::canClose() {
    if (document().needsSaving()) {
        const Answer answer =
            yesNoCancelBox(applicationName, "Do you want to save the changes to " + document().title() + "?");
        // Yes counts only if the save succeeds, so cancelling the file dialog or a write error
        // also keeps the window open. No discards the changes.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !save()))
            return false;
    }
    return zelsimMDIChild::canClose();
}

void EditWindow::closed() {
    search.closeDialog();
    // Another window may have started a later assembly; its entry must stay.
    if (currentEditView == this)
        currentEditView = nullptr;
}

void EditWindow::showTitle() { setWindowTitle(toQt(document().title())); }

void EditWindow::showCharacter(std::size_t line, std::size_t column) {
    restoreToTop();
    view().setTextCursor(document().characterAt(line, column));
    view().setFocus();
}

bool EditWindow::isCommandFile() const { return hasExtension(document().path(), ".CMD"); }

// Any other extension counts as source. The path is looked at on each call, so saving under a new
// name can change which commands are offered.
bool EditWindow::isSource() const { return !isCommandFile() && !hasExtension(document().path(), ".LST"); }

bool EditWindow::save() {
    if (document().isUntitled())
        return saveAs();
    // A text that already matches its file is not written again, yet this counts as success.
    return document().isSaved() || saveTo(document().path());
}

bool EditWindow::saveAs() {
    const auto file = MyFileSaveDialog(this).ask();
    return file && saveTo(*file);
}

bool EditWindow::saveTo(const std::filesystem::path& file) {
    if (!document().saveAs(file)) {
        reportNotSaved(file);
        return false;
    }
    // A successful save may have given the document a new path, and with it a new title.
    showTitle();
    return true;
}

bool EditWindow::assemble() {
    const OwnFileDoc& text = document();
    // The result is negated because true must mean success here: Run goes on only then.
    if (text.isSaved())
        return !assembleWithListing({text.path()});
    // Stays in scope until assembleWithListing has returned, as the file vanishes with it.
    const TemporaryCopy copy;
    const auto file = copy.write(text);
    if (!file)
        return false;
    currentEditView = this;
    // The assembler gets the document's own name along with the copy's: the full path, or a title
    // such as "Untitled1" with the flag set.
    const std::string name = text.isUntitled() ? text.title() : text.path().string();
    return !assembleWithListing({*file, Assembler::Document{name, text.isUntitled()}});
}

void EditWindow::executeCommands() {
    if (document().isSaved()) {
        CommandLoadCommands().loadFile(document().path());
        return;
    }
    const TemporaryCopy copy;
    if (const auto file = copy.write(document()))
        CommandLoadCommands().loadFile(*file);
}

EditWindow& openEditor() {
    // Takes the lowest free number: with Untitled1 and Untitled3 open, the new text becomes
    // Untitled2.
    for (unsigned number = 1;; ++number) {
        const std::string title = "Untitled" + std::to_string(number);
        if (!findEditor([&](const OwnFileDoc& text) { return text.title() == title; }))
            return theApp->open(std::make_unique<EditWindow>(std::make_unique<OwnFileDoc>(title)));
    }
}

EditWindow* findOrOpenEditor(const std::filesystem::path& file) {
    const std::filesystem::path found = findFile(file);
    const auto isSameFile = [&](const OwnFileDoc& text) {
        std::error_code error;
        // Equal paths match even when the file has gone; equivalent() also finds the same file
        // under another spelling or link. The error code keeps it from throwing on a path that
        // does not exist, such as an untitled text's empty one.
        return text.path() == found || std::filesystem::equivalent(text.path(), found, error);
    };
    if (EditWindow* editor = findEditor(isSameFile)) {
        editor->restoreToTop();
        return editor;
    }
    const auto bytes = readFile(found);
    return bytes ? &theApp->open(std::make_unique<EditWindow>(std::make_unique<OwnFileDoc>(found, *bytes))) : nullptr;
}

void openEditor(const std::filesystem::path& file) {
    if (!findOrOpenEditor(file))
        reportFile(file, loadString(Text::CanNotBeOpened));
}

} // namespace zelsim
