// What the modal dialogs share. Each lives on its caller's stack for one run. It belongs to the top-level window of
// its owner, never to the owner itself, which may close while the dialog is open.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zelsim {

/// The top-level window of `owner`; without an owner, the window in which the user is working.
QWidget* dialogParent(QWidget* owner);

/// A plain-text label whose mnemonic leads to the control.
QLabel* labelFor(QWidget* control, const QString& text);

class ModalDialog : public QDialog {
public:
    ModalDialog(QWidget* owner, const std::string& title);

    /// Runs the dialog and answers whether it ended with OK.
    bool run() { return exec() == Accepted; }

protected:
    /// A field of a comfortable width.
    static QLineEdit* makeField(const std::string& text);
    /// Selects the character that begins at this byte of the field's text.
    static void selectCharacter(QLineEdit& field, std::size_t position);
};

} // namespace zelsim
