// The Window menu. Iconized windows stay so, and the others keep clear of their row at the bottom.
#include "zelsim/command_groups.h"

#include "zelsim/zelsim_app.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelsim {

namespace {

/// The area keeps its scroll bars while it is scrolled away from the start, also when all windows have come to fit.
void scrollHome(const QMdiArea& area) {
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
}

/// Every window in the area is one of ours.
QSize leastSize(const QMdiSubWindow& window) { return static_cast<const zelsimMDIChild&>(window).leastSize(); }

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
        windows[i]->setGeometry({QPoint(step, step) * (i % steps), size.expandedTo(leastSize(*windows[i]))});
}

/// Lengths of windows in a line that fill the room as evenly as their least lengths allow. They run on past the room,
/// where the area scrolls, only when their least lengths do.
std::vector<int> share(int room, const std::vector<int>& least) {
    // Those that need more than an even share of the rest get what they need, which leaves less for the others.
    std::vector<bool> needsMore(least.size(), false);
    int rest = room;
    int sharing = static_cast<int>(least.size());
    for (bool found = true; found;) {
        found = false;
        for (std::size_t i = 0; i < least.size(); ++i)
            if (!needsMore[i] && least[i] * sharing > rest) {
                needsMore[i] = found = true;
                rest -= least[i];
                --sharing;
            }
    }
    std::vector<int> lengths;
    int shared = 0;
    for (std::size_t i = 0; i < least.size(); ++i) {
        if (needsMore[i]) {
            lengths.push_back(least[i]);
        } else {
            lengths.push_back(rest * (shared + 1) / sharing - rest * shared / sharing);
            ++shared;
        }
    }
    return lengths;
}

/// Windows per column, from the left. Up to three stand side by side, more make a grid of about as many rows as
/// columns.
std::vector<int> columnCounts(int windows) {
    const int columns = windows / std::max(1, static_cast<int>(std::sqrt(windows)));
    std::vector<int> counts;
    for (int column = 0; column < columns; ++column) {
        counts.push_back(windows / (columns - column));
        windows -= counts.back();
    }
    return counts;
}

/// Each column fills from the top, and is as wide as its widest least width asks.
std::vector<QRect> columnsOf(QSize room, const std::vector<QSize>& least) {
    std::vector<QRect> places;
    const std::vector<int> counts = columnCounts(static_cast<int>(least.size()));
    std::vector<int> leastWidths;
    for (auto first = least.begin(); const int count : counts) {
        leastWidths.push_back(
            std::max_element(first, first + count, [](QSize a, QSize b) { return a.width() < b.width(); })->width());
        first += count;
    }
    const std::vector<int> widths = share(room.width(), leastWidths);
    auto first = least.begin();
    int left = 0;
    for (std::size_t column = 0; column < counts.size(); ++column) {
        std::vector<int> leastHeights;
        for (auto size = first; size != first + counts[column]; ++size)
            leastHeights.push_back(size->height());
        int top = 0;
        for (const int height : share(room.height(), leastHeights)) {
            places.emplace_back(left, top, widths[column], height);
            top += height;
        }
        first += counts[column];
        left += widths[column];
    }
    return places;
}

enum class Tiling { Columns, Rows };

/// Rows are columns of a room that is turned by a quarter. The active window comes first.
void tileWindows(QMdiArea& area, Tiling tiling) {
    const auto turn = [tiling](QRect place) {
        return tiling == Tiling::Rows ? QRect(place.y(), place.x(), place.height(), place.width()) : place;
    };
    QList<QMdiSubWindow*> windows = windowsToArrange(area);
    std::reverse(windows.begin(), windows.end());
    std::vector<QSize> least;
    for (const QMdiSubWindow* window : windows)
        least.push_back(turn({{}, leastSize(*window)}).size());
    const QSize room = turn({0, 0, area.maximumViewportSize().width(), arrangeIcons(area)}).size();
    const std::vector<QRect> places = columnsOf(room, least);
    for (int i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(turn(places[i]));
}

} // namespace

void addWindowCommands(zelsimApp& app) {
    QMdiArea& area = *app.mdiClient;
    app.commands.add(Cmd::Cascade, [&area] { cascadeWindows(area); });
    app.commands.add(Cmd::Tile, [&area] { tileWindows(area, Tiling::Columns); });
    app.commands.add(Cmd::TileHorizontal, [&area] { tileWindows(area, Tiling::Rows); });
    app.commands.add(Cmd::ArrangeIcons, [&area] {
        scrollHome(area);
        arrangeIcons(area);
    });
}

} // namespace zelsim
