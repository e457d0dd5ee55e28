/*
 * Plays the user for modal dialogs, message boxes and popup menus in tests. The expect methods
 * queue steps, each with a description, a check of the window and an action. An event filter on
 * the application notices when such a window is shown, and play() then holds it against the front
 * step and runs the action. Steps must be queued before the window opens, in the order of the
 * windows. A window still open after its step is closed, so that the code waiting for it goes on;
 * a step left over at the end fails the test.
 */
#include "support/dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelsim {

namespace {

// Drops the mnemonic mark and the shortcut behind the tab: "&Open\tCtrl+O" becomes "Open".
std::string plain(QString text) { return text.remove('&').section('\t', 0, 0).toStdString(); }

bool isNamed(const QString& text, const std::string& name) { return plain(text) == plain(name.c_str()); }

std::string describe(const QWidget& window) {
    if (qobject_cast<const QMenu*>(&window))
        return "popup menu";
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    // expectBox searches this text, so it can match a box by its title as well.
    return (window.windowTitle() + (box ? ": " + box->text() : "")).toStdString();
}

// Dialogs that are not modal are left alone, as no code waits for them.
bool blocks(const QObject& object) {
    const auto* dialog = qobject_cast<const QDialog*>(&object);
    return dialog ? dialog->isModal() : qobject_cast<const QMenu*>(&object) != nullptr;
}

template <class Window>
bool isA(QWidget& window) {
    return qobject_cast<Window*>(&window) != nullptr;
}

} // namespace

// The QApplication must exist by now. As a filter on it, this object sees the events of all
// widgets.
DialogScript::DialogScript() { qApp->installEventFilter(this); }

DialogScript::~DialogScript() {
    for (const Step& step : steps)
        ADD_FAILURE() << "Never shown: " << step.description;
}

void DialogScript::expectDialog(const std::string& title, std::function<void(QDialog&)> action) {
    steps.push_back({title, [title](QWidget& window) { return window.windowTitle().toStdString() == title; },
                     [action = std::move(action)](QWidget& window) {
                         // Without an action the dialog is just rejected by play().
                         if (action)
                             action(static_cast<QDialog&>(window));
                     }});
}

void DialogScript::expectInput(const std::string& title, const std::string& text) {
    expectDialog(title, [text](QDialog& dialog) {
        child<QLineEdit>(dialog).selectAll();
        // With everything selected, insert() replaces the old text and, unlike setText(), respects
        // the field's validator.
        child<QLineEdit>(dialog).insert(text.c_str());
        press(dialog, "OK");
    });
}

void DialogScript::expectFileDialog(const std::string& path) {
    steps.push_back({"file dialog", isA<QFileDialog>, [path](QWidget& window) {
                         // The name belongs to a field inside Qt's own file dialog; a native
                         // dialog has no such child.
                         window.findChild<QLineEdit*>("fileNameEdit")->setText(path.c_str());
                         // accept() is protected in QFileDialog but public in QDialog. The call is
                         // virtual, so the file dialog's own version runs.
                         static_cast<QDialog&>(window).accept();
                     }});
}

void DialogScript::expectBox(const std::string& text, const std::string& button) {
    steps.push_back(
        {text, [text](QWidget& window) { return isA<QMessageBox>(window) && describe(window).find(text) != text.npos; },
         [button](QWidget& window) { press(window, button); }});
}

void DialogScript::expectSystemBox(const std::string& text, const std::string& button) {
    expectBox(text, button);
    steps.back().description += " (system-modal)";
    // Wraps the check that expectBox has just queued, so both must hold.
    steps.back().matches = [matches = std::move(steps.back().matches)](QWidget& window) {
        return matches(window) && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
}

void DialogScript::expectMenu(std::function<void(QMenu&)> action) {
    steps.push_back({"popup menu", isA<QMenu>,
                     [action = std::move(action)](QWidget& window) { action(static_cast<QMenu&>(window)); }});
}

void DialogScript::expectMenuChoice(const std::string& item) {
    expectMenu([item](QMenu& menu) { choose(menu, item); });
}

bool DialogScript::eventFilter(QObject* receiver, QEvent* event) {
    // At this moment the window is only being shown. The zero timer lets play() run from the event
    // loop that the window then waits in, and the QPointer covers a window deleted before that.
    if (event->type() == QEvent::Show && !event->spontaneous() && blocks(*receiver))
        QTimer::singleShot(0, this, [this, window = QPointer(static_cast<QWidget*>(receiver))] {
            if (window && window->isVisible())
                play(*window);
        });
    return false;
}

void DialogScript::play(QWidget& window) {
    // The action may close the window and even delete it, so this is asked before `window` is used
    // again.
    const QPointer<QWidget> alive(&window);
    // A window that does not match is reported and closed, but the step stays in the queue for a
    // later one.
    if (steps.empty() || !steps.front().matches(window)) {
        ADD_FAILURE() << "Shown: " << describe(window)
                      << "\nExpected: " << (steps.empty() ? "nothing" : steps.front().description);
    } else {
        // Taken off the queue before it runs: the action may open another window, and the nested
        // play() must find the next step in front.
        const Step step = std::move(steps.front());
        steps.pop_front();
        try {
            step.action(window);
        } catch (const std::exception& failure) {
            // The exception must not travel on through Qt's event loop, so it ends here as a test
            // failure.
            ADD_FAILURE() << step.description << ": " << failure.what();
        }
    }
    if (!alive || !window.isVisible())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(QDialog::Rejected);
    else
        window.close();
}

QWidget& widgetNamed(QWidget& parent, const std::string& text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>())
        if (isNamed(button->text(), text))
            return *button;
    // A field is found through the label that has it as its buddy. Buttons come first, so a button
    // wins over a field of the same name.
    for (const QLabel* label : parent.findChildren<QLabel*>())
        if (label->buddy() && isNamed(label->text(), text))
            return *label->buddy();
    throw std::runtime_error("no button or field \"" + text + '"');
}

// Clicking a disabled button does nothing; play() then finds the window still open and rejects it.
void press(QWidget& parent, const std::string& text) { field<QAbstractButton>(parent, text).click(); }

void choose(QMenu& menu, const std::string& item) {
    for (QAction* action : menu.actions())
        if (isNamed(action->text(), item) && action->isEnabled()) {
            // Return triggers the active item and closes the menu, as it would for a user.
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    throw std::runtime_error("no enabled item \"" + item + '"');
}

// The texts keep their mnemonic marks and shortcuts, so a checked but disabled item may read
// "&Grid\tCtrl+G [x] [off]".
std::vector<std::string> itemsOf(const QMenu& menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu.actions())
        items.push_back(action->isSeparator() ? "-"
                                              : action->text().toStdString() + (action->isChecked() ? " [x]" : "") +
                                                    (action->isEnabled() ? "" : " [off]"));
    return items;
}

} // namespace zelsim
