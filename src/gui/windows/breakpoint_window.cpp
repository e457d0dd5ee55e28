/*
 * Shows one line for each breakpoint that the registry's models have, and rebuilds the whole list
 * when breakpoints are added or removed elsewhere. A line keeps a reference to its model and a
 * copy of the condition, and looks the breakpoint up by these whenever it needs text or colour.
 * Changes that start in this window run with `listening` cleared, so that no refill replaces the
 * lines being worked on; such code has to keep lines and models in step by itself.
 */
#include "gui/windows/breakpoint_window.h"

#include "core/frontend.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/breakpoint_dialog.h"

#include <QScopedValueRollback>

namespace zelsim {

/// Knows its breakpoint by the condition, so that it comes to no harm when it outlives it.
class BreakpointWindow::BreakpointListLine final : public RadixLine {
public:
    BreakpointListLine(BreakpointWindow& list, const ABreakpoint& breakpoint)
        : RadixLine(clippedName(breakpoint.model.name()), breakpoint.model.radix), model(breakpoint.model),
          condition(breakpoint.condition), list(list) {}

    // Searched anew on each call and null once the model has no breakpoint of this condition, so
    // callers test it first.
    [[nodiscard]] ABreakpoint* breakpoint() const { return model->findBreakpoint(condition); }

    [[nodiscard]] std::string valueText() const override {
        return breakpoint() ? breakpoint()->asText(radix, false) : "";
    }

    // A line whose breakpoint is gone takes the ordinary breakpoint colour.
    [[nodiscard]] QColor backgroundColour() const override {
        return breakpoint() && breakpoint()->hitFlag ? colours::hit : colours::breakpoint;
    }

    // What is shown does not always read back: the model takes bare digits in its own system, and a unit for a count.
    [[nodiscard]] std::string editText() const override {
        std::string text = std::string(condition.operatorText()) + ' ';
        // The `&` marks decimal digits when the model's own system is another one; without it they
        // would be read in that system.
        if (radix == Radix::Decimal && model->radix != Radix::Decimal)
            text += '&';
        text += numberToString(condition.value, model->bitWidth(), radix);
        // A count of 3 ends the text in " init=3", while a count of 1 is left unsaid.
        return condition.count == 1 ? text : text + " init=" + std::to_string(condition.count);
    }

    void setValue(const std::string& text) override {
        // Text that gives no condition changes nothing, nor does a line that has no window once
        // the text is read.
        if (const auto entered = model->conditionFromText(text.substr(0, longestValue)); entered && window())
            list.changeCondition(*this, *entered);
    }

    const ModelRef model;
    ABreakpointSpecs condition;

private:
    BreakpointWindow& list;
};

BreakpointWindow::BreakpointWindow()
    : RadixWindow(loadString(Text::BreakpointListTitle), Icon::Breakpoints,
                  {.rows = 8, .leastRows = 4, .leastColumns = 44}) {
    // With no breakpoint this would already close the window under construction, hence the
    // precondition.
    refill();
    followRunStart([this] { clearHits(); });
    follow(theUIModelManager->breakpointsChanged, [this] { refill(); });
    follow(theUIModelManager->allBreakpointsRemoved, [this] { stopAndClose(); });
    // Hits and counts alter only what the existing lines show, so the lines themselves can stay.
    follow(theUIModelManager->breakpointHit, [this] { invalidate(); });
    follow(theUIModelManager->breakpointCounted, [this] { invalidate(); });
    follow(theLabelTable->labelsChanged, [this] { rename(); });
    commands.add(Cmd::SetLineBreakpoint, [this] { addBreakpoint(); });
    commands.add(Cmd::RemoveLineBreakpoints, [this] { removeBreakpoints(); });
}

// The cast holds because refill puts in no other kind of line. Callers get a separate vector and
// may remove lines while going through it.
std::vector<BreakpointWindow::BreakpointListLine*> BreakpointWindow::allLines() const {
    std::vector<BreakpointListLine*> all(numberOfLines());
    for (int index = 0; index < numberOfLines(); ++index)
        all[index] = static_cast<BreakpointListLine*>(line(index));
    return all;
}

void BreakpointWindow::refill() {
    if (!listening)
        return;
    // Gathered apart from the window, whose old lines stay until the sorted new ones replace them
    // all at once.
    Lines found;
    theUIModelManager->forEach([&](AUIModel& model) {
        for (const auto& breakpoint : model.breakpoints())
            found.push_back(std::make_unique<BreakpointListLine>(*this, *breakpoint));
    });
    if (found.empty())
        return stopAndClose();
    sortByName(found);
    replaceAllLines(std::move(found));
}

void BreakpointWindow::stopAndClose() {
    runningFlag.set(false);
    discard();
}

void BreakpointWindow::clearHits() {
    for (const BreakpointListLine* each : allLines())
        each->model->clearBreakpointHits();
    invalidate();
}

// Only the names change here: a line keeps its place, even if its new name sorts elsewhere, until
// the next refill.
void BreakpointWindow::rename() {
    for (BreakpointListLine* each : allLines())
        each->setName(clippedName(each->model->name()));
}

// If a model has lines for the values 5 and 7 and the 5 is edited to 7, the other line goes first,
// since both would then stand for the same breakpoint. The edited line is never the one removed,
// as its own condition still differs.
void BreakpointWindow::changeCondition(BreakpointListLine& line, const ABreakpointSpecs& condition) {
    if (condition == line.condition)
        return;
    for (BreakpointListLine* other : allLines())
        if (other->model == line.model && other->condition == condition)
            remove(*other);
    const QScopedValueRollback deaf(listening, false);
    // The new breakpoint comes before the old one goes, so that the model is not without any in
    // between: the follower of allBreakpointsRemoved ignores `listening` and would close the
    // window. The exchange gives the line its new condition before the removal starts.
    line.model->addBreakpoint(condition);
    line.model->removeBreakpoint(std::exchange(line.condition, condition));
}

PopupMenu BreakpointWindow::popupMenu() const {
    const std::size_t selected = selectedLines().size();
    PopupMenu menu;
    if (selected > 0)
        addRadixItems(menu);
    menu.add(Text::MenuAddBreakpoint, Cmd::SetLineBreakpoint);
    if (selected > 0)
        menu.add(selected == 1 ? Text::MenuRemoveBreakpoint : Text::MenuRemoveBreakpoints, Cmd::RemoveLineBreakpoints);
    return menu;
}

// Only the first selected line counts. `listening` stays set, so a breakpoint made in the dialog
// gets its line by way of refill.
void BreakpointWindow::addBreakpoint() {
    if (const AListLine* selected = firstSelected())
        singleBreakpointDialog(this, *static_cast<const BreakpointListLine*>(selected)->model).run();
    else
        zelsimBreakPointDialog(this).run();
}

void BreakpointWindow::removeBreakpoints() {
    const QScopedValueRollback deaf(listening, false);
    for (BreakpointListLine* selected : selectedLines<BreakpointListLine>()) {
        // The model comes first, because the line owns the condition that is passed to it. Closing
        // after the last breakpoint is left to the follower of allBreakpointsRemoved.
        selected->model->removeBreakpoint(selected->condition);
        remove(*selected);
    }
}

} // namespace zelsim
