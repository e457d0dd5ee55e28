// The MDI window of one model component. The component's own window fills its client area.
#pragma once

#include "com/client/component.h"
#include "gui/mdi_child.h"

#include <QPointer>

namespace zelsim {

class COMComponentClient;

class TMDICOMComponent final : public zelsimMDIChild {
public:
    TMDICOMComponent(COMComponentClient& client, COMComponent component);

protected:
    void closed() override;
    void iconizedChanged(bool iconized) override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void embedComponent();
    void extendSystemMenu();
    void runConnectionDialog();
    void showPopupMenu(const QPoint& globalPosition);
    void postToComponent(std::unique_ptr<QEvent> event) const;

    COMComponentClient& client;
    /// Released before Qt deletes the child widgets, so the component may delete its window or leave that to Qt.
    COMComponent component;
    int number;
    /// Null when the component has shown none, or has deleted it.
    QPointer<QWidget> componentWindow;
};

} // namespace zelsim
