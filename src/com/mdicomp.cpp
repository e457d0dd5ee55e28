#include "com/mdicomp.h"

#include "com/connection_dialog.h"
#include "gui/popup_menu.h"
#include "gui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace zelsim {

namespace {

constexpr QSize sizeWithoutComponentWindow(240, 120);

/// The size that a window was given, else the one that it asks for.
QSize declaredSize(const QWidget& window) {
    const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    return size.isValid() ? size : sizeWithoutComponentWindow;
}

/// The parent of the component's window.
class ClientArea final : public QWidget {
public:
    ClientArea() { setFocusPolicy(Qt::ClickFocus); }

    void fillWith(QWidget& window) {
        wanted = declaredSize(window);
        filling = &window;
        resize(wanted);
        window.show();
    }

    [[nodiscard]] QSize sizeHint() const override { return wanted; }

private:
    // Iconizing squeezes the area to nothing. The component's window keeps its size then, so that it can still be
    // drawn.
    void resizeEvent(QResizeEvent* /*event*/) override {
        if (filling && !size().isEmpty())
            filling->setGeometry(rect());
    }

    QPointer<QWidget> filling;
    QSize wanted = sizeWithoutComponentWindow;
};

} // namespace

TMDICOMComponent::TMDICOMComponent(COMComponentClient& client, COMComponent component)
    : zelsimMDIChild("", Icon::Component), client(client), component(std::move(component)),
      number(client.nextWindowNumber()) {
    setWindowTitle(toQt(this->component.name() + '(' + std::to_string(number) + ')'));
    commands.add(Cmd::Connect, [this] { runConnectionDialog(); });
    client.connectFrequency(number, this->component); // A component may need the frequency to build its window.
    extendSystemMenu();
    embedComponent();
}

void TMDICOMComponent::extendSystemMenu() {
    systemMenu()->addSeparator();
    systemMenu()->addAction(toQt(Text::MenuConnect), this, [this] { runConnectionDialog(); });
    connect(systemMenu(), &QMenu::triggered, this, [this](const QAction* action) {
        if (const int command = action->data().toInt();
            command >= firstComponentCommand && command <= lastComponentCommand)
            postToComponent(std::make_unique<QEvent>(static_cast<QEvent::Type>(command)));
    });
}

void TMDICOMComponent::embedComponent() {
    auto* area = new ClientArea;
    setWidget(area);
    QWidget* handle = component.embedIn(*area);
    // The handle is only compared: it need not be a widget at all.
    if (!area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).contains(handle))
        return;
    componentWindow = handle;
    if (!area->layout())
        area->fillWith(*handle);
}

void TMDICOMComponent::closed() { client.disconnectWindow(number); }

void TMDICOMComponent::runConnectionDialog() { COMConnectionDialog(client, component, number).exec(); }

// An iconized window is only a title bar, so its icon is where the component can show itself.
void TMDICOMComponent::iconizedChanged(bool iconized) {
    const QPixmap picture = iconized && componentWindow ? componentWindow->grab() : QPixmap();
    setWindowIcon(picture.isNull() ? loadIcon(Icon::Component) : QIcon(picture));
}

void TMDICOMComponent::showPopupMenu(const QPoint& globalPosition) {
    PopupMenu menu;
    menu.add(Text::MenuConnect, Cmd::Connect);
    menu.track(*this, globalPosition);
}

void TMDICOMComponent::contextMenuEvent(QContextMenuEvent* event) {
    if (isMinimized() || !widget()->geometry().contains(event->pos())) {
        zelsimMDIChild::contextMenuEvent(event);
        return;
    }
    bringToTop();
    showPopupMenu(event->globalPos());
}

void TMDICOMComponent::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F10)
        zelsimMDIChild::keyPressEvent(event);
    else if (!isMinimized())
        showPopupMenu(widget()->mapToGlobal(QPoint(0, 0)));
}

void TMDICOMComponent::moveEvent(QMoveEvent* event) {
    zelsimMDIChild::moveEvent(event);
    if (isMinimized())
        postToComponent(std::make_unique<QMoveEvent>(event->pos(), event->oldPos()));
}

void TMDICOMComponent::postToComponent(std::unique_ptr<QEvent> event) const {
    if (componentWindow)
        QApplication::postEvent(componentWindow, event.release());
}

} // namespace zelsim
