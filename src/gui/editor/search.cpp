/*
 * Finds and replaces text in one editor through a dialog that can stay open beside it. A button
 * first copies the dialog's fields and boxes into the Search object and then calls one of its
 * methods, so the settings outlive the dialog and findNext also works without it. The methods
 * share matchFrom, which builds a regular expression from the wanted text and gives a null cursor
 * when nothing matches in the search direction. Between calls, the editor's own selection marks
 * where the search stands.
 */
#include "gui/editor/search.h"

#include "gui/message_box.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace zelsim {

// Filled from the state of its Search and deleted on closing. As a child of the editor it also
// goes when the editor does.
class Search::Dialog final : public QDialog {
public:
    Dialog(Search& search, bool replacing) : QDialog(&search.editor), search(search) {
        setWindowTitle(replacing ? "Replace" : "Find");
        setAttribute(Qt::WA_DeleteOnClose);
        auto* columns = new QHBoxLayout(this);
        columns->addLayout(form);
        columns->addWidget(buttons);
        columns->setSizeConstraint(QLayout::SetFixedSize);

        wantedField = addField("Fi&nd what:", search.wanted);
        addButton("&Find next", &Search::findNext)->setDefault(true);
        addOption("Match &whole word only", QTextDocument::FindWholeWords);
        addOption("Match &case", QTextDocument::FindCaseSensitively);
        if (replacing) {
            replacementField = addField("Re&place with:", search.replacement);
            // The option boxes were created before this field, so without this call the Tab key
            // would visit them first.
            setTabOrder(wantedField, replacementField);
            addButton("&Replace", &Search::replaceAndFindNext);
            addButton("Replace &all", &Search::replaceAll);
        } else {
            addOption("Search &up", QTextDocument::FindBackward);
        }
        connect(buttons->addButton("Close", QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
                &QDialog::reject);
        wantedField->selectAll();
        wantedField->setFocus();
    }

private:
    /// The fields stand above the options.
    QLineEdit* addField(const char* label, const QString& text) {
        auto* field = new QLineEdit(text);
        field->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
        // With no wanted field yet the row is 0; the replacement then goes into row 1 and pushes
        // the options down.
        form->insertRow(wantedField ? 1 : 0, label, field);
        return field;
    }

    void addOption(const char* label, QTextDocument::FindFlag flag) {
        auto* box = new QCheckBox(label);
        box->setChecked(search.options.testFlag(flag));
        form->addRow(box);
        optionBoxes.emplace_back(box, flag);
    }

    QPushButton* addButton(const char* label, const std::function<void(Search&)>& action) {
        QPushButton* button = buttons->addButton(label, QDialogButtonBox::ActionRole);
        // Reads wantedField, so that field must be added before the first button. An empty text
        // keeps the actions disabled, and so an empty pattern never reaches them from here.
        button->setEnabled(!wantedField->text().isEmpty());
        connect(wantedField, &QLineEdit::textChanged, button,
                [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
        connect(button, &QPushButton::clicked, this, [this, action] {
            handOver();
            action(search);
        });
        return button;
    }

    void handOver() {
        search.wanted = wantedField->text();
        if (replacementField)
            search.replacement = replacementField->text();
        // Options without a box in this dialog end up off. The Replace dialog has none for
        // FindBackward, so its actions run forward even after an upward search.
        search.options = {};
        for (const auto& [box, flag] : optionBoxes)
            search.options.setFlag(flag, box->isChecked());
    }

    Search& search;
    QFormLayout* form = new QFormLayout;
    QDialogButtonBox* buttons = new QDialogButtonBox(Qt::Vertical);
    QLineEdit* wantedField = nullptr;
    QLineEdit* replacementField = nullptr;
    std::vector<std::pair<QCheckBox*, QTextDocument::FindFlag>> optionBoxes;
};

// A closed dialog is deleted only later, from the event loop, so the pointer alone does not tell
// whether it is open.
bool Search::isDialogOpen() const { return dialog && dialog->isVisible(); }

void Search::closeDialog() {
    if (dialog)
        dialog->close();
}

void Search::showDialog(bool replacing) {
    closeDialog();
    dialog = new Dialog(*this, replacing);
    dialog->show();
}

QTextCursor Search::matchFrom(int position) const {
    // Escaped, so that "a.b" finds a dot and not just any character between the two letters.
    QString pattern = QRegularExpression::escape(wanted);
    // Qt's own whole words end at an underscore, and so in the middle of a label.
    if (options.testFlag(QTextDocument::FindWholeWords))
        pattern = "(?<!\\w)" + pattern + "(?!\\w)";
    // The whole-word flag is taken out because the pattern already deals with it. Case is decided
    // by the options, not by the expression.
    return editor.document()->find(QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption),
                                   position, options & ~QTextDocument::FindWholeWords);
}

void Search::findNext() {
    const bool backward = options.testFlag(QTextDocument::FindBackward);
    const QTextCursor selection = editor.textCursor();
    // Starting at the far end of the selection keeps the current match from being found again at
    // once.
    QTextCursor match = matchFrom(backward ? selection.selectionStart() : selection.selectionEnd());
    // characterCount() includes the closing paragraph mark, so the last position is one less. A
    // sole match that is already selected is found again here.
    if (match.isNull())
        match = matchFrom(backward ? editor.document()->characterCount() - 1 : 0);
    if (match.isNull())
        reportNotFound();
    else
        editor.setTextCursor(match);
}

void Search::replaceAndFindNext() {
    QTextCursor selection = editor.textCursor();
    // Searches anew from the selection's start and compares both ends, so that text which the user
    // selected by hand is replaced only if it is itself a match.
    const QTextCursor match = matchFrom(selection.selectionStart());
    if (!match.isNull() && match.selectionStart() == selection.selectionStart() &&
        match.selectionEnd() == selection.selectionEnd())
        selection.insertText(replacement);
    findNext();
}

void Search::replaceAll() {
    QTextCursor match = matchFrom(0);
    if (match.isNull())
        return reportNotFound();
    QTextCursor undoStep(editor.document());
    undoStep.beginEditBlock();
    // After insertText the cursor stands behind the new text, which is therefore not searched:
    // replacing "a" by "aa" ends after one pass.
    for (; !match.isNull(); match = matchFrom(match.position()))
        match.insertText(replacement);
    undoStep.endEditBlock();
}

void Search::reportNotFound() { messageBox("Find", "Can not find \"" + wanted.toStdString() + "\"."); }

} // namespace zelsim
