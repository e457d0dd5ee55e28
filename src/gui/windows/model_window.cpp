/*
 * Ties list lines to models: value, colour and name are asked from the model each time, and edits
 * go straight to it. A watcher reports the first change after a line starts to listen and then
 * keeps quiet until it listens again. The window answers changes of breakpoints and labels by
 * invalidating itself, with new names left to catchUp. Its commands first collect the models,
 * addresses or labels of the selected lines, then run dialogs or removals over that collection.
 */
#include "gui/windows/model_window.h"

#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/breakpoint_dialog.h"
#include "gui/dialogs/removal_dialogs.h"
#include "gui/dialogs/set_label_dialog.h"

#include <QKeyEvent>

namespace zelsim {

namespace {

constexpr int columnsForLabelledByteInBinary = 25;
constexpr int columnsForMillivolts = 4;

/// One item to remove the only one, or two items for several: to choose among them, and to remove them all.
struct RemovalItems {
    Text only;
    Text choose;
    Text all;
    Cmd chooseCommand;
    Cmd removeCommand;

    // Adds nothing for a count of 0. For 1 it adds `only`, for 3 both `choose` and `all`; `only`
    // and `all` run the same command.
    void addTo(PopupMenu& menu, std::size_t count) const {
        if (count > 1)
            menu.add(choose, chooseCommand);
        if (count > 0)
            menu.add(count == 1 ? only : all, removeCommand);
    }
};

constexpr RemovalItems breakpointRemoval{Text::MenuRemoveBreakpoint, Text::MenuRemoveBreakpoints,
                                         Text::MenuRemoveAllBreakpoints, Cmd::ChooseLineBreakpoints,
                                         Cmd::RemoveLineBreakpoints};
constexpr RemovalItems labelRemoval{Text::MenuRemoveLabel, Text::MenuRemoveLabels, Text::MenuRemoveAllLabels,
                                    Cmd::ChooseLineLabels, Cmd::RemoveLineLabels};

} // namespace

QColor ModelLine::backgroundColour() const {
    // Held for both questions, because a hidden memory line looks its model up on every call. A
    // hit outranks the mere presence of breakpoints.
    const ModelRef shown = model();
    if (shown->isBreakpointHit())
        return colours::hit;
    return shown->hasBreakpoints() ? colours::breakpoint : colours::window();
}

// Read in the radix of the line, which may differ from that of the model.
void ModelLine::setValue(const std::string& text) { model()->setFromTextInRadix(text.substr(0, longestValue), radix); }

void ModelLine::listen() {
    // A watcher from an earlier call is only switched on again; becameHidden drops it, and the
    // next call then makes a new one.
    if (watcher) {
        watcher->listen(true);
        return;
    }
    watcher = model()->watch([this] {
        // Switching off first makes a thousand writes between two calls of listen cost a single
        // changed(). The callback uses `watcher`, so it must not run before watch has returned.
        watcher->listen(false);
        changed();
    });
}

ModelWindow::ModelWindow(const std::string& title, Icon icon, int rows, bool growing)
    : RadixWindow(title, icon,
                  {.rows = rows,
                   .leastColumns = columnsForLabelledByteInBinary,
                   .leastValueColumns = columnsForMillivolts,
                   .growing = growing}) {
    followRunStart([this] { clearHits(); });
    follow(theUIModelManager->breakpointsChanged, [this] { invalidate(); });
    follow(theUIModelManager->breakpointHit, [this] { invalidate(); });
    follow(theLabelTable->labelsChanged, [this] {
        // The flag tells catchUp that names need work; the breakpoint signals above leave it
        // alone.
        namesStale = true;
        invalidate();
    });

    commands.add(Cmd::SetLineBreakpoint, [this] { setBreakpoints(); });
    commands.add(Cmd::ChooseLineBreakpoints, [this] { chooseBreakpointsToRemove(); });
    commands.add(Cmd::RemoveLineBreakpoints, [this] { removeBreakpoints(); });
    commands.add(Cmd::SetLineLabel, [this] { setLabels(); });
    commands.add(Cmd::ChooseLineLabels, [this] { zelsimDLListDialog(this, selectedLabels()).run(); });
    commands.add(Cmd::RemoveLineLabels, [this] { removeLabels(); });
}

// Put off, because an assembly signals its labels one by one.
void ModelWindow::catchUp() {
    // Without a change of labels since the last call there is nothing to do, however long the
    // list.
    if (!std::exchange(namesStale, false))
        return;
    // The cast requires that derived windows put in no lines but ModelLines; the selection
    // functions below rely on the same.
    for (int index = 0; index < numberOfLines(); ++index)
        line(index)->setName(static_cast<ModelLine*>(line(index))->modelName());
}

// Going by the registry spares a long memory list a model for every line.
void ModelWindow::clearHits() {
    theUIModelManager->forEach([this](AUIModel& model) {
        // The hit is tested first, so lines are searched for few models. A model without a line
        // here keeps its hit for other windows.
        if (model.isBreakpointHit() && hasLineFor(model))
            model.clearBreakpointHits();
    });
    invalidate();
}

// Returns references, since a hidden memory line does not hold its model itself.
std::vector<ModelRef> ModelWindow::selectedModels() const {
    std::vector<ModelRef> models;
    for (const ModelLine* selected : selectedLines<ModelLine>())
        models.push_back(selected->model());
    return models;
}

// Registers are passed over, so the result may be shorter than the selection, or empty.
std::vector<std::uint16_t> ModelWindow::selectedAddresses() const {
    std::vector<std::uint16_t> addresses;
    for (const ModelRef& model : selectedModels())
        if (const UIModelMem* byte = asMemoryModel(*model))
            addresses.push_back(byte->address);
    return addresses;
}

// Takes all labels of each byte: two bytes with two labels and one give three names. They are
// copies.
std::vector<std::string> ModelWindow::selectedLabels() const {
    std::vector<std::string> labels;
    for (const ModelRef& model : selectedModels())
        if (const UIModelMem* byte = asMemoryModel(*model))
            labels.insert(labels.end(), byte->labels().begin(), byte->labels().end());
    return labels;
}

// A sum over the selection, so two lines with one breakpoint each count as 2 and bring up the menu
// items for several.
int ModelWindow::selectedBreakpointCount() const {
    int count = 0;
    for (const ModelRef& model : selectedModels())
        count += model->breakpointCount();
    return count;
}

void ModelWindow::addBreakpointItems(PopupMenu& menu) const {
    menu.add(Text::MenuSetBreakpoint, Cmd::SetLineBreakpoint);
    breakpointRemoval.addTo(menu, selectedBreakpointCount());
}

// With registers alone selected, not even the separator is added.
void ModelWindow::addLabelItems(PopupMenu& menu) const {
    if (selectedAddresses().empty())
        return;
    menu.addSeparator();
    menu.add(Text::MenuSetLabel, Cmd::SetLineLabel);
    labelRemoval.addTo(menu, selectedLabels().size());
}

void ModelWindow::keyDown(const QKeyEvent& key) {
    // The base class sees every key first, F5 included.
    AListWindow::keyDown(key);
    if (key.key() == Qt::Key_F5)
        toggleBreakpoint();
}

// Works on exactly one line, and only if it is in view, so that no breakpoint changes unseen. None
// leads to the dialog for a new one, one is removed without asking, and several lead to the
// choice.
void ModelWindow::toggleBreakpoint() {
    if (selectedLines().size() != 1 || !firstSelected()->isVisible())
        return;
    const int count = selectedBreakpointCount();
    if (count == 0)
        setBreakpoints();
    else if (count == 1)
        removeBreakpoints();
    else
        chooseBreakpointsToRemove();
}

void ModelWindow::setBreakpoints() {
    // Collected before any dialog runs, so a change of selection meanwhile does not matter.
    // Without a selection the general dialog runs and the loop is empty.
    const std::vector<ModelRef> models = selectedModels();
    if (models.empty())
        zelsimBreakPointDialog(this).run();
    for (const ModelRef& model : models)
        if (!singleBreakpointDialog(this, *model).run())
            return;
}

// Models without breakpoints are left out, and each of the others goes with the radix of its line.
void ModelWindow::chooseBreakpointsToRemove() {
    std::vector<std::pair<AUIModel*, Radix>> offered;
    for (const ModelLine* selected : selectedLines<ModelLine>())
        if (const ModelRef model = selected->model(); model->hasBreakpoints())
            offered.emplace_back(model.get(), selected->radix);
    zelsimDBListDialog(this, offered).run();
}

void ModelWindow::removeBreakpoints() {
    for (const ModelRef& model : selectedModels())
        model->removeAllBreakpoints();
}

void ModelWindow::setLabels() {
    for (const std::uint16_t address : selectedAddresses())
        zelsimSetLabelDialog(this, addressText(address)).run();
}

void ModelWindow::removeLabels() {
    // The names are copies, so the loop is unaffected when a removal changes the lists they came
    // from.
    for (const std::string& label : selectedLabels())
        theLabelTable->remove(label);
}

} // namespace zelsim
