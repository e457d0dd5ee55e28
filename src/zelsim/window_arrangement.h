// The Window menu. Iconized windows stay so, and the others keep clear of their row at the bottom.
#pragma once

class QMdiArea;

namespace zelsim {

void cascadeWindows(QMdiArea& area);

enum class Tiling { SideBySide, AboveEachOther };
/// Up to three windows lie in one line, more in a grid. The active window comes first.
void tileWindows(QMdiArea& area, Tiling tiling);

/// Answers the height that is left above the icons.
int arrangeIcons(QMdiArea& area);

} // namespace zelsim
