/*
 * Draws the shared parts of the equipment's look: lettering, bezels, recesses, screws and fitted
 * text. The shape functions leave their own pen and brush set in the painter, while drawFitted
 * puts the font back.
 */
#include "lab/controls/finish.h"

#include <QPainter>

namespace zelsim {

LabelFont::LabelFont(int height, Weight weight) : QFont("DejaVu Sans") {
    setStyleHint(SansSerif);
    // Must follow setStyleHint, whose default second argument resets the strategy.
    setStyleStrategy(NoSubpixelAntialias);
    setPixelSize(height);
    setWeight(weight);
}

QLinearGradient downward(const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void drawBezel(QPainter& painter, const QRectF& glass, qreal width) {
    const QRectF frame = glass.adjusted(-width, -width, width, width);
    painter.setPen(Qt::NoPen);
    painter.setBrush(finish::highlight);
    // The frame drawn next covers all of this but a line of one pixel along the lower edge. The
    // frame also fills the glass area, so callers paint the glass afterwards.
    painter.drawRoundedRect(frame.translated(0, 1), width, width);
    painter.setBrush(downward(frame, finish::ink, {0x45, 0x4b, 0x54}));
    painter.drawRoundedRect(frame, width, width);
}

void drawRecess(QPainter& painter, const QRectF& area, const QBrush& floor) {
    painter.setPen(QPen(downward(area, {0x7c, 0x83, 0x8c}, {0xb4, 0xb9, 0xc0}), 1));
    painter.setBrush(floor);
    // Half a pixel inwards, the pen's middle runs through the centre of the outermost pixels, so
    // the edge stays sharp and inside the area.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void drawScrew(QPainter& painter, QPointF centre) {
    const QRectF head(centre - QPointF(3, 3), QSizeF(6, 6));
    painter.setPen(QPen(finish::faintInk, 0.8));
    painter.setBrush(downward(head, Qt::white, {0x92, 0x98, 0xa0}));
    painter.drawEllipse(head);
    painter.drawLine(centre + QPointF(-1.7, 1.2), centre + QPointF(1.7, -1.2));
}

void drawFitted(QPainter& painter, const QRectF& area, const QString& text) {
    const QFont given = painter.font();
    // Shrinks the font by one pixel at a time until the text fits or the size is 1. A font set in
    // points reports a pixel size of -1 and is left as it is.
    for (QFont font = given; font.pixelSize() > 1 && painter.fontMetrics().horizontalAdvance(text) > area.width();) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
    }
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, text);
    painter.setFont(given);
}

} // namespace zelsim
