/*
 * Lists copies of the label table's names and values. A change from outside only marks the list as
 * stale, and catchUp rebuilds it once, however many signals came before. The window's own edits
 * alter table and lines directly, then signal the other followers while this window does not
 * listen.
 */
#include "gui/windows/label_window.h"

#include "core/frontend.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/set_label_dialog.h"

#include <QScopedValueRollback>

namespace zelsim {

class LabelWindow::LabelListLine final : public AListLine {
public:
    LabelListLine(LabelWindow& list, const std::string& name, std::uint16_t value)
        : AListLine(name), list(list), value(value) {}

    [[nodiscard]] std::string valueText() const override { return addressText(value); }

    void setValue(const std::string& text) override {
        const std::optional<std::uint16_t> entered = theUIModelManager->readAddress(text.substr(0, longestValue));
        if (!entered)
            return;
        // The line has to take the value itself, because signalOwnChange keeps the window from
        // refilling. Text that is no address has left both line and table untouched.
        value = *entered;
        theLabelTable->insertLabel(name(), value);
        list.signalOwnChange();
    }

private:
    LabelWindow& list;
    std::uint16_t value;
};

LabelWindow::LabelWindow()
    : AListWindow(loadString(Text::LabelListTitle), Icon::Labels, {.rows = 8, .editable = true, .multiSelect = true}) {
    refill();
    follow(theLabelTable->labelsChanged, [this] { labelsChanged(); });
    commands.add(Cmd::SetLineLabel, [this] { addLabel(); });
    commands.add(Cmd::RemoveLineLabels, [this] { removeLabels(); });
}

void LabelWindow::labelsChanged() {
    if (!followChanges)
        return;
    // With labels left the work is put off; without any the window closes at once.
    if (theLabelTable->first()) {
        stale = true; // An assembly signals its labels one by one.
        invalidate();
    } else {
        runningFlag.set(false);
        discard();
    }
}

void LabelWindow::catchUp() {
    // The flag is cleared as it is read, so 200 signals in a row cost one refill.
    if (std::exchange(stale, false))
        refill();
}

void LabelWindow::refill() {
    Lines labels;
    for (const auto* label : theLabelTable->elements())
        labels.push_back(std::make_unique<LabelListLine>(*this, label->name, label->value));
    sortByName(labels);
    replaceAllLines(std::move(labels));
}

void LabelWindow::signalOwnChange() {
    // Lasts until the end of the function and thus covers the whole signal.
    const QScopedValueRollback deaf(followChanges, false);
    theLabelTable->labelsChanged.set(true);
}

PopupMenu LabelWindow::popupMenu() const {
    PopupMenu menu;
    menu.add(Text::MenuAddLabel, Cmd::SetLineLabel);
    if (const std::size_t selected = selectedLines().size(); selected > 0)
        menu.add(selected == 1 ? Text::MenuRemoveLabel : Text::MenuRemoveLabels, Cmd::RemoveLineLabels);
    return menu;
}

// The dialog starts from the first selected label's value, or from 0 without a selection. Its
// change comes back through labelsChanged.
void LabelWindow::addLabel() { zelsimSetLabelDialog(this, firstSelected() ? firstSelected()->valueText() : "0").run(); }

void LabelWindow::removeLabels() {
    for (AListLine* selected : selectedLines()) {
        // The name is needed before the line goes.
        theLabelTable->removeLabel(selected->name());
        remove(*selected);
    }
    signalOwnChange();
}

} // namespace zelsim
