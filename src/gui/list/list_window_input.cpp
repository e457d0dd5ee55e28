// What the keys and the mouse do in a list window. Accepting an edit may run anything, a whole simulation included, so
// it always comes first, and lines are looked up only afterwards.
#include "gui/list/list_view.h"
#include "gui/list/list_window.h"
#include "gui/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace zelsim {

namespace {

/// A letter, digit or punctuation mark. The right Alt key, which makes such marks on many keyboards, is no modifier.
bool startsText(const QKeyEvent& key) {
    // The range test leaves out Space, which keyDown handles by itself, and control characters
    // such as the one Tab produces. It also leaves out letters beyond ASCII, so an é does not
    // start an edit.
    const QString text = key.text();
    return text.size() == 1 && text[0] > u' ' && text[0] <= u'~' &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// Whatever the key, an open edit is closed first: Escape drops its text, any other key accepts it.
// Accepting may change the window, so takesInput() is asked only after that. Tab and Enter then
// open an edit only if none was open, so a second press just finishes what the first began.
void AListWindow::keyDown(const QKeyEvent& key) {
    const bool wasEditing = endEdit(key.key() != Qt::Key_Escape);
    if (!takesInput())
        return;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!wasEditing)
            startEdit(Caret::AtStart);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!wasEditing)
            startEdit(Caret::SelectAll);
        break;
    case Qt::Key_Backspace:
        startEdit(Caret::AtEnd);
        break;
    case Qt::Key_Space:
        toggleInAddMode();
        break;
    case Qt::Key_Insert:
        insertPressed();
        break;
    case Qt::Key_Delete:
        if (firstSelected())
            deletePressed();
        break;
    case Qt::Key_F8:
        // Shift+F8 can only switch add mode on, and only in a list with multiple selection. A left
        // click or a double click switches it off again.
        selection.addMode |= selection.multiSelect && key.modifiers().testFlag(Qt::ShiftModifier);
        break;
    case Qt::Key_F10:
        popupMenu().track(*this, listView->viewport()->mapToGlobal(QPoint()));
        break;
    default:
        if (!startsText(key))
            navigate(key);
        else if (startEdit(Caret::SelectAll))
            listView->edit().insert(key.text());
    }
}

void AListWindow::navigate(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const int code = key.key();
    const bool entersAtStart = code == Qt::Key_Home || code == Qt::Key_Right;
    const bool entersAtEnd = code == Qt::Key_End || code == Qt::Key_Left;
    // On a line that can be edited, Home and Right enter its text at the start, End and Left at
    // the end. With Ctrl held, or on a line that can not be edited, the same keys scroll or move
    // instead.
    if ((entersAtStart || entersAtEnd) && canEdit() && !control) {
        startEdit(entersAtStart ? Caret::AtStart : Caret::AtEnd);
    } else if (code == Qt::Key_Left || code == Qt::Key_Right) {
        QScrollBar* bar = listView->horizontalScrollBar();
        const int step = shift ? bar->pageStep() : 1;
        bar->setValue(bar->value() + (code == Qt::Key_Left ? -step : step));
    } else if (control && (code == Qt::Key_Up || code == Qt::Key_Down)) {
        // Ctrl with an arrow scrolls by one line and leaves the current line as it is.
        scrollTo(top + (code == Qt::Key_Up ? -1 : 1));
    } else {
        moveVertically(code, shift && selection.multiSelect);
    }
}

void AListWindow::moveVertically(int key, bool extend) {
    switch (key) {
    case Qt::Key_Up:
        // With no current line, Up begins at the bottom line on view and Down at the top one.
        // There is nothing to extend from yet, so Shift is ignored.
        return current() ? moveCurrentBy(-1, extend) : moveCurrent(bottomLine(), false);
    case Qt::Key_Down:
        return current() ? moveCurrentBy(1, extend) : moveCurrent(*line(top), false);
    case Qt::Key_PageUp:
        // The first press goes to the top line on view, and only a press made there scrolls a
        // page. The line is looked up after the scroll, because top has changed by then. Page Down
        // mirrors this at the bottom.
        if (current() == line(top))
            scrollTo(top - pageStep());
        return moveCurrent(*line(top), extend);
    case Qt::Key_PageDown:
        if (current() == &bottomLine())
            scrollTo(top + pageStep());
        return moveCurrent(bottomLine(), extend);
    case Qt::Key_Home:
        scrollTo(0);
        return moveCurrent(*line(0), extend);
    case Qt::Key_End:
        scrollTo(lastTop());
        return moveCurrent(bottomLine(), extend);
    default:
        return;
    }
}

void AListWindow::moveCurrent(AListLine& line, bool extend) {
    if (&line == current())
        return;
    if (extend)
        selection.extendTo(line);
    else
        selection.setCurrent(line, true);
}

// Needs a current line, which moveVertically checks.
void AListWindow::moveCurrentBy(int step, bool extend) {
    const int index = indexOf(*current()) + step;
    growTo(index + 1);
    if (!line(index))
        return;
    reveal(index);
    moveCurrent(*line(index), extend);
}

void AListWindow::toggleInAddMode() {
    if (!selection.multiSelect)
        return;
    selection.addMode = true;
    if (current())
        selection.toggleCurrent();
    else
        selection.setCurrent(*line(top), true);
}

void AListWindow::userScroll(int index) {
    const int before = top;
    scrollTo(index);
    // Compares positions rather than trusting the request: a scroll that leaves top where it was
    // keeps the edit open.
    if (top != before)
        endEdit(true);
    refresh();
}

AListLine& AListWindow::lineInRow(int row) const {
    return *line(std::min(top + std::clamp(row, 0, std::max(fullRows - 1, 0)), numberOfLines() - 1));
}

void AListWindow::leftButtonDown(int row, Qt::KeyboardModifiers modifiers) {
    selection.addMode = false;
    endEdit(true);
    if (!takesInput())
        return;
    AListLine& line = lineInRow(row);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    // Ctrl outranks Shift: with both held, the click deselects a selected line or adds to the
    // choice through setCurrent, and no range is made.
    if (control && line.selected)
        selection.deselect(line);
    else if (!control && modifiers.testFlag(Qt::ShiftModifier) && selection.multiSelect && current())
        selection.selectRange(line, true);
    else
        selection.setCurrent(line, !control);
}

void AListWindow::dragTo(int row) {
    if (selection.multiSelect && takesInput())
        selection.selectRange(lineInRow(row), false);
}

void AListWindow::doubleClickRow(int row) {
    selection.addMode = false;
    // A double click that finds an open edit only accepts it and goes no further.
    if (endEdit(true) || !takesInput())
        return;
    AListLine& hit = lineInRow(row);
    doubleClick(hit, indexOf(hit) == top + row);
}

void AListWindow::doubleClick(AListLine& /*line*/, bool /*onLine*/) { startEdit(Caret::SelectAll); }

void AListWindow::rightButtonDown(int row, const QPoint& globalPosition) {
    endEdit(true);
    if (!takesInput())
        return;
    // A click on a line already selected leaves the selection alone, so the menu opens with
    // several lines still selected.
    if (AListLine& line = lineInRow(row); !line.selected)
        setCurrent(line);
    popupMenu().track(*this, globalPosition);
}

bool AListWindow::startEdit(Caret caret) {
    // Relies on canEdit() being false when there is no current line, as the next test follows the
    // pointer.
    if (!canEdit() || !current()->visible)
        return false;
    edited = current();
    listView->openEdit(toQt(edited->editText()));
    if (caret == Caret::AtStart)
        listView->edit().home(false);
    else if (caret == Caret::SelectAll)
        listView->edit().selectAll();
    return true;
}

bool AListWindow::endEdit(bool accept) {
    if (!edited)
        return false;
    // Clearing edited first makes a nested endEdit return at once, so the text is not accepted
    // twice. The shared pointer keeps the line alive even if setValue or changed removes it from
    // the list.
    const std::shared_ptr<AListLine> line = lines.share(*std::exchange(edited, nullptr));
    const std::string text = toStd(listView->closeEdit());
    if (accept) {
        line->setValue(text);
        line->changed();
    }
    // True means that an edit was open, not that its text was accepted.
    return true;
}

void AListWindow::acceptEditLater() {
    if (edited)
        acceptTimer.start();
}

} // namespace zelsim
