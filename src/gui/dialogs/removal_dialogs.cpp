/*
 * Shows breakpoints or labels in a sorted list and removes the selected ones on OK. Sorting moves
 * the rows, so each carries the number it was added with. The derived dialogs keep a vector in the
 * order of adding and look the chosen numbers up in it. The vectors are filled by the constructors
 * and stay unchanged during the removal, so the numbers remain valid.
 */
#include "gui/dialogs/removal_dialogs.h"

#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialog_buttons.h"
#include "gui/help/help_contexts.h"
#include "gui/qt_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace zelsim {

namespace {

constexpr int listColumns = 52;

/// Sorts without regard to case, and remembers its place before the sorting.
class Row final : public QListWidgetItem {
public:
    Row(const QString& text, std::size_t number) : QListWidgetItem(text), number(number) {}

    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }

    const std::size_t number;
};

std::vector<std::pair<AUIModel*, Radix>> allModels() {
    std::vector<std::pair<AUIModel*, Radix>> models;
    theUIModelManager->forEach([&](AUIModel& model) { models.emplace_back(&model, model.radix); });
    return models;
}

// Copies the names, so that the dialog holds no pointers to labels that its accept removes.
std::vector<std::string> allLabels() {
    std::vector<std::string> names;
    for (const auto* label : theLabelTable->elements())
        names.push_back(label->name);
    return names;
}

} // namespace

RemovalDialog::RemovalDialog(QWidget* owner, Text title, unsigned helpContext)
    : ModalDialog(owner, loadString(title)), list(new QListWidget) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // From here on each new item is sorted in at once, so its row in the list says nothing about
    // the order of adding.
    list->setSortingEnabled(true);
    list->setUniformItemSizes(true);
    list->setMinimumWidth(fontMetrics().averageCharWidth() * listColumns);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(list, "&Select one or more items to remove"));
    layout->addWidget(list);
    layout->addWidget(dialogButtons(*this, helpContext));
}

// The count before the insertion is the row's number: the first row gets 0, the next 1, like the
// indices of the derived dialog's vector.
void RemovalDialog::addRow(const std::string& text) { list->addItem(new Row(toQt(text), list->count())); }

std::vector<std::size_t> RemovalDialog::chosenRows() const {
    std::vector<std::size_t> numbers;
    // The cast relies on addRow, which puts only Row items into the list.
    for (const QListWidgetItem* row : list->selectedItems())
        numbers.push_back(static_cast<const Row*>(row)->number);
    return numbers;
}

zelsimDBListDialog::zelsimDBListDialog(QWidget* owner) : zelsimDBListDialog(owner, allModels()) {}

zelsimDBListDialog::zelsimDBListDialog(QWidget* owner, const std::vector<std::pair<AUIModel*, Radix>>& models)
    : RemovalDialog(owner, Text::RemoveBreakpointsTitle, help_context::removeBreakpoints) {
    for (const auto& [model, radix] : models)
        for (const auto& breakpoint : model->breakpoints()) {
            addRow(breakpoint->asText(radix, true));
            // One entry for each addRow, in the same order, so that a row's number is its index
            // here. The condition is what removeBreakpoint is given later.
            breakpoints.emplace_back(*model, breakpoint->condition);
        }
}

void zelsimDBListDialog::accept() {
    for (const std::size_t row : chosenRows()) {
        const auto& [model, condition] = breakpoints[row];
        model->removeBreakpoint(condition);
    }
    QDialog::accept();
}

zelsimDLListDialog::zelsimDLListDialog(QWidget* owner) : zelsimDLListDialog(owner, allLabels()) {}

zelsimDLListDialog::zelsimDLListDialog(QWidget* owner, std::vector<std::string> labelNames)
    : RemovalDialog(owner, Text::RemoveLabelsTitle, help_context::removeLabels), names(std::move(labelNames)) {
    // Goes through the member, since labelNames has been moved from.
    for (const std::string& name : names)
        addRow(name);
}

void zelsimDLListDialog::accept() {
    for (const std::size_t row : chosenRows())
        theLabelTable->removeLabel(names[row]);
    // Set once, after the last removal, and also when no row was selected.
    theLabelTable->labelsChanged.set(true);
    QDialog::accept();
}

} // namespace zelsim
