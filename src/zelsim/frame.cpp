#include "zelsim/frame.h"

#include "gui/application.h"
#include "gui/qt_text.h"
#include "zelsim/status_texts.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QToolBar>

namespace zelsim {

namespace {

constexpr int viewMenuIndex = 3;
constexpr int windowMenuIndex = 7;
constexpr int cursorFrames = 8;
constexpr int cursorPeriodMs = 500;
constexpr QSize largestStartSize{1500, 960};

Cmd commandOf(const QAction& action) { return static_cast<Cmd>(action.data().toInt()); }

void askEnablers(const QWidget& widget) {
    for (QAction* action : widget.actions())
        if (commandOf(*action) != Cmd::None)
            action->setEnabled(theApp->isEnabled(commandOf(*action)));
}

/// "Run &Until... \tF4" gives "Run Until (F4)".
QString toolTipOf(const MenuItem& item) {
    const QStringList parts = toQt(item.text).remove('&').remove("...").split('\t');
    return parts.size() == 1 ? parts[0] : parts[0].trimmed() + " (" + parts[1] + ")";
}

/// Lets the pointer and the arrow keys rest on a gray menu item too, so that its hint tells what it would do,
/// and marks it there with the highlight bar, in which its text stays gray.
class GrayItemsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_Menu_AllowActiveAndDisabled ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || (item->state & (State_Selected | State_Enabled)) != State_Selected)
            return QProxyStyle::drawControl(element, option, painter, widget);
        // Its palette is the disabled one, whose text is gray; the bar is that of an enabled item.
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Enabled;
        const QPalette::ColorGroup group = item->state & State_Active ? QPalette::Active : QPalette::Inactive;
        selected.palette.setBrush(QPalette::Highlight, item->palette.brush(group, QPalette::Highlight));
        selected.palette.setBrush(QPalette::HighlightedText, item->palette.text());
        QProxyStyle::drawControl(element, &selected, painter, widget);
    }
};

QLabel* makeGadget(const char* name) {
    auto* gadget = new QLabel;
    gadget->setObjectName(name);
    gadget->setTextFormat(Qt::PlainText);
    gadget->setFrameStyle(int{QFrame::StyledPanel} | int{QFrame::Sunken});
    return gadget;
}

} // namespace

zelsimDecoratedMDIFrame::zelsimDecoratedMDIFrame(std::function<bool()> canClose)
    : canClose(std::move(canClose)), menuStyle(new GrayItemsStyle), mdiArea(new QMdiArea),
      controlBar(addToolBar("Tools")), statusGadget(makeGadget("status")), timeGadget(makeGadget("time")) {
    menuStyle->setParent(this);
    setWindowTitle(applicationName);
    setWindowIcon(loadIcon(Icon::Application));
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's own would offer to hide the tool bar
    resize((screen()->availableSize() * 0.94).boundedTo(largestStartSize));

    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window that the frame has left partly outside, on becoming smaller, can still be reached.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    for (const MenuItem& item : menuBarItems())
        addItem(*menuBar(), item);
    QMenu* windowMenu = menuBar()->actions()[windowMenuIndex]->menu();
    connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu] { listWindows(*windowMenu); });
    fillControlBar();

    timeGadget->setMinimumWidth(fontMetrics().horizontalAdvance("Simulation time: 0.000000000 sec."));
    statusBar()->addWidget(statusGadget, 1);
    statusBar()->addPermanentWidget(timeGadget);

    cursorTimer.callOnTimeout([this] { nextCursor(); });
}

QAction* zelsimDecoratedMDIFrame::makeAction(const MenuItem& item, QWidget* parent) {
    auto* action = new QAction(toQt(item.text), parent);
    action->setStatusTip(item.hint);
    action->setData(static_cast<int>(item.command));
    // The pointer rests on the Step button, whose hint would keep hiding the condition codes.
    connect(action, &QAction::triggered, statusBar(), &QStatusBar::clearMessage);
    // Queued, so that a run does not start while the menu or the button is still handling its click.
    connect(
        action, &QAction::triggered, this, [command = item.command] { theApp->send(command); }, Qt::QueuedConnection);
    return action;
}

void zelsimDecoratedMDIFrame::addItem(QWidget& menu, const MenuItem& item) {
    if (!item.text) {
        menu.addAction(QString())->setSeparator(true);
    } else if (item.items.empty()) {
        menu.addAction(makeAction(item, &menu));
    } else {
        auto* popup = new QMenu(item.text, &menu);
        popup->setStyle(menuStyle);
        popup->menuAction()->setStatusTip(item.hint);
        connect(popup, &QMenu::aboutToShow, this, [popup] { askEnablers(*popup); });
        for (const MenuItem& inner : item.items)
            addItem(*popup, inner);
        menu.addAction(popup->menuAction());
    }
}

void zelsimDecoratedMDIFrame::appendToViewMenu(const MenuItem& item) {
    addItem(*menuBar()->actions()[viewMenuIndex]->menu(), item);
}

void zelsimDecoratedMDIFrame::fillControlBar() {
    controlBar->setMovable(false);
    controlBar->setIconSize({24, 24});
    for (const ToolButton& button : toolButtons()) {
        if (!button.icon) {
            controlBar->addSeparator();
            continue;
        }
        const MenuItem& item = describe(button.command);
        QAction* action = makeAction(item, controlBar);
        action->setIcon(loadIcon(button.icon));
        action->setToolTip(toolTipOf(item));
        controlBar->addAction(action);
    }
}

void zelsimDecoratedMDIFrame::listWindows(QMenu& menu) {
    delete menu.findChild<QActionGroup*>();
    auto* entries = new QActionGroup(&menu);
    entries->addAction(QString())->setSeparator(true);
    int number = 0;
    for (zelsimMDIChild* window : theApp->windows()) {
        const QString title = window->windowTitle().remove("[*]").replace('&', "&&");
        ++number;
        QAction* entry = entries->addAction((number < 10 ? "&" : "") + QString::number(number) + ' ' + title);
        entry->setCheckable(true);
        entry->setChecked(window == theApp->activeWindow());
        connect(entry, &QAction::triggered, window, &zelsimMDIChild::restoreToTop);
    }
    menu.addActions(entries->actions());
}

void zelsimDecoratedMDIFrame::updateToolBar() { askEnablers(*controlBar); }

void zelsimDecoratedMDIFrame::updateStatusBar() {
    statusGadget->setText(toQt(statusText()));
    timeGadget->setText(toQt(simulationTimeText()));
}

// The cursor is the MDI area's, so the windows inherit it, but not their borders, nor the menu bar.
void zelsimDecoratedMDIFrame::animateCursor(bool on) {
    if (on) {
        if (!cursorTimer.isActive())
            cursorTimer.start(cursorPeriodMs);
        return;
    }
    cursorTimer.stop();
    if (mdiArea->testAttribute(Qt::WA_SetCursor))
        mdiArea->unsetCursor();
}

// Each picture is drawn once: Qt would keep every new drawing in its cache, all through a long run.
void zelsimDecoratedMDIFrame::nextCursor() {
    if (cursorFrame == busyCursors.size())
        busyCursors.push_back(loadCursor("busy" + std::to_string(cursorFrame)));
    mdiArea->setCursor(busyCursors[cursorFrame]);
    cursorFrame = (cursorFrame + 1) % cursorFrames;
}

void zelsimDecoratedMDIFrame::closeEvent(QCloseEvent* event) { event->setAccepted(canClose()); }

} // namespace zelsim
