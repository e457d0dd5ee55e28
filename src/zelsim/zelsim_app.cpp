/*
 * Starts, drives and ends the simulator. The constructor builds the frame, fills the command
 * table, opens the first windows and then installs the event filter that leads key presses to
 * keyPressed. run blocks in a local event loop, and idleAction refreshes the bars whenever the
 * loop is about to wait; while a program is running, eventFilter requests tool bar updates as
 * well. canClose ends the loop once the user and the open windows agree.
 */
#include "zelsim/zelsim_app.h"

#include "gui/help/help_contexts.h"
#include "gui/message_box.h"
#include "gui/options/about_dialog.h"
#include "gui/program/listing_window.h"
#include "gui/text_font.h"
#include "gui/windows/command_window.h"
#include "platform/profile.h"
#include "zelsim/command_groups.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>

namespace zelsim {

namespace {

bool confirmExit(QWidget& parent) {
    QMessageBox box(QMessageBox::NoIcon, "Exit the ZEL 68HC11 simulator",
                    "Do you really want to exit\nthe Zelmond 68HC11 simulator?", QMessageBox::Cancel, &parent);
    box.setIconPixmap(loadIcon(Icon::Application).pixmap(48));
    QPushButton* exit = box.addButton("E&xit", QMessageBox::AcceptRole);
    box.setDefaultButton(exit);
    makeRoomForTitle(box);
    box.exec();
    // Cancel and Escape both count as a refusal.
    return box.clickedButton() == exit;
}

} // namespace

zelsimApp::zelsimApp()
    : machine([](const std::string& file) { return assembleWithListing({file}); }),
      mainFrame(std::make_unique<zelsimDecoratedMDIFrame>([this] { return canClose(); })) {
    // Must be set before addCommands, because addWindowCommands dereferences it.
    mdiClient = &mainFrame->mdiClient();
    textFont = loadTextFont();
    addCommands();

    if (Profile("MainWindow").getFlag("Maximized", false))
        mainFrame->showMaximized();
    else
        mainFrame->show();
    openFirstWindows();
    buildComponentMenu(*this);

    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &zelsimApp::idleAction);
    idleAction();
}

zelsimApp::~zelsimApp() {
    qApp->removeEventFilter(this);
    // Stops the watcher first, so that a change of the running flag during the teardown no longer
    // reaches the frame.
    runningWatcher.observe(nullptr);
    deleteAllWindows();
}

void zelsimApp::addCommands() {
    addFileCommands(*this);
    addOptionCommands(*this);
    addExecuteCommands(*this);
    addStateWindowCommands(*this);
    addLabelAndBreakpointCommands(*this);
    addLabCommands(*this);
    addWindowCommands(*this);
    commands.add(Cmd::HelpContents, [] { frontend().showHelp(help_context::contents); });
    commands.add(Cmd::About, [] { zelsimAboutDlg(nullptr).run(); });
}

void zelsimApp::openFirstWindows() {
    open(std::make_unique<CommandWindow>());
    // Works only after addCommands has filled the table.
    commands.execute(Cmd::CpuRegisters);
}

int zelsimApp::run() {
    // The level that loop.exec will have: one deeper than the current level. Both rollbacks
    // restore the old values on return, so eventLoop never points to a loop that is gone.
    const QScopedValueRollback level(outermostLoopLevel, QThread::currentThread()->loopLevel() + 1);
    QEventLoop loop;
    const QScopedValueRollback running(eventLoop, &loop);
    return loop.exec();
}

void zelsimApp::idleAction() {
    deleteClosedWindows();
    mainFrame->updateToolBar();
    mainFrame->updateStatusBar();
}

void zelsimApp::runningChanged() {
    mainFrame->animateCursor(runningFlag.get());
    mainFrame->updateToolBar();
    mainFrame->updateStatusBar();
}

bool zelsimApp::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) && runningFlag.get())
        toolBarUpdate.request();
    // Qt also sends key presses to window objects that are no widgets. The test skips those, and
    // it makes the cast to QWidget valid.
    return type == QEvent::KeyPress && receiver->isWidgetType() &&
           keyPressed(*static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event));
}

// Accelerators come before the focused widget, which would take Ctrl+A for itself.
bool zelsimApp::keyPressed(const QWidget& receiver, const QKeyEvent& key) {
    // Comes before the window test, so F2 stops a run from whichever window has the focus.
    if (key.key() == Qt::Key_F2 && runningFlag.get()) {
        runningFlag.set(false);
        return true;
    }
    // F2 that is held a little too long after stopping a run must not open the Find dialog.
    if (receiver.window() != mainFrame.get() || (key.key() == Qt::Key_F2 && key.isAutoRepeat()))
        return false;
    // An unhandled key gives false and goes on to the widget.
    return send(acceleratorCommand(key.keyCombination()));
}

bool zelsimApp::canClose() {
    if (!confirmExit(*mainFrame))
        return false;
    // Set only while the windows are asked, and put back on each way out.
    const QScopedValueRollback asking(closing, true);
    // A copy: a window may close while a question is on the screen.
    if (!std::ranges::all_of(std::vector(windows()), [](auto* child) { return !child->isOpen() || child->canClose(); }))
        return false;
    // Reached only when no window refused, so a cancelled exit leaves the stored flag as it was.
    Profile("MainWindow").writeFlag("Maximized", mainFrame->isMaximized());
    if (eventLoop)
        eventLoop->quit(); // also when the help window is still open
    return true;
}

} // namespace zelsim
