#include "gui/placement.h"

#include <algorithm>
#include <limits>
#include <set>

namespace zelsim {

namespace {

constexpr int cascadeStep = 24;

/// The share of each other window that is covered, squared: a corner of several is better than the whole of one.
double harm(const QRect& place, const std::vector<QRect>& taken) {
    double sum = 0;
    for (const QRect& other : taken) {
        const QRect covered = place & other;
        if (covered.isEmpty())
            continue;
        const double share = 1.0 * covered.width() * covered.height() / other.width() / other.height();
        sum += share * share;
    }
    return sum;
}

QRect leastHarmfulPlace(QSize window, QSize area, const std::vector<QRect>& taken) {
    const QSize room = (area - window).expandedTo({0, 0});
    std::set<int> columns{0, room.width()};
    std::set<int> rows{0, room.height()};
    for (const QRect& other : taken) {
        for (const int x : {other.right() + 1, other.left() - window.width(), other.left() + cascadeStep})
            columns.insert(std::clamp(x, 0, room.width()));
        for (const int y : {other.bottom() + 1, other.top() - window.height(), other.top() + cascadeStep})
            rows.insert(std::clamp(y, 0, room.height()));
    }

    QPoint best;
    double least = std::numeric_limits<double>::max();
    for (const int y : rows)
        for (const int x : columns)
            if (const double cost = harm({QPoint(x, y), window}, taken); cost < least) {
                least = cost;
                best = {x, y};
            }
    return {best, window};
}

} // namespace

QRect findPlace(QSize window, int leastWidth, QSize area, const std::vector<QRect>& taken) {
    std::set<int, std::greater<>> widths{window.width()};
    for (const QRect& other : taken)
        for (const int gap : {other.left(), area.width() - other.right() - 1})
            if (gap >= leastWidth && gap < window.width())
                widths.insert(gap);
    for (const int width : widths)
        if (const QRect place = leastHarmfulPlace({width, window.height()}, area, taken); harm(place, taken) == 0)
            return place;
    return leastHarmfulPlace(window, area, taken);
}

} // namespace zelsim
