#pragma once

#include <QRect>

#include <vector>

namespace zelsim {

struct Neighbour {
    QRect place;
    bool mustStayClear = false;
};

/// Where a new window hides least of the others and stays inside the area; of equal places the highest, then the
/// leftmost. One that may shrink is made lower, to fit a gap between its neighbours and the edge of the area, and
/// narrower only when nothing else spares them all; any other keeps its size.
QRect findPlace(QSize window, bool mayShrink, QSize area, const std::vector<Neighbour>& neighbours);

} // namespace zelsim
