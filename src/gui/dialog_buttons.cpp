/*
 * Builds the button row for a dialog and wires it to the dialog's own slots and, on request, to
 * the help system.
 */
#include "gui/dialog_buttons.h"

#include "core/frontend.h"
#include "gui/qt_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace zelsim {

QDialogButtonBox* dialogButtons(QDialog& dialog, std::optional<unsigned> helpContext) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Some desktops give these buttons mnemonics, which would clash with those of the dialog's fields.
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // accept is virtual, so this reaches a dialog's override, which can check the input before
    // closing.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (helpContext) {
        buttons->addButton(QDialogButtonBox::Help)->setText(toQt(Text::MenuHelp));
        // The number is copied into the lambda, because helpContext no longer exists when the
        // button is clicked.
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                         [context = *helpContext] { frontend().showHelp(context); });
    }
    return buttons;
}

} // namespace zelsim
