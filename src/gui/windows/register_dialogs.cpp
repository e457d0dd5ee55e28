/*
 * Lets the user compose a window by moving models between two sorted boxes, and pick which removed
 * lines come back to a window. Each box keeps a vector of models parallel to its list items, so a
 * row number leads to its model. The button handlers move models between the boxes and bring
 * chosen up to date in the same step, because ask answers with chosen and not with what the box
 * shows. Both ask methods run the dialog first and read the result afterwards.
 */
#include "gui/windows/register_dialogs.h"

#include "debug/ui_model_manager.h"
#include "gui/dialog_buttons.h"
#include "gui/dialogs/expression_dialog.h"
#include "gui/help/help_contexts.h"
#include "gui/list/columns.h"
#include "gui/message_box.h"
#include "gui/qt_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace zelsim {

/// Models by name, in alphabetical order.
class ModelListBox final : public QListWidget {
public:
    ModelListBox() { setSelectionMode(ExtendedSelection); }

    [[nodiscard]] const std::vector<ModelRef>& models() const { return rows; }

    // Row numbers of the list items index rows directly, so the two must have the same length and
    // order at all times. The result is a copy, which lets callers change the box while they walk
    // through it.
    [[nodiscard]] std::vector<ModelRef> selectedModels() const {
        std::vector<ModelRef> selected;
        for (int index = 0; index < count(); ++index)
            if (item(index)->isSelected())
                selected.push_back(rows[index]);
        return selected;
    }

    // Finds the place by binary search, which relies on rows being sorted already. A model whose
    // name equals one in the box goes behind it.
    void add(const ModelRef& model) {
        const auto place = std::upper_bound(rows.begin(), rows.end(), model, [](const auto& left, const auto& right) {
            return sortsBefore(left->name(), right->name());
        });
        // The row number is worked out before rows grows, because the insertion may invalidate
        // both place and begin().
        insertItem(static_cast<int>(place - rows.begin()), toQt(model->name()));
        rows.insert(place, model);
    }

    // Does nothing for a model that is not in the box. addMemoryPlace counts on that.
    void remove(const ModelRef& model) {
        const auto place = std::find(rows.begin(), rows.end(), model);
        if (place == rows.end())
            return;
        // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is
        // needed.
        delete item(static_cast<int>(place - rows.begin()));
        rows.erase(place);
    }

    void removeAll() {
        clear();
        rows.clear();
    }

private:
    std::vector<ModelRef> rows;
};

namespace {

constexpr std::size_t mostRegisters = 100;
constexpr int longestTitle = 255;

} // namespace

zelsimRegisterDialog::zelsimRegisterDialog(QWidget* owner)
    : ModalDialog(owner, loadString(Text::CustomWindowDialog)), titleField(new QLineEdit(toQt(Text::CustomWindow))),
      candidateBox(new ModelListBox), windowBox(new ModelListBox) {
    // One character more than is allowed can be typed, so that accept can tell a title that is too
    // long (256) from one that just fits (255).
    titleField->setMaxLength(longestTitle + 1);
    titleField->selectAll();
    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(titleField, "&Title"), 0, 0);
    grid->addWidget(titleField, 1, 0, 1, 3);
    grid->addWidget(labelFor(candidateBox, "Register &list"), 2, 0);
    grid->addWidget(candidateBox, 3, 0);
    grid->addLayout(makeMoveButtons(), 3, 1);
    grid->addWidget(labelFor(windowBox, "Registers &in window"), 2, 2);
    grid->addWidget(windowBox, 3, 2);
    grid->addWidget(dialogButtons(*this, help_context::customWindow), 4, 0, 1, 3);
    grid->setRowMinimumHeight(3, 16 * fontMetrics().height());
    // Also does the first filling of the candidate box, so it must come after both boxes exist.
    removeAll();
}

QLayout* zelsimRegisterDialog::makeMoveButtons() {
    const std::pair<const char*, void (zelsimRegisterDialog::*)()> buttons[] = {
        {"&Add >>", &zelsimRegisterDialog::add},
        {"<< &Remove", &zelsimRegisterDialog::remove},
        {"<< Remove &all", &zelsimRegisterDialog::removeAll},
        {"Add &memory place... >>", &zelsimRegisterDialog::addMemoryPlace},
    };
    auto* column = new QVBoxLayout;
    for (const auto& [text, handler] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(text));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in the title field could
        // then press one of these.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
    }
    column->addStretch();
    return column;
}

// Adds the whole selection or nothing: with 60 models chosen, 40 more are taken, but 41 bring up
// the message and leave both boxes as they were. Models added together join chosen in alphabetical
// order, behind those of earlier additions.
void zelsimRegisterDialog::add() {
    const std::vector<ModelRef> selected = candidateBox->selectedModels();
    if (selected.size() + chosen.size() > mostRegisters)
        return messageBox(loadString(Text::RegisterDialogMessage), loadString(Text::TooManyRegisters), BoxIcon::Stop);
    for (const ModelRef& model : selected) {
        candidateBox->remove(model);
        windowBox->add(model);
        chosen.push_back(model);
    }
    candidateBox->clearSelection();
}

// Rebuilds chosen from the box, so after this the order is alphabetical and no longer that of the
// additions. A byte that came in by its address goes to the candidates too, even if it has no
// label.
void zelsimRegisterDialog::remove() {
    for (const ModelRef& model : windowBox->selectedModels()) {
        windowBox->remove(model);
        candidateBox->add(model);
    }
    windowBox->clearSelection();
    chosen = windowBox->models();
}

void zelsimRegisterDialog::removeAll() {
    chosen.clear();
    windowBox->removeAll();
    candidateBox->removeAll();
    theUIModelManager->forEach([this](AUIModel& model) {
        // Memory bytes are offered only if they have a label. Models that are not memory bytes
        // give null here and are all offered.
        if (const UIModelMem* byte = asMemoryModel(model); !byte || !byte->labels().empty())
            candidateBox->add(model);
    });
}

void zelsimRegisterDialog::addMemoryPlace() {
    const auto address = askAddress(0, Text::SetAddress, Text::AddressPrompt, this);
    if (!address)
        return;
    const ModelRef model = theUIModelManager->modelOfAddress(*address);
    // The model may be in either box already. Taking it out of both first keeps it from showing
    // twice, and a byte that was chosen before moves to the end of chosen.
    candidateBox->remove(model);
    windowBox->remove(model);
    windowBox->add(model);
    std::erase(chosen, model);
    chosen.push_back(model);
}

// A title of 256 characters is replaced by a stock one and the dialog stays open, so the user sees
// the new title before confirming again.
void zelsimRegisterDialog::accept() {
    if (titleField->text().size() > longestTitle)
        titleField->setText(toQt(Text::YourOwnWindow));
    else
        ModalDialog::accept();
}

std::optional<zelsimRegisterDialog::Choice> zelsimRegisterDialog::ask() {
    if (!run() || chosen.empty())
        return std::nullopt;
    return Choice{toStd(titleField->text()), chosen};
}

zelsimRegFieldDialog::zelsimRegFieldDialog(QWidget* owner, const std::string& caption,
                                           const std::vector<ModelRef>& removed)
    : ModalDialog(owner, caption), box(new ModelListBox) {
    for (const ModelRef& model : removed)
        box->add(model);
    auto* column = new QVBoxLayout(this);
    column->addWidget(labelFor(box, "&Add"));
    column->addWidget(box);
    column->addWidget(dialogButtons(*this, help_context::customWindow));
}

// Cancelling and confirming without a selection both give an empty vector, so the caller need not
// tell them apart.
std::vector<ModelRef> zelsimRegFieldDialog::ask() { return run() ? box->selectedModels() : std::vector<ModelRef>(); }

} // namespace zelsim
