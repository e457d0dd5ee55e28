/*
 * Carries a window of the MDI area from open to closed, and turns Qt's state changes into the
 * hooks that derived windows override. A close by the user passes through closeEvent, which may
 * refuse, while discard closes without a question. Both end in discard, which acts only on an open
 * window.
 */
#include "gui/mdi_child.h"

#include "gui/application.h"
#include "gui/qt_text.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

#include <utility>

namespace zelsim {

zelsimMDIChild::zelsimMDIChild(const std::string& title, Icon icon, QWidget* client) {
    setWindowTitle(toQt(title));
    if (client)
        setWidget(client);
    setWindowIcon(loadIcon(icon));
    // The last item is Close, to which Qt gives Ctrl+F4 on some desktops only.
    systemMenu()->actions().constLast()->setShortcuts({Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_W});
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates /*before*/, Qt::WindowStates now) { stateChanged(now); });
}

bool zelsimMDIChild::canClose() { return Application::canCloseChild(); }

void zelsimMDIChild::discard() {
    if (!isOpen())
        return;
    // The state changes before retire and closed run, so a second discard from inside either one
    // returns at once.
    state = State::Closed;
    wasActive = false;
    theApp->retire(*this);
    closed();
}

bool zelsimMDIChild::scrolls() const { return qobject_cast<QAbstractScrollArea*>(widget()) != nullptr; }

void zelsimMDIChild::bringToTop() {
    if (!isOpen())
        return;
    mdiArea()->setActiveSubWindow(this);
    raise();
}

void zelsimMDIChild::restoreToTop() {
    if (isOpen() && isMinimized())
        showNormal();
    bringToTop();
}

void zelsimMDIChild::closeEvent(QCloseEvent* event) {
    // A window that is not open closes without asking canClose.
    event->setAccepted(!isOpen() || canClose());
    if (event->isAccepted())
        discard();
}

void zelsimMDIChild::stateChanged(Qt::WindowStates now) {
    if (!isOpen())
        return;
    // The new value is stored before the hook runs, so the hook is called once for each real
    // change, and the focus test below sees the present state.
    if (const bool iconized = now.testFlag(Qt::WindowMinimized); std::exchange(wasIconized, iconized) != iconized)
        iconizedChanged(iconized);
    if (const bool active = now.testFlag(Qt::WindowActive); std::exchange(wasActive, active) != active) {
        // The client takes the focus only if the focus is not already somewhere inside it.
        if (active && !wasIconized && widget() && !widget()->isAncestorOf(focusWidget()))
            widget()->setFocus();
        activationChanged(active);
    }
}

} // namespace zelsim
