/*
 * Decides which lines are on screen and when they follow their models. Inserting, removing,
 * scrolling and resizing all end in showRows, which grows the list if need be, limits the top row,
 * tells lines that they enter or leave, and asks for a frame. That frame runs refresh, where dirty
 * lines listen again, are measured and have their rows repainted. The shown rows, the selection
 * and the edit hold plain pointers to lines, so these must be cleared before a line is deleted.
 */
#include "gui/list/list_window.h"

#include "core/frontend.h"
#include "gui/application.h"
#include "gui/list/columns.h"
#include "gui/list/list_view.h"

#include <QStyle>

#include <algorithm>

namespace zelsim {

// The view is built while members declared after it are not yet initialized, so its constructor
// may keep the reference but must not ask the list for anything.
AListWindow::AListWindow(const std::string& title, Icon icon, const Options& options)
    : zelsimMDIChild(title, icon), options(options), selection(lines, options.multiSelect),
      listView(new ListView(*this)), mayGrow(options.growing) {
    setWidget(listView);
    acceptTimer.setSingleShot(true);
    acceptTimer.callOnTimeout([this] { endEdit(true); });
    follow(theApp->fontChanged, [this] { listView->applyFont(); });
}

// A list of pins is narrower than its title.
QSize AListWindow::sizeHint() const {
    constexpr int titleButtons = 5; // The icon, the three buttons and the gaps between them.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                           titleButtons * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return zelsimMDIChild::sizeHint().expandedTo({titleWidth, 0});
}

bool AListWindow::opensWithEveryLine() const {
    return !mayGrow && (options.rows == 0 || options.rows >= numberOfLines());
}

// A std::list never moves its elements, so a watcher keeps its address while others are added.
void AListWindow::follow(Bit& signal, std::function<void()> reaction) {
    watchers.emplace_back(&signal, std::move(reaction));
}

void AListWindow::followRunStart(std::function<void()> reaction) {
    follow(runningFlag, [reaction = std::move(reaction)] {
        if (runningFlag.get())
            reaction();
    });
}

AListLine& AListWindow::insert(int index, std::unique_ptr<AListLine> line) {
    interrupt();
    return insertQuietly(index, std::move(line));
}

AListLine& AListWindow::insertQuietly(int index, std::unique_ptr<AListLine> line) {
    AListLine& inserted = lines.insert(index, std::move(line), this);
    // Keeps the same lines on screen: with top at 5, a line inserted at 5 makes top 6. At top 0
    // the new line comes into view instead.
    if (top > 0 && index <= top)
        ++top;
    showRows();
    return inserted;
}

void AListWindow::remove(AListLine& line) {
    interrupt();
    removeQuietly(line);
}

void AListWindow::removeQuietly(AListLine& line) {
    const int index = indexOf(line);
    if (&line == edited)
        endEdit(false);
    // Must precede the erase, as it looks for the next current line from this one's index.
    selection.forget(line);
    if (std::erase(shown, &line) > 0)
        hideLine(line);
    if (index < top)
        --top;
    lines.erase(index);
    if (numberOfLines() == 0)
        discard();
    else
        showRows();
}

void AListWindow::replaceAllLines(Lines newLines) {
    interrupt();
    selection.clear();
    // The lines are told while they still exist, and shown is already empty by then, so no pointer
    // outlives the clear below.
    for (AListLine* line : std::exchange(shown, {}))
        hideLine(*line);
    lines.clear();
    for (std::unique_ptr<AListLine>& line : newLines)
        lines.insert(numberOfLines(), std::move(line), this);
    mayGrow = options.growing;
    top = 0;
    showRows();
}

void AListWindow::replaceAllLines(std::unique_ptr<AListLine> line) {
    Lines only;
    only.push_back(std::move(line));
    replaceAllLines(std::move(only));
}

void AListWindow::sortByName(Lines& unsorted) {
    std::stable_sort(unsorted.begin(), unsorted.end(),
                     [](const auto& left, const auto& right) { return sortsBefore(left->name(), right->name()); });
}

void AListWindow::interrupt() {
    endEdit(false);
    selection.addMode = false;
}

void AListWindow::renamed(AListLine& line) {
    lines.measure(line);
    invalidate();
}

AListLine* AListWindow::firstSelected() const {
    const std::vector<AListLine*> selected = selection.selectedLines();
    return selected.empty() ? nullptr : selected.front();
}

void AListWindow::setCurrent(AListLine& line) {
    if (&line != edited)
        interrupt();
    selection.setCurrent(line, true);
}

bool AListWindow::isInFullView(const AListLine& line) const {
    const int row = indexOf(line) - top;
    return row >= 0 && row < fullRows;
}

void AListWindow::makeVisible(const AListLine& line) {
    if (!isInFullView(line))
        scrollTo(indexOf(line));
}

// Only the lower bound is applied here. The upper one has to wait for showRows, since a growing
// list may gain lines first.
void AListWindow::scrollTo(int index) {
    top = std::max(index, 0);
    showRows();
}

// With 10 full rows and index 25, top may lie from 16 to 25: a top of 5 becomes 16, 30 becomes 25,
// and 20 stays.
void AListWindow::reveal(int index) { scrollTo(std::clamp(top, index - std::max(fullRows - 1, 0), index)); }

int AListWindow::lastTop() const { return std::max(numberOfLines() - std::max(fullRows, 1), 0); }

// A window that can still grow always leaves its scroll bar a step to take.
int AListWindow::scrollLimit() const { return mayGrow ? std::max(lastTop(), top + 1) : lastTop(); }

AListLine& AListWindow::bottomLine() const { return lineInRow(fullRows - 1); }

void AListWindow::setRows(int full, int visible) {
    // Asked before the row counts change, so that a current line in view stays so when the window
    // shrinks.
    const bool currentInView = current() && isInFullView(*current());
    fullRows = full;
    visibleRows = visible;
    if (currentInView)
        reveal(indexOf(*current()));
    else
        showRows();
}

void AListWindow::showRows() {
    // With no rows to fill yet, no lines are made. Growing comes before the limit on top, which
    // depends on the number of lines.
    if (visibleRows > 0)
        growTo(top + visibleRows);
    top = std::min(top, lastTop());
    const int end = std::min(top + visibleRows, numberOfLines());
    for (AListLine* line : shown)
        if (const int index = indexOf(*line); index < top || index >= end)
            hideLine(*line);
    shown.clear();
    for (int index = top; index < end; ++index) {
        AListLine* entering = shown.emplace_back(line(index));
        // Only lines that were not visible are told. While suspended just the flag is set, and
        // setSuspended tells the shown lines on resuming.
        if (!std::exchange(entering->visible, true) && !suspended)
            entering->becameVisible();
    }
    invalidate();
}

void AListWindow::growTo(int count) {
    while (mayGrow && numberOfLines() < count) {
        if (std::unique_ptr<AListLine> next = createNextLine())
            lines.insert(numberOfLines(), std::move(next), this);
        else
            mayGrow = false;
    }
}

// A suspended window has told its shown lines already, so only the flag is cleared; becameHidden
// is thus not called twice.
void AListWindow::hideLine(AListLine& line) const {
    line.visible = false;
    if (!suspended)
        line.becameHidden();
}

void AListWindow::invalidate() {
    allDirty = true;
    requestFrame();
}

void AListWindow::refresh() {
    if (isOpen() && !suspended)
        catchUp();
    // Also drops a frame that catchUp has just requested, as its work is done below. The state is
    // checked again because catchUp may have closed the window.
    frame.cancel();
    if (!isOpen() || suspended)
        return;
    const bool all = std::exchange(allDirty, false);
    for (AListLine* line : shown) {
        // The exchange stands first so that the dirty flag is cleared even when everything is
        // redrawn. Clearing it before listen lets a change that arrives from then on count for the
        // next frame.
        if (!std::exchange(line->dirty, false) && !all)
            continue;
        line->listen();
        lines.measure(*line);
        listView->updateRow(indexOf(*line) - top);
    }
    if (all)
        listView->viewport()->update();
    // Scrolling the edited line out of view discards the edit, before followList would place it
    // outside the rows.
    if (edited && !edited->visible)
        endEdit(false);
    listView->followList();
}

void AListWindow::setSuspended(bool on) {
    if (std::exchange(suspended, on) == on)
        return;
    for (AListLine* line : shown)
        on ? line->becameHidden() : line->becameVisible();
    on ? suspend() : resume();
}

void AListWindow::resizeEvent(QResizeEvent* event) {
    zelsimMDIChild::resizeEvent(event);
    acceptEditLater();
}

void AListWindow::iconizedChanged(bool iconized) {
    acceptEditLater();
    setSuspended(iconized || !isOpen());
    invalidate();
}

void AListWindow::activationChanged(bool active) {
    // A visit to another program, unlike one to another window of this one, keeps what was typed.
    if (!active && window()->isActiveWindow())
        interrupt();
    invalidate();
}

void AListWindow::closed() {
    endEdit(false);
    // Does nothing if the window was iconized, since its lines have let go by then.
    setSuspended(true);
    for (Watcher<Bit>& watcher : watchers)
        watcher.observe(nullptr);
}

} // namespace zelsim
