// Plays the user in modal dialogs, message boxes and popup menus. Say beforehand, in order, what will come up and what
// to do with it; then do the thing that brings it up:
//
//     script.expectBox("Do you want to reset", "Yes");
//     script.expectDialog("Set label", [](QDialog& dialog) {
//         field<QLineEdit>(dialog, "Label").setText("start");
//         press(dialog, "OK");
//     });
//
// What an action brings up is next in line. A dialog that is still open after its action is cancelled, so a test never
// hangs. Anything unexpected fails the test, and so does anything expected that has not come when the script ends.
#pragma once

#include <QDialog>
#include <QMenu>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelsim {

class DialogScript final : public QObject {
public:
    DialogScript();
    ~DialogScript() override;

    /// A dialog with this title.
    void expectDialog(const std::string& title, std::function<void(QDialog&)> action = {});
    /// A dialog with this title: puts the text in its first edit field and presses OK.
    void expectInput(const std::string& title, const std::string& text);
    /// A file dialog: chooses the file.
    void expectFileDialog(const std::string& path);
    /// A message box whose "caption: text" contains `text`.
    void expectBox(const std::string& text, const std::string& button = "OK");
    /// The same, for a system-modal box: one that stays above every window.
    void expectSystemBox(const std::string& text, const std::string& button = "OK");
    /// A popup menu.
    void expectMenu(std::function<void(QMenu&)> action);
    /// A popup menu: chooses the item.
    void expectMenuChoice(const std::string& item);

    /// Everything that was expected has come.
    [[nodiscard]] bool done() const { return steps.empty(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Step {
        std::string description;
        std::function<bool(QWidget&)> matches;
        std::function<void(QWidget&)> action;
    };

    void play(QWidget& window);

    std::deque<Step> steps;
};

// Texts below are compared without their "&" and without what follows a tab. What is not found throws.

/// Clicks the button, check box or radio button with this text.
void press(QWidget& parent, const std::string& text);
void choose(QMenu& menu, const std::string& item);
/// The texts as they stand, with "&"; "-" for a separator. A checked item ends in " [x]", a disabled one in " [off]".
std::vector<std::string> itemsOf(const QMenu& menu);

/// The button with this text, or the buddy of the label with this text.
QWidget& widgetNamed(QWidget& parent, const std::string& text);

template <class Widget>
Widget& field(QWidget& parent, const std::string& text) {
    return dynamic_cast<Widget&>(widgetNamed(parent, text));
}

/// The first descendant of this Qt class.
template <class Widget>
Widget& child(QWidget& parent) {
    if (auto* found = parent.findChild<Widget*>())
        return *found;
    throw std::runtime_error(std::string("no ") + Widget::staticMetaObject.className());
}

} // namespace zelsim
