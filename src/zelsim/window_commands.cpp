// The Window menu. Iconized windows stay so, and the others keep clear of their row at the bottom.
#include "zelsim/command_groups.h"

#include "zelsim/zelsim_app.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace zelsim {

namespace {

/// The area keeps its scroll bars while it is scrolled away from the start, also when all windows have come to fit.
void scrollHome(const QMdiArea& area) {
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
}

/// Bottom first. A maximized window is restored.
QList<QMdiSubWindow*> windowsToArrange(const QMdiArea& area) {
    scrollHome(area);
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    windows.removeIf([](const QMdiSubWindow* window) { return window->isMinimized(); });
    for (QMdiSubWindow* window : windows)
        if (window->isMaximized())
            window->showNormal();
    return windows;
}

/// Answers the height that is left above the icons.
int arrangeIcons(QMdiArea& area) {
    const QSize room = area.maximumViewportSize();
    int left = room.width();
    int top = room.height();
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!window->isMinimized())
            continue;
        if (left + window->width() > room.width()) {
            left = 0;
            top -= window->height();
        }
        window->move(left, top);
        left += window->width();
    }
    return top;
}

void cascadeWindows(QMdiArea& area) {
    const QList<QMdiSubWindow*> windows = windowsToArrange(area);
    const QSize room(area.maximumViewportSize().width(), arrangeIcons(area));
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int steps = std::clamp<int>(windows.size(), 1, 1 + std::min(room.width(), room.height()) / 2 / step);
    const QSize size = room - QSize(step, step) * (steps - 1);
    for (int i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry({QPoint(step, step) * (i % steps), size});
}

enum class Tiling { SideBySide, AboveEachOther };

/// Up to three windows lie in one line, more in a grid. The active window comes first.
void tileWindows(QMdiArea& area, Tiling tiling) {
    QList<QMdiSubWindow*> windows = windowsToArrange(area);
    const QSize room(area.maximumViewportSize().width(), arrangeIcons(area));
    const int count = static_cast<int>(windows.size());
    const int fewer = std::max(1, static_cast<int>(std::sqrt(count)));
    const int columns = tiling == Tiling::SideBySide ? count / fewer : fewer;
    for (int column = 0; column < columns; ++column) {
        const int rows = static_cast<int>(windows.size()) / (columns - column);
        const int left = room.width() * column / columns;
        const int width = room.width() * (column + 1) / columns - left;
        for (int row = 0; row < rows; ++row) {
            const int top = room.height() * row / rows;
            windows.takeLast()->setGeometry(left, top, width, room.height() * (row + 1) / rows - top);
        }
    }
}

} // namespace

void addWindowCommands(zelsimApp& app) {
    QMdiArea& area = *app.mdiClient;
    app.commands.add(Cmd::Cascade, [&area] { cascadeWindows(area); });
    app.commands.add(Cmd::Tile, [&area] { tileWindows(area, Tiling::SideBySide); });
    app.commands.add(Cmd::TileHorizontal, [&area] { tileWindows(area, Tiling::AboveEachOther); });
    app.commands.add(Cmd::ArrangeIcons, [&area] {
        scrollHome(area);
        arrangeIcons(area);
    });
}

} // namespace zelsim
