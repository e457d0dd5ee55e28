/*
 * Checks a typed name and value and puts the pair into the label table. The name is parsed first,
 * and the value is read only once the name has passed. A refused name or an unreadable value
 * leaves the dialog open for another try.
 */
#include "gui/dialogs/set_label_dialog.h"

#include "debug/expr.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialog_buttons.h"
#include "gui/help/help_contexts.h"
#include "gui/message_box.h"
#include "gui/qt_text.h"
#include "platform/ascii.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace zelsim {

namespace {

constexpr int longestName = 255;

} // namespace

zelsimSetLabelDialog::zelsimSetLabelDialog(QWidget* owner, const std::string& initialValue)
    : ModalDialog(owner, "Set label"), nameField(makeField("")), valueField(makeField(initialValue)) {
    nameField->setMaxLength(longestName);
    auto* form = new QFormLayout(this);
    form->addRow("&Label", nameField);
    form->addRow("&Value", valueField);
    form->addRow(dialogButtons(*this, help_context::setLabel));
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void zelsimSetLabelDialog::accept() {
    const std::string typed = toStd(nameField->text());
    const std::string_view rest = theExpr.identifier(typed);
    const std::string name = theExpr.name;
    if (const auto error = theExpr.nextError())
        return refuseName(error->text, error->position);
    // Anything left over after the identifier makes the name invalid. The position counts from the
    // untrimmed text: for "  ab-c" with name "ab" and rest "-c" it is 6 - 4 + 2 = 4, the index of
    // the minus sign.
    if (!rest.empty())
        return refuseName(loadString(Text::CharacterNotInLabel), typed.size() - trimLeft(typed).size() + name.size());

    if (const auto value = theUIModelManager->readAddress(toStd(valueField->text()))) {
        theLabelTable->insert(name, *value);
        QDialog::accept();
    }
}

void zelsimSetLabelDialog::refuseName(const std::string& message, std::size_t position) {
    messageBox(loadString(Text::ErrorInLabel), message);
    nameField->setFocus();
    selectCharacter(*nameField, position);
}

} // namespace zelsim
