#include "gui/placement.h"

#include <algorithm>
#include <limits>
#include <set>

namespace zelsim {

namespace {

constexpr int cascadeStep = 24;
constexpr double clearWeight = 20;
/// Halving a window is about as bad as hiding a fifth of one that scrolls.
constexpr double shrinkWeight = 0.08;
/// Among more windows there is no gap worth the search.
constexpr std::size_t crowd = 10;

double surface(QSize size) { return 1.0 * size.width() * size.height(); }

/// The share of each neighbour that is covered, squared: a corner of several is better than the whole of one.
double harm(const QRect& place, const std::vector<Neighbour>& neighbours) {
    double sum = 0;
    for (const Neighbour& other : neighbours) {
        if (const QRect covered = place & other.place; !covered.isEmpty()) {
            const double share = surface(covered.size()) / surface(other.place.size());
            sum += share * (other.mustStayClear ? clearWeight : share);
        }
    }
    return sum > 0 ? sum + shrinkWeight : 0; // Any size that hides nothing is better.
}

/// The best place found among those of one kind.
struct Choice {
    void consider(const QRect& candidate, double loss, double hidden) {
        if (loss + hidden < cost) {
            cost = loss + hidden;
            harm = hidden;
            place = candidate;
        }
    }

    QRect place;
    double cost = std::numeric_limits<double>::max();
    double harm = std::numeric_limits<double>::max();
};

/// One direction of the search: where the neighbours begin and end along it.
struct Axis {
    [[nodiscard]] std::set<int, std::greater<>> lengths(int wanted, int least) const {
        std::set<int, std::greater<>> found{wanted};
        for (const auto& [begin, end] : spans)
            for (const int gap : {begin, room - end})
                if (gap >= least && gap < wanted)
                    found.insert(gap);
        return found;
    }

    [[nodiscard]] std::set<int> starts(int length) const {
        const int last = std::max(room - length, 0);
        std::set<int> found{0, last};
        for (const auto& [begin, end] : spans)
            for (const int start : {end, begin - length, begin + cascadeStep})
                found.insert(std::clamp(start, 0, last));
        return found;
    }

    int room;
    std::vector<std::pair<int, int>> spans{};
};

} // namespace

QRect findPlace(QSize window, bool mayShrink, QSize area, const std::vector<Neighbour>& neighbours) {
    Axis across{area.width()};
    Axis down{area.height()};
    for (const Neighbour& other : neighbours) {
        across.spans.emplace_back(other.place.left(), other.place.right() + 1);
        down.spans.emplace_back(other.place.top(), other.place.bottom() + 1);
    }

    Choice wide;
    Choice narrow;
    const auto trySize = [&](QSize size) {
        Choice& choice = size.width() < window.width() ? narrow : wide;
        const double loss = shrinkWeight * (1 - surface(size) / surface(window));
        const std::set<int> columns = across.starts(size.width());
        for (const int y : down.starts(size.height()))
            for (const int x : columns)
                choice.consider({QPoint(x, y), size}, loss, harm({QPoint(x, y), size}, neighbours));
    };

    const QSize least =
        mayShrink && neighbours.size() < crowd ? QSize(area.width() * 2 / 5, area.height() / 3) : window;
    for (const int width : across.lengths(window.width(), least.width()))
        for (const int height : down.lengths(window.height(), least.height()))
            trySize({width, height});
    // Rows that do not show are found by scrolling, but a column that is cut off is easily missed. So a window gets
    // narrower only where that hides nothing at all.
    return wide.harm > 0 && narrow.harm == 0 ? narrow.place : wide.place;
}

} // namespace zelsim
