/*
 * Supplies what the dialogs build on: a parent window, labels, fields and the selection of one
 * character.
 */
#include "gui/dialogs/modal_dialog.h"

#include "gui/message_box.h"
#include "gui/qt_text.h"

#include <QLabel>
#include <QLineEdit>

namespace zelsim {

// The call without an argument is a different overload, not a recursion.
QWidget* dialogParent(QWidget* owner) { return owner ? owner->window() : dialogParent(); }

QLabel* labelFor(QWidget* control, const QString& text) {
    auto* label = new QLabel(text);
    // Otherwise Qt could take a text with angle brackets for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(control);
    return label;
}

ModalDialog::ModalDialog(QWidget* owner, const std::string& title) : QDialog(dialogParent(owner)) {
    setWindowTitle(toQt(title));
}

QLineEdit* ModalDialog::makeField(const std::string& text) {
    constexpr int columns = 32;
    auto* field = new QLineEdit(toQt(text));
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * columns);
    return field;
}

void ModalDialog::selectCharacter(QLineEdit& field, std::size_t position) {
    // The position counts UTF-8 bytes but the cursor counts UTF-16 units, so the text before it is
    // converted and measured: in "ä+1" the plus sign is byte 2 but index 1.
    const auto index = static_cast<int>(QString::fromStdString(toStd(field.text()).substr(0, position)).size());
    field.setCursorPosition(index);
    field.cursorForward(true);
}

} // namespace zelsim
