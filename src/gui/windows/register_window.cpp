/*
 * Shows one line for each model and lets the user take lines out and put them back. A line holds
 * its model, and when it is removed the model moves to removedLines, from which a new line can be
 * made later. The menu commands and the Insert and Delete handlers end in the same two methods,
 * removeLines and addRemovedLines.
 */
#include "gui/windows/register_window.h"

#include "gui/qt_text.h"
#include "gui/windows/register_dialogs.h"

namespace zelsim {

namespace {

class RegListLine final : public ModelLine {
public:
    explicit RegListLine(const ModelRef& model) : ModelLine(model->name(), model->radix), held(model) {}

    [[nodiscard]] ModelRef model() const override { return held; }

private:
    ModelRef held;
};

// The cast is unchecked, so each line in this window must be a ModelLine. addModel keeps to that
// by appending only RegListLine objects.
ModelRef modelOf(const AListLine& line) { return static_cast<const ModelLine&>(line).model(); }

} // namespace

RegWindow::RegWindow(const std::string& title, Icon icon, const std::vector<ModelRef>& models)
    : ModelWindow(title, icon, 0, false) {
    for (const ModelRef& model : models)
        addModel(model);
    commands.add(Cmd::RemoveLines, [this] { removeLines(); });
    commands.add(Cmd::AddRemovedLines, [this] { addRemovedLines(); });
}

void RegWindow::addModel(const ModelRef& model) { append(std::make_unique<RegListLine>(model)); }

// Compares the identity of the models, not their names or values.
bool RegWindow::hasLineFor(AUIModel& model) const {
    for (int index = 0; index < numberOfLines(); ++index)
        if (modelOf(*line(index)).get() == &model)
            return true;
    return false;
}

PopupMenu RegWindow::popupMenu() const {
    const std::size_t selected = selectedLines().size();
    const std::size_t removed = removedLines.size();
    PopupMenu menu;
    if (selected > 0)
        addRadixItems(menu);
    addBreakpointItems(menu);
    addLabelItems(menu);
    // The separator is added only if at least one of the two commands below follows it.
    if (selected > 0 || removed > 0)
        menu.addSeparator();
    if (selected > 0)
        menu.add(selected == 1 ? Text::MenuRemoveLine : Text::MenuRemoveLines, Cmd::RemoveLines);
    if (removed > 0)
        menu.add(removed == 1 ? Text::MenuAddRemovedLine : Text::MenuAddRemovedLines, Cmd::AddRemovedLines);
    return menu;
}

// A model of one bit is flipped on the spot: 0 becomes 1, and 1 becomes 0. Wider models, and
// double clicks that are not on the line, get the usual treatment.
void RegWindow::doubleClick(AListLine& line, bool onLine) {
    if (const ModelRef model = modelOf(line); onLine && model->bitWidth() == 1)
        model->set(model->get() == 0);
    else
        ModelWindow::doubleClick(line, onLine);
}

void RegWindow::removeLines() {
    for (AListLine* selected : selectedLines()) {
        // The model must be read before the line that holds it is removed.
        removedLines.push_back(modelOf(*selected));
        remove(*selected);
    }
}

void RegWindow::addRemovedLines() {
    const std::string caption = toStd(windowTitle()) + loadString(Text::DialogSuffix);
    // A single removed line comes back without a question. The vector is a copy in either case, so
    // the loop can erase from removedLines while it runs. Models not picked stay there for another
    // time.
    const std::vector<ModelRef> chosen =
        removedLines.size() > 1 ? zelsimRegFieldDialog(this, caption, removedLines).ask() : removedLines;
    for (const ModelRef& model : chosen) {
        addModel(model);
        std::erase(removedLines, model);
    }
}

} // namespace zelsim
