/*
 * Offers the models in a name box and sets a breakpoint on the chosen one. The vector of models
 * runs parallel to the box, so the box's index finds the model. Choosing a name copies that
 * model's present value into the value field, and a memory place that is not listed yet is
 * appended on demand. On OK the model gets the texts and decides whether the dialog may close.
 */
#include "gui/dialogs/breakpoint_dialog.h"

#include "debug/ui_model_manager.h"
#include "gui/dialog_buttons.h"
#include "gui/dialogs/expression_dialog.h"
#include "gui/help/help_contexts.h"
#include "gui/qt_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zelsim {

namespace {

// Only the address that the memory prompt starts with; the user can enter another.
constexpr std::uint16_t firstMemoryPlace = 0x1000;
constexpr int nameColumns = 24;

} // namespace

zelsimBreakPointDialog::zelsimBreakPointDialog(QWidget* owner)
    : zelsimBreakPointDialog(owner, uiModel(ModelIndex::PC)) {}

zelsimBreakPointDialog::zelsimBreakPointDialog(QWidget* owner, AUIModel& initial)
    : ModalDialog(owner, "Set breakpoint"), nameBox(new QComboBox), operatorBox(new QComboBox),
      valueField(makeField("")), countField(makeField("1")) {
    arrange();
    operatorBox->addItems({"==", "!=", ">", ">=", "<=", "<", "!&", "&"}); // In the order of Comparison.
    // In the registry's order, unlike the removal dialogs, which sort.
    theUIModelManager->forEach([this](AUIModel& model) {
        // The memory bytes that are listed are those that some window shows.
        if (const UIModelMem* byte = asMemoryModel(model); !byte || byte->isReferenced())
            offer(model);
    });
    // Has to follow the filling, since select appends a model that it does not find, such as a
    // memory byte that no window shows.
    select(initial);
    showValue();
    // Qt emits activated only for the user's own choices, not for setCurrentIndex, hence the
    // direct call of showValue above.
    connect(nameBox, &QComboBox::activated, this, [this] { showValue(); });
}

void zelsimBreakPointDialog::arrange() {
    // The width follows a fixed number of characters, not the longest name, so an added memory
    // place does not widen the box.
    nameBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    nameBox->setMinimumContentsLength(nameColumns);
    auto* memoryButton = new QPushButton("&Memory place...");
    connect(memoryButton, &QPushButton::clicked, this, [this] { askMemoryPlace(); });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameBox, 1);
    nameRow->addWidget(new QLabel("or"));
    nameRow->addWidget(memoryButton);

    auto* form = new QFormLayout(this);
    form->addRow(labelFor(nameBox, "&Name"), nameRow);
    form->addRow("&Operator", operatorBox);
    form->addRow("&Value", valueField);
    form->addRow("&Count", countField);
    form->addRow(dialogButtons(*this, help_context::setBreakpoint));
    form->setSizeConstraint(QLayout::SetFixedSize);
}

// The two appends belong together: entry i of models must be row i of the name box.
void zelsimBreakPointDialog::offer(AUIModel& model) {
    models.emplace_back(model);
    nameBox->addItem(toQt(model.name()));
}

void zelsimBreakPointDialog::select(AUIModel& model) {
    // Compares addresses, not names. It is a lambda because the search must run again after offer,
    // which may reallocate the vector and invalidate an earlier iterator.
    const auto find = [&] { return std::ranges::find(models, &model, &ModelRef::get); };
    if (find() == models.end())
        offer(model);
    nameBox->setCurrentIndex(static_cast<int>(find() - models.begin()));
}

void zelsimBreakPointDialog::showValue() { valueField->setText(toQt(models[nameBox->currentIndex()]->valueText())); }

void zelsimBreakPointDialog::askMemoryPlace() {
    const auto address = askAddress(firstMemoryPlace, Text::SetAddress, Text::AddressPrompt, this);
    if (!address)
        return;
    const std::size_t listed = models.size();
    select(*theUIModelManager->modelOfAddress(*address));
    if (models.size() > listed)
        showValue();
    // Else Enter would press the button again.
    focusValue();
}

void zelsimBreakPointDialog::focusValue() {
    valueField->setFocus();
    valueField->selectAll();
}

void zelsimBreakPointDialog::accept() {
    // The row number becomes the enumerator directly: row 2, ">", gives the Comparison with the
    // value 2.
    const auto comparison = static_cast<Comparison>(operatorBox->currentIndex());
    AUIModel& model = *models[nameBox->currentIndex()];
    if (model.addBreakpointWithOperator(toStd(valueField->text()), comparison, toStd(countField->text())))
        QDialog::accept();
}

} // namespace zelsim
