#pragma once

#include <QRect>

#include <vector>

namespace zelsim {

/// Where a new window covers least of the others and stays inside the area; of equal places the highest, then the
/// leftmost. It becomes narrower, down to `leastWidth`, only when it then covers nothing.
QRect findPlace(QSize window, int leastWidth, QSize area, const std::vector<QRect>& taken);

} // namespace zelsim
