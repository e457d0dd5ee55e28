/*
 * Plays a random user of the whole application, one action per timer event. Each turn first checks
 * that the windows are still in order and then picks something to do with whatever is in front: a
 * popup, a modal dialog or the main window. The choices are drawn from one generator that starts
 * from the seed. It ends after the planned number of actions or at the first fault, which the
 * summary then names.
 */
#include "monkey/monkey.h"

#include "gui/editor/edit_window.h"
#include "gui/program/listing_window.h"
#include "gui/windows/command_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace zelsim {

namespace {

constexpr const char* sources[] = {"hello.asm",     "echo.asm",     "switches.asm",  "running_light.asm",
                                   "voltmeter.asm", "capacity.asm", "resistance.asm"};

constexpr const char* commandLines[] = {
    "GO",         "GO C000",     "T 20",         "GT C010",    "TT C008",     "STOP",     "BR PC C003", "BR M 10 > 5",
    "BR A & 1 3", "BR TCNT 100", "BR",           "B1 C005",    "DB1",         "DB PC",    "DBA",        "SL LOOP C003",
    "SL DATA 10", "DL LOOP",     "DLA",          "SSL",        "V PC",        "V M 10",   "DVA",        "CV A B",
    "DCV *",      "PC 0",        "PC C000",      "SP 5",       "SP FFFF",     "M C002 0", "M C000 1",   "RESET 0",
    "RESET 1",    "IRQ 0",       "IRQ 1",        "PB0 1",      "DA",          "PNA",      "BINA",       "HEXA",
    "MEM 10",     "ASM C000",    "LASM hello",   "LLST hello", "LFILE hello", "HELP",     "A 1234",     "X (",
    "PE0 3000",   "PC D000",     "BR M 0 == 55", "M C003 4A"};

// typeLine() adds Return to each of these, so the empty one is a bare Return.
constexpr const char* texts[] = {"0", "1",    "10",      "$C000",     "$FFFF", "-1", "99999999999", "LOOP", "A",
                                 "(", " NOP", "LDAA #1", "JMP $C000", "<13>",  ""};

constexpr Qt::Key keys[] = {
    Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
    Qt::Key_End,       Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Space,  Qt::Key_Delete,   Qt::Key_Insert,
    Qt::Key_Backspace, Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F4,    Qt::Key_F5,     Qt::Key_F7,       Qt::Key_F8,
    Qt::Key_F9,        Qt::Key_F10,    Qt::Key_0,      Qt::Key_7,     Qt::Key_A,      Qt::Key_C,        Qt::Key_E,
    Qt::Key_R,         Qt::Key_S,      Qt::Key_T};

constexpr Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

/// These could end the program, print, or write outside the sandbox.
bool isOutOfBounds(const QWidget& dialog) {
    // inherits() compares class names and also accepts derived classes. Such a dialog is closed at
    // once in useDialog().
    return dialog.inherits("QFileDialog") || dialog.inherits("QAbstractPrintDialog") ||
           dialog.inherits("QPageSetupDialog") || dialog.windowTitle().startsWith("Exit");
}

} // namespace

// Only a timer is set here; the first action waits until an event loop runs.
Monkey::Monkey(zelsimApp& app, unsigned seed, int actions) : app(app), random(seed), planned(actions) {
    commands = {Cmd::SetPc, Cmd::SetSp, Cmd::NextError, Cmd::PreviousError};
    collectCommands(menuBarItems());
    schedule();
}

// Goes through submenus as well. An item without a command adds nothing itself, and a command that
// occurs twice is twice as likely to be drawn.
void Monkey::collectCommands(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        collectCommands(item.items);
        if (item.command != Cmd::None)
            commands.push_back(item.command);
    }
}

std::string Monkey::summary() const {
    return std::to_string(done) + " actions, " + std::to_string(duringRuns) + " during runs, " +
           std::to_string(inDialogs) + " in dialogs" + (fault.empty() ? "" : "; then " + fault);
}

void Monkey::schedule() {
    // The application is the context of the timer, so the call is dropped if the application is
    // gone first.
    QTimer::singleShot(1, &app, [this] { act(); });
}

void Monkey::act() {
    // Has to come before the action. An action may open a modal dialog and not return until it
    // closes, and only a turn that is already queued can run inside that dialog's event loop and
    // use it. Scheduled at the end, the monkey would hang at its first dialog.
    schedule();
    // The first fault is kept; later turns do not overwrite it with what may follow from it.
    if (fault.empty())
        fault = findFault();
    // Tested before counting, so exactly the planned number of actions is done. Since the next
    // turn is already queued, an event loop that is still alive after this comes here again and is
    // told to leave too.
    if (done == planned || !fault.empty())
        return leave();
    ++done;
    duringRuns += runningFlag.get();
    // The order follows what the user could reach: an open popup lies over a dialog, and a modal
    // dialog keeps the main window from input.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && !menu->isEmpty()) {
        // Return triggers the item made active here, while Escape leaves the menu without a
        // choice. A menu without items is closed like other popups.
        menu->setActiveAction(any(menu->actions()));
        QTest::keyClick(menu, chance(85) ? Qt::Key_Return : Qt::Key_Escape);
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (QWidget* dialog = QApplication::activeModalWidget()) {
        useDialog(*dialog);
    } else {
        useMainWindow();
    }
}

std::string Monkey::findFault() const {
    // The rules that have to hold between any two actions: the application's list and the MDI area
    // hold equally many windows, the command window comes first, and one window is active. The
    // test for an empty list has to precede front().
    if (std::ssize(app.windows()) != app.mdiClient->subWindowList().size())
        return "the application and the MDI area disagree on the open windows";
    if (app.windows().empty() || app.windows().front() != theCommandWindow)
        return "the command window is gone";
    if (!app.activeWindow())
        return "no window is active";
    return {};
}

void Monkey::leave() {
    // A turn can come in the middle of a program run, so the run is called off along with the
    // event loops.
    runningFlag.set(false);
    QCoreApplication::exit(); // ends every event loop under way
}

// Each chance is drawn only if those before it failed, so the shares shrink on the way: 15% close
// the dialog, 30% of the other 85%, or about 26%, type a line, and some 27% are left for pressing
// a button. A hidden button is left alone, which still counts as an action.
void Monkey::useDialog(QWidget& dialog) {
    ++inDialogs;
    const auto buttons = dialog.findChildren<QAbstractButton*>();
    if (isOutOfBounds(dialog) || buttons.isEmpty() || chance(15))
        dialog.close();
    else if (chance(30))
        typeLine(dialog.focusWidget());
    else if (chance(25))
        pressKey(dialog.focusWidget());
    else if (chance(40))
        click(dialog);
    else if (QAbstractButton* button = any(buttons); button->isVisible())
        button->click();
}

void Monkey::useMainWindow() {
    zelsimMDIChild& window = *any(app.windows());
    // One draw decides, and the bounds are cumulative: 18% commands, 12% command lines, 18% keys,
    // 6% typed lines, 21% clicks, 17% window handling, 3% run or stop and 5% sources.
    const unsigned choice = random() % 100;
    if (choice < 18)
        app.send(any(commands));
    else if (choice < 30)
        theCommandWindow->execute(any(commandLines));
    else if (choice < 48)
        pressKey(app.mainWindow()->focusWidget());
    else if (choice < 54)
        typeLine(app.mainWindow()->focusWidget());
    else if (choice < 75)
        click(chance(80) && app.activeWindow() ? *app.activeWindow() : *app.mainWindow());
    else if (choice < 92)
        handleWindow(window);
    else if (choice < 95)
        app.send(runningFlag.get() ? Cmd::Stop : Cmd::Run);
    else
        useSource(any(sources));
}

void Monkey::useSource(const char* source) {
    // Without the Open command the editor cannot be used, so the source is then assembled
    // directly.
    if (chance(40) || !app.isEnabled(Cmd::Open)) {
        assembleWithListing({source});
        return;
    }
    openEditor(source);
    app.send(chance(50) ? Cmd::Assemble : Cmd::Run);
}

void Monkey::handleWindow(zelsimMDIChild& window) {
    // Four draws in ten may close the window: surely with more than eight open, which keeps their
    // number down, and otherwise in 30% of the cases. The command window can be drawn too, and
    // findFault() then demands that it is still there.
    const unsigned choice = random() % 10;
    if (choice < 2)
        window.restoreToTop();
    else if (choice < 3)
        window.bringToTop();
    else if (choice < 4)
        window.showNormal();
    else if (choice < 5)
        window.showMinimized();
    else if (choice < 6)
        chance(50) ? window.showMaximized() : window.resize(random() % 700, random() % 500);
    else if (app.windows().size() > 8 || chance(30))
        window.close();
}

void Monkey::pressKey(QWidget* target) {
    // There may be no widget with the focus, and the one that has it may be hidden; the turn then
    // passes without a key.
    if (target && target->isVisible())
        QTest::keyClick(target, any(keys), chance(75) ? Qt::NoModifier : any(modifiers));
}

void Monkey::typeLine(QWidget* target) {
    if (!target)
        return;
    // A key may close the window and delete it. The guarded pointer then becomes null and the rest
    // of the line is dropped. The focus is asked for anew for each character, as the one before
    // may have moved it.
    const QPointer<QWidget> window = target->window();
    for (const char c : std::string(any(texts)) + '\r')
        if (window && window->isVisible() && window->focusWidget())
            QTest::keyClick(window->focusWidget(), c == '\r' ? Qt::Key_Return : QTest::asciiToKey(c));
}

void Monkey::click(QWidget& window) {
    // A window can be without width or height, and the remainder by zero is undefined, hence at
    // least 1.
    const QPoint place(random() % std::max(window.width(), 1), random() % std::max(window.height(), 1));
    // Guarded because the press may delete the widget before the release is sent.
    const QPointer<QWidget> target = window.childAt(place);
    if (!target)
        return;
    const QPoint point = target->mapFrom(&window, place);
    const QPoint onScreen = target->mapToGlobal(point);
    const Qt::MouseButton button = chance(75) ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers held = chance(80) ? Qt::NoModifier : any(modifiers);
    // Both events go to the same widget, as if it had caught the mouse at the press. The release
    // names its button but reports none as still held.
    for (const QEvent::Type type :
         {chance(75) ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, onScreen, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                          held);
        if (target && target->isVisible())
            QApplication::sendEvent(target, &event);
    }
    // The events are sent straight to the widget, past the window system, so the request for a
    // context menu that belongs to a right click has to be sent as well.
    if (QContextMenuEvent event(QContextMenuEvent::Mouse, point, onScreen);
        target && target->isVisible() && button == Qt::RightButton)
        QApplication::sendEvent(target, &event);
}

} // namespace zelsim
