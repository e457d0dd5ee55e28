/*
 * Shows a number as green seven-segment digits on black glass. The view asks for a repaint after
 * the model changes, reading turns the value into characters, and paintEvent gives each one a
 * Segment7 that strokes its lit bars.
 */
#include "lab/controls/meter.h"

#include "lab/controls/finish.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <string_view>

namespace zelsim {

namespace {

constexpr int bezelWidth = 2;

/// One digit place.
struct Segment7 {
    /// Draws a digit, or the minus sign for any other character.
    void draw(QPainter& painter, QChar character) const;

    QRectF cell;
};

// Segments a (top), then clockwise to f, and g (middle), in fractions of the cell.
constexpr std::array<QRectF, 7> segments{{
    {0.2, 0.0625, 0.4, 0.04375},
    {0.7, 0.1875, 0.05, 0.25},
    {0.7, 0.5625, 0.05, 0.25},
    {0.2, 0.875, 0.4, 0.04375},
    {0.1, 0.5625, 0.05, 0.25},
    {0.1, 0.1875, 0.05, 0.25},
    {0.2, 0.46875, 0.4, 0.04375},
}};

// Indexed by the digit, with the letters of the segments to light: 1 lights b and c, and 8 lights
// all seven.
constexpr std::array<std::string_view, 10> litSegments{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

void Segment7::draw(QPainter& painter, QChar character) const {
    // Each bar is stroked along its middle: at these sizes its own breadth is less than a pixel.
    painter.setPen(QPen(QColor(0x30, 0xff, 0x50), std::max(cell.height() / 10, 1.5), Qt::SolidLine, Qt::RoundCap));
    for (const char name : character.isDigit() ? litSegments.at(character.digitValue()) : "g") {
        const QRectF& part = segments.at(name - 'a');
        // Scales the fractions to the cell. In a cell of 20 by 40 at the origin, segment a has its
        // middle at (8, 3.375) and half a length of 4, so before the nudge it runs from x = 4 to x
        // = 12.
        const QPointF middle(cell.x() + part.center().x() * cell.width(), cell.y() + part.center().y() * cell.height());
        const bool lying = part.width() > part.height();
        const QPointF half =
            lying ? QPointF(part.width() * cell.width() / 2, 0) : QPointF(0, part.height() * cell.height() / 2);
        const QPointF nudge(lying ? 1 : 0.7, 0.2);
        painter.drawLine(middle - half + nudge, middle + half + nudge);
    }
}

} // namespace

Meter::Meter(QWidget* panel, const QRect& place, int digitCount, Long& model)
    : QWidget(panel), digitCount(digitCount), model(model), view(model, [this] { update(); }) {
    // The given place is the glass, and the bezel lies outside it. A place of 80 by 20 makes a
    // widget of 84 by 25, with one row at the bottom for the bezel's light edge.
    setGeometry(place.adjusted(-bezelWidth, -bezelWidth, bezelWidth, bezelWidth + 1));
}

// The cast gives the sign back: 0xFFFFFFFF reads as -1. Cutting from the left can take the minus
// sign as well, so -1234 in four places reads 1234.
QString Meter::reading() const { return QString::number(static_cast<std::int32_t>(model.get())).right(digitCount); }

void Meter::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect glass = rect().adjusted(bezelWidth, bezelWidth, -bezelWidth, -bezelWidth - 1);
    drawBezel(painter, glass, bezelWidth);
    painter.fillRect(glass, Qt::black);
    // digitCount must not be zero. The division rounds down, and pixels left over stay black at
    // the right.
    const int placeWidth = glass.width() / digitCount;
    const QString characters = reading();
    // Aligns the number to the right: "-12" in four places starts at place 1 and leaves place 0
    // dark.
    auto place = digitCount - static_cast<int>(characters.size());
    for (const QChar character : characters)
        Segment7{QRect(glass.x() + placeWidth * place++, glass.y(), placeWidth, glass.height())}.draw(painter,
                                                                                                      character);
}

} // namespace zelsim
