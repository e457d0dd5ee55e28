/*
 * Runs the console as a list whose last line is always an unused input line; the casts and
 * insertions below depend on that. Enter or an accepted edit leads to execute, which writes the
 * command into that line, appends a fresh one and only then runs the command. Output goes in just
 * above the last line, and both paths drop the oldest lines beyond the limit.
 */
#include "gui/windows/command_window.h"

#include "debug/command_manager.h"
#include "gui/application.h"
#include "gui/qt_text.h"

#include <QKeyEvent>
#include <QMenu>

namespace zelsim {

namespace {

// Counts the greeting and the input line too.
constexpr int mostLines = 300;
constexpr std::size_t longestRepeatedCommand = 226;

class OutCommandListLine final : public AListLine {
public:
    explicit OutCommandListLine(std::string text) : AListLine(loadString(Text::ShortPrompt)), text(std::move(text)) {}

    [[nodiscard]] std::string valueText() const override { return text; }
    [[nodiscard]] bool isEditable() const override { return false; }
    [[nodiscard]] QColor textColour() const override {
        // A window colour in the lower half of the lightness range, 0 to 127, counts as dark and
        // gets the lighter grey.
        const bool darkPalette = colours::window().lightness() < 128;
        return darkPalette ? QColor(170, 170, 170) : QColor(128, 128, 128);
    }

private:
    std::string text;
};

class InCommandListLine final : public AListLine {
public:
    explicit InCommandListLine(CommandWindow& console) : AListLine(loadString(Text::CommandPrompt)), console(console) {}

    [[nodiscard]] std::string valueText() const override { return text; }
    // The text is not stored here: execute writes it into the last line, so an older command that
    // was edited keeps its wording.
    void setValue(const std::string& typed) override { console.execute(typed); }

    std::string text;

private:
    CommandWindow& console;
};

// False for null as well, so the result of firstSelected can be passed on unchecked.
bool isCommand(const AListLine* line) { return dynamic_cast<const InCommandListLine*>(line) != nullptr; }

} // namespace

CommandWindow::CommandWindow()
    : AListWindow(loadString(Text::CommandsTitle), Icon::Commands,
                  {.leastRows = 8, .leastColumns = 72, .editable = true}) {
    // The greeting has to be first, where dropOldLines spares it, and the input line last.
    append(std::make_unique<OutCommandListLine>(loadString(Text::CommandWindowGreeting)));
    append(std::make_unique<OutCommandListLine>(""));
    append(std::make_unique<InCommandListLine>(*this));
    commands.add(Cmd::RepeatCommand, [this] { repeatCommand(); });
    commands.add(Cmd::CommandHelp, [this] { help(); });

    // Takes the last entry of the system menu for the closing one. It is disabled because canClose
    // refuses until the application itself is closing.
    QAction* closeItem = systemMenu()->actions().constLast();
    closeItem->setText(toQt(Text::MenuExit));
    closeItem->setEnabled(false);
    // Set last, so that whoever finds the window also finds its input line.
    theCommandWindow = this;
}

CommandWindow::~CommandWindow() { theCommandWindow = nullptr; }

bool CommandWindow::canClose() { return theApp->closing && AListWindow::canClose(); }

// Output that arrives during a run leaves a half-typed command alone, and the input line in view if it was.
void CommandWindow::addOutputLine(std::string text) {
    // Asked before the insertion, which may push the input line out of view.
    const bool following = isInFullView(*lastLine());
    insertQuietly(numberOfLines() - 1, std::make_unique<OutCommandListLine>(std::move(text)));
    if (following)
        makeVisible(*lastLine());
    dropOldLines();
}

// The first line, which tells of the limit, stays.
void CommandWindow::dropOldLines() {
    while (numberOfLines() > mostLines)
        removeQuietly(*line(1));
}

void CommandWindow::execute(std::string text) {
    // Before the first command lastCommand is empty too, and an empty text is executed.
    if (text.empty())
        text = lastCommand;
    // Only the repetition is cut: a command of 300 characters runs whole now, but a later Enter
    // repeats its first 226.
    lastCommand = text.substr(0, longestRepeatedCommand);
    static_cast<InCommandListLine*>(lastLine())->text = text;
    // Appended before the command runs, so that its output lands between the command and the new
    // input line.
    append(std::make_unique<InCommandListLine>(*this));
    dropOldLines();
    showInputLine(); // The command may be a run, during which further commands are typed.
    if (!theCommandManager->execute(text))
        theApp->postClose();
    showInputLine();
}

void CommandWindow::showInputLine() {
    setCurrent(*lastLine());
    makeVisible(*lastLine());
}

// Elsewhere Enter opens an edit, and only a second Enter would repeat the last command.
void CommandWindow::keyDown(const QKeyEvent& key) {
    // During an edit Enter belongs to the base class, which has to finish the edit.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && !isEditing() && current() == lastLine())
        execute("");
    else
        AListWindow::keyDown(key);
}

void CommandWindow::activationChanged(bool active) {
    AListWindow::activationChanged(active);
    if (active)
        showInputLine();
}

PopupMenu CommandWindow::popupMenu() const {
    PopupMenu menu;
    menu.add(Text::MenuHelp, Cmd::CommandHelp);
    if (isCommand(firstSelected())) {
        menu.addSeparator();
        menu.add(Text::MenuRepeatCommand, Cmd::RepeatCommand);
    }
    return menu;
}

void CommandWindow::repeatCommand() {
    // The command runs from the input line like a typed one; the selected line stays as it is.
    if (isCommand(firstSelected()))
        execute(firstSelected()->valueText());
}

void CommandWindow::help() {
    if (const AListLine* selected = firstSelected()) {
        const std::string text = selected->valueText();
        // Asks about the first word: in "stop all" the space is at 4, which leaves "stop". Without
        // a space find returns npos, and substr takes the whole text.
        theCommandManager->help(text.substr(0, text.find(' ')));
    } else {
        theCommandManager->execute(loadString(Text::Help));
    }
    showInputLine();
}

} // namespace zelsim
