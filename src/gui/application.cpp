/*
 * Carries windows from opening to deletion and routes commands to the table that answers for them.
 * A window enters through adopt; retire moves it from the open list to the closed one, and
 * deleteClosedWindows frees it later. Both isEnabled and send pick their table through tableFor,
 * so they agree on who handles a command.
 */
#include "gui/application.h"

#include "core/texts.h"
#include "gui/message_box.h"
#include "gui/placement.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace zelsim {

namespace {

/// The place nearest to the one given where all of the window is in the area.
QPoint inside(QPoint given, QSize window, QSize area) {
    // In an area 800 wide, a window 300 wide that is given x = 700 lands at 500. For a window
    // wider than the area the inner `max` makes the upper bound 0, which keeps the range of the
    // clamp valid.
    return {std::clamp(given.x(), 0, std::max(area.width() - window.width(), 0)),
            std::clamp(given.y(), 0, std::max(area.height() - window.height(), 0))};
}

} // namespace

Application::Application() { theApp = this; }

Application::~Application() { theApp = nullptr; }

void Application::adopt(std::unique_ptr<zelsimMDIChild> owned) {
    zelsimMDIChild* window = owned.release();
    std::vector<Neighbour> neighbours;
    for (const zelsimMDIChild* other : openWindows)
        neighbours.push_back({other->geometry(), other->mustStayClear()});
    // Read before addSubWindow, since the MDI area may size and move the window.
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QRect given = window->geometry();

    window->state = zelsimMDIChild::State::Open;
    openWindows.push_back(window);
    mdiClient->addSubWindow(window, window->windowFlags());
    window->ensurePolished();
    const QSize area = mdiClient->maximumViewportSize();
    const bool mayShrink = window->mayOpenSmaller();
    const QSize asked = sized ? given.size() : window->sizeHint();
    // In an area of 800 x 600 with a minimum of 300 x 200, an asked 1000 x 400 becomes 800 x 400.
    // The minimum is applied last, so it wins over a smaller area.
    const QSize size = mayShrink ? asked.boundedTo(area).expandedTo(window->minimumSizeHint()) : asked;
    window->setGeometry(placed ? QRect(inside(given.topLeft(), size, area), size)
                               : findPlace(size, mayShrink, area, neighbours));
    window->show();
    window->bringToTop();
    window->opened();
}

void Application::retire(zelsimMDIChild& window) {
    std::erase(openWindows, &window);
    closedWindows.emplace_back(&window);
    const bool wasActive = mdiClient->currentSubWindow() == &window;
    window.hide();
    mdiClient->removeSubWindow(&window);
    // The stacking order ends with the topmost window, which becomes the active one.
    const QList<QMdiSubWindow*> stack = mdiClient->subWindowList(QMdiArea::StackingOrder);
    if (wasActive && !stack.isEmpty())
        mdiClient->setActiveSubWindow(stack.last());
}

void Application::deleteClosedWindows() {
    // Pumping events does not raise loopLevel, hence the separate count. The exchange empties the
    // member first, so a window's destructor finds no half-cleared list.
    if (eventPumps == 0 && QThread::currentThread()->loopLevel() <= outermostLoopLevel)
        std::exchange(closedWindows, {}).clear();
}

void Application::deleteAllWindows() {
    while (!openWindows.empty())
        openWindows.back()->discard();
    closedWindows.clear();
}

zelsimMDIChild* Application::activeWindow() const {
    auto* window = static_cast<zelsimMDIChild*>(mdiClient->currentSubWindow());
    return window && window->isOpen() ? window : nullptr;
}

const CommandTable& Application::tableFor(Cmd command, const zelsimMDIChild* window) const {
    if (!window)
        window = activeWindow();
    // A window that knows the command decides alone: disabled there, it does not fall back to the
    // application's table.
    return window && window->isOpen() && window->commands.knows(command) ? window->commands : commands;
}

bool Application::isEnabled(Cmd command, const zelsimMDIChild* window) const {
    return tableFor(command, window).isEnabled(command);
}

bool Application::send(Cmd command, const zelsimMDIChild* window) const {
    const CommandTable& table = tableFor(command, window);
    if (!table.isEnabled(command))
        return false;
    table.execute(command);
    return true;
}

bool Application::canCloseChild() {
    if (notRunning())
        return true;
    messageBox(applicationName, loadString(Text::CanNotCloseWhileRunning), BoxIcon::Stop);
    return false;
}

QWidget* Application::mainWindow() const { return mdiClient ? mdiClient->window() : nullptr; }

void Application::postClose() const { QTimer::singleShot(0, mainWindow(), &QWidget::close); }

void Application::processEvents() {
    // Nested calls add up, and the old count returns on leaving, also by an exception.
    const QScopedValueRollback pumping(eventPumps, eventPumps + 1);
    QCoreApplication::processEvents();
}

} // namespace zelsim
