// What gives all lab equipment the same look. It keeps its own colours under every palette, as real equipment does:
// dark print on light grey metal, lit from above.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>

class QPainter;

namespace zelsim {

namespace finish {
inline constexpr QColor ink{0x1c, 0x20, 0x26};
inline constexpr QColor faintInk{0x5c, 0x64, 0x6e};
inline constexpr QColor redInk{0xc8, 0x14, 0x14};
inline constexpr QColor metal{0xd6, 0xd9, 0xdd};
inline constexpr QColor lightGrey{0xc0, 0xc0, 0xc0};
inline constexpr QColor crystal{0xcb, 0xd3, 0xc2};
inline constexpr QColor highlight{0xff, 0xff, 0xff, 0xc8};
} // namespace finish

/// The lettering on a panel. The height is in logical pixels, like the places of the controls.
class LabelFont : public QFont {
public:
    explicit LabelFont(int height, Weight weight = Normal);
};

QLinearGradient downward(const QRectF& area, const QColor& top, const QColor& bottom);

/// The dark frame of a display, `width` pixels wide around its glass.
void drawBezel(QPainter& painter, const QRectF& glass, qreal width);
/// The edge of an area that lies lower than the panel, on the area's outermost pixels.
void drawRecess(QPainter& painter, const QRectF& area, const QBrush& floor);
void drawScrew(QPainter& painter, QPointF centre);
/// Draws one line of text with the painter's font, made smaller if the area is too narrow for it.
void drawFitted(QPainter& painter, const QRectF& area, const QString& text);

} // namespace zelsim
