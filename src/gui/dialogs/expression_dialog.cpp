/*
 * Evaluates the text of an edit field and leads the user through the errors in it. A check clears
 * the list, lets the derived class's evaluate refill it through addError, and marks the first
 * error. Keys in the field, clicks in the list and actions of its scroll bar all lead to an error
 * row, whose stored position is then selected in the field. The list and errorPositions run
 * parallel and must change together. The derived classes here add the expression evaluator and a
 * range test for addresses.
 */
#include "gui/dialogs/expression_dialog.h"

#include "debug/expr.h"
#include "gui/dialog_buttons.h"
#include "gui/help/help_contexts.h"
#include "gui/qt_text.h"
#include "platform/ascii.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zelsim {

namespace {

constexpr int errorColumns = 64;
constexpr int errorRows = 5;

void addLabelled(QVBoxLayout& layout, const QString& text, QWidget* control) {
    QLabel* label = labelFor(control, text);
    label->setWordWrap(true);
    layout.addWidget(label);
    layout.addWidget(control);
}

class AddressDialog final : public zelsimExpressionDialog1 {
public:
    AddressDialog(QWidget* owner, const std::string& text, Text title, Text prompt)
        : zelsimExpressionDialog1(owner, Radix::Hexadecimal, loadString(title), loadString(prompt), text) {}

    // Tries accept before showing anything. A valid text sets the result to Accepted and its value
    // is returned without a dialog; otherwise ask opens the dialog with the errors already listed,
    // as the unchanged text is not evaluated again.
    std::optional<std::uint32_t> askWhenFaulty() {
        accept();
        return result() == Accepted ? value : ask();
    }

private:
    void evaluate(const std::string& text) override {
        // Goes first, because it sets the value that the range test looks at.
        zelsimExpressionDialog1::evaluate(text);
        // Negative values pass: the evaluator widens a label with its sign.
        if (!fitsInWord(value))
            addError(loadString(Text::MustFit16Bits), 0);
    }
};

} // namespace

zelsimExpressionDialog::zelsimExpressionDialog(QWidget* owner, const std::string& title, const std::string& prompt,
                                               const std::string& initialText)
    : ModalDialog(owner, title), field(makeField(initialText)), errorList(new QListWidget) {
    auto* layout = new QVBoxLayout(this);
    addLabelled(*layout, toQt(prompt), field);
    addLabelled(*layout, "&Error(s):", errorList);
    errorList->setMinimumWidth(fontMetrics().averageCharWidth() * errorColumns);
    errorList->setFixedHeight(fontMetrics().lineSpacing() * errorRows);
    QDialogButtonBox* buttons = dialogButtons(*this, help_context::expression);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Not null, because passing a help context made dialogButtons add this button; the loop below
    // relies on that.
    helpButton = buttons->button(QDialogButtonBox::Help);

    for (QWidget* control : std::initializer_list<QWidget*>{field, errorList, helpButton})
        control->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this] { textChanged = true; });
    connect(errorList, &QListWidget::currentRowChanged, this, [this] { markError(Focus::ToField); });
    // A click on the row that is already current changes no row, so it needs a connection of its
    // own.
    connect(errorList, &QListWidget::itemClicked, this, [this] { markError(Focus::ToField); });
    // Scrolling by code does not emit actionTriggered, so choosing a row does not call back into
    // this handler.
    connect(errorList->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &zelsimExpressionDialog::errorListScrolled);

    // Typing replaces the text but for a leading blank, which keeps a mnemonic from being read as a label.
    field->setCursorPosition(initialText.starts_with(' ') ? 1 : 0);
    // Extends the selection from the cursor to the end: in " NOP" characters 1 to 3 are selected.
    field->end(true);
    field->setFocus();
}

// check marks nothing when the text is unchanged, so the markError below serves a second OK on the
// same faulty text.
void zelsimExpressionDialog::accept() {
    check(Focus::ToField);
    if (!hasErrors())
        QDialog::accept();
    else
        markError(Focus::ToField);
}

void zelsimExpressionDialog::setVisible(bool visible) {
    ModalDialog::setVisible(visible);
    // Qt has selected the whole text if the error is at its end, where there is no character to select.
    if (visible)
        markError(Focus::Keep);
}

void zelsimExpressionDialog::addError(const std::string& message, std::size_t position) {
    errorList->addItem(toQt(message));
    errorPositions.push_back(position);
}

void zelsimExpressionDialog::check(Focus focus) {
    // The flag starts out true, so the initial text is evaluated too. Skipping unchanged text
    // matters where evaluating has effects, as in the line assembler, which writes to memory.
    if (!std::exchange(textChanged, false))
        return;
    // Otherwise clearing and refilling the list could call markError while the rows and
    // errorPositions are out of step.
    const QSignalBlocker notTheUser(errorList);
    errorPositions.clear();
    errorList->clear();
    evaluate(toStd(field->text()));
    // In an empty list the current row stays -1, and markError returns at once.
    errorList->setCurrentRow(0);
    markError(focus);
}

bool zelsimExpressionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        // The list triggers a check however it gets the focus, the Help button only when it is
        // reached by Tab or Shift+Tab.
        if (watched == errorList || (watched == helpButton && byKeyboard))
            check(Focus::Keep);
    } else if (event->type() == QEvent::KeyPress && watched == field && hasErrors()) {
        return fieldKeyPressed(static_cast<QKeyEvent*>(event)->key());
    }
    return ModalDialog::eventFilter(watched, event);
}

// Returning true swallows the key before the field sees it. The count is one past the last row and
// relies on the clamping in chooseError: with 4 errors, Page Down asks for row 4 and gets row 3.
bool zelsimExpressionDialog::fieldKeyPressed(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        chooseError(errorList->currentRow() + (key == Qt::Key_Up ? -1 : 1), Focus::Keep);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        chooseError(key == Qt::Key_PageUp ? 0 : errorList->count(), Focus::ToField);
        return true;
    default:
        return false;
    }
}

void zelsimExpressionDialog::errorListScrolled(int action) {
    if (!hasErrors())
        return;
    const QScrollBar& bar = *errorList->verticalScrollBar();
    switch (action) {
    case QScrollBar::SliderSingleStepSub:
        return chooseError(errorList->currentRow() - 1, Focus::ToField);
    case QScrollBar::SliderSingleStepAdd:
        return chooseError(errorList->currentRow() + 1, Focus::ToField);
    case QScrollBar::SliderPageStepSub:
        return chooseError(0, Focus::ToField);
    case QScrollBar::SliderPageStepAdd:
        return chooseError(errorList->count(), Focus::ToField);
    default:
        // Scales the slider's position to a row: with 10 errors and a maximum of 5, position 2
        // gives row 4, and position 5 gives 10, which is clamped to 9. The max avoids dividing by
        // zero when the bar has no range.
        return chooseError(bar.sliderPosition() * errorList->count() / std::max(bar.maximum(), 1), Focus::ToField);
    }
}

void zelsimExpressionDialog::chooseError(int row, Focus focus) {
    const QSignalBlocker notTheUser(errorList);
    // Needs at least one error, since std::clamp requires that the upper bound is not below 0;
    // both callers test hasErrors first.
    errorList->setCurrentRow(std::clamp(row, 0, errorList->count() - 1));
    // If the text was edited meanwhile, this rebuilds the list and returns to its first error,
    // whatever row was asked for.
    check(focus);
    markError(focus);
}

void zelsimExpressionDialog::markError(Focus focus) {
    const int row = errorList->currentRow();
    if (row < 0)
        return;
    if (focus == Focus::ToField)
        field->setFocus();
    selectCharacter(*field, errorPositions[row]);
}

zelsimExpressionDialog1::zelsimExpressionDialog1(QWidget* owner, Radix radix, const std::string& title,
                                                 const std::string& prompt, const std::string& initialText)
    : zelsimExpressionDialog(owner, title, prompt, initialText), radix(radix) {}

std::optional<std::uint32_t> zelsimExpressionDialog1::ask() {
    check(Focus::ToField);
    // accept checks again before it closes the dialog, so value belongs to the text that was in
    // the field at OK.
    return run() ? std::optional(value) : std::nullopt;
}

void zelsimExpressionDialog1::evaluate(const std::string& text) {
    // The evaluator is shared, so another user may have left a different radix in it.
    theExpr.radix = radix;
    // The rest has to be a view into text, not a copy, because its distance from the start becomes
    // the error position: in "TABLE + 2" a rest that begins at the plus sign gives 6.
    const std::string_view rest = trim(theExpr.evaluate(text));
    value = theExpr.value;
    while (const auto error = theExpr.nextError())
        addError(error->text, error->position);
    // A blank ends an expression, so "TABLE + 2" would pass for TABLE. The closing quote of 'A' does no harm.
    if (!hasErrors() && !rest.empty() && rest != "'" && rest != "\"")
        addError(loadString(Text::UnexpectedCharacter), rest.data() - text.data());
}

std::optional<std::uint16_t> askAddress(std::uint16_t start, Text title, Text prompt, QWidget* owner) {
    // Narrowing to 16 bits drops only the sign extension of values that passed the range test:
    // 0xFFFF8000 becomes 0x8000.
    return AddressDialog(owner, addressText(start), title, prompt).ask();
}

std::optional<std::uint16_t> readAddress(const std::string& text, Text title, Text prompt, QWidget* owner) {
    return AddressDialog(owner, text, title, prompt).askWhenFaulty();
}

} // namespace zelsim
