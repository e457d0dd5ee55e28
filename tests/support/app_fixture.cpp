#include "support/app_fixture.h"

#include "cpu/kern.h"

#include <QApplication>

namespace zelsim {

void AppFixture::restart() {
    quit();
    app.emplace();
    recorder.emplace(*this);
    if (!app->frame().isMaximized())
        app->frame().resize(1280, 800);
    app->processEvents(); // a box that comes up at the start would take the focus away again
    app->frame().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app->frame()));
    settle();
}

void AppFixture::quit() {
    recorder.reset();
    app.reset();
}

void AppFixture::settle() {
    // What one pass does may post events for the next.
    for (int pass = 0; pass < 3; ++pass) {
        app->processEvents();
        FrameThrottle::flush();
    }
    // There is no window manager to hand the focus back after a dialog.
    if (!QApplication::activeWindow() && app->frame().isVisible()) {
        app->frame().activateWindow();
        app->processEvents();
    }
    app->idleAction();
}

void AppFixture::send(Cmd command) {
    EXPECT_TRUE(app->send(command)) << "command " << static_cast<int>(command) << " is disabled";
    settle();
}

QWidget* AppFixture::focus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : &app->frame(); }

void AppFixture::key(Qt::Key code, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focus(), code, modifiers);
    settle();
}

void AppFixture::type(const std::string& text) {
    for (const char character : text)
        if (character == '\n')
            QTest::keyClick(focus(), Qt::Key_Return);
        else
            QTest::keyClick(focus(), character);
    settle();
}

void AppFixture::command(const std::string& line) {
    theCommandManager->execute(line);
    settle();
}

void AppFixture::duringARun(std::function<void()> action) {
    theMemory->cell(theKern->regPC.get()).set(0x20); // BRA *
    theMemory->cell(theKern->regPC.get() + 1).set(0xFE);
    duringNextRun(std::move(action));
    command("RUN");
}

std::vector<std::string> AppFixture::windowTitles() const {
    std::vector<std::string> titles;
    for (const zelsimMDIChild* window : app->windows())
        titles.push_back(window->windowTitle().toStdString());
    return titles;
}

void AppFixture::Recorder::showOutput(const std::string& line) {
    test.output.push_back(line);
    QtFrontend::showOutput(line);
}

void AppFixture::Recorder::showHelp(unsigned context) {
    test.helpContexts.push_back(context);
    if (test.showRealHelp)
        QtFrontend::showHelp(context);
}

void AppFixture::Recorder::processEvents() {
    QtFrontend::processEvents();
    if (!runAction || !runningFlag.get())
        return;
    // Through the event loop, as everything that a user does during a run.
    QTimer::singleShot(0, [action = std::exchange(runAction, {})] {
        action();
        runningFlag.set(false);
    });
    QtFrontend::processEvents();
}

} // namespace zelsim
