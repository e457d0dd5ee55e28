// The console: the program's output and the user's commands, with the input line last. Accepting an edit of any
// command line executes it on the input line. The window stays open as long as the program runs.
#pragma once

#include "gui/list/list_window.h"

namespace zelsim {

class CommandWindow final : public AListWindow {
public:
    CommandWindow();
    ~CommandWindow() override;

    /// Inserts the text above the input line.
    void addOutputLine(std::string text);
    /// An empty text repeats the last command.
    void execute(std::string text);

    [[nodiscard]] PopupMenu popupMenu() const override;
    [[nodiscard]] bool canClose() override;

private:
    void keyDown(const QKeyEvent& key) override;
    void activationChanged(bool active) override;

    void dropOldLines();
    void showInputLine();
    void repeatCommand();
    void help();

    std::string lastCommand;
};

/// Null while there is none.
inline CommandWindow* theCommandWindow = nullptr;

} // namespace zelsim
