/*
 * Paints the characters of a Display as dark print on a lit glass inside a bezel. The view watches
 * display.changed and asks for a repaint, and paintEvent reads all rows afresh.
 */
#include "lab/controls/evm_display.h"

#include "lab/controls/finish.h"

#include <QPainter>

namespace zelsim {

namespace {
constexpr int textLeft = 20;
constexpr int textTop = 10;
constexpr int charWidth = 10;
constexpr int lineHeight = 18;
constexpr int baseline = 13;
constexpr int bezelWidth = 5;
} // namespace

EVMDisplay::EVMDisplay(QWidget* panel, const QRect& place, Byte& data, Byte& control)
    : QWidget(panel), display(data, control), view(display.changed, [this] { update(); }) {
    setGeometry(place.adjusted(0, 0, 0, 1)); // The light on the bezel's lower edge.
    LabelFont font(14, QFont::Bold);
    font.setFamily("DejaVu Sans Mono");
    // The present strategy is passed along because setStyleHint would otherwise reset it to the
    // default, undoing what LabelFont chose.
    font.setStyleHint(QFont::Monospace, font.styleStrategy());
    setFont(font);
}

void EVMDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The extra pixel at the bottom makes up for the row added in the constructor: a place of 200
    // by 50 gives a widget of 200 by 51 and a glass of 190 by 40.
    const QRect glass = rect().adjusted(bezelWidth, bezelWidth, -bezelWidth, -bezelWidth - 1);
    drawBezel(painter, glass, bezelWidth);
    painter.fillRect(glass, downward(glass, finish::crystal.darker(110), finish::crystal));
    const QRect shadow(glass.topLeft(), QSize(glass.width(), 4));
    painter.fillRect(shadow, downward(shadow, {0, 0, 0, 90}, Qt::transparent));

    painter.setPen(finish::ink);
    for (int row = 0; row < Display::rows; ++row) {
        // Each cell is one pixel smaller than its step, which leaves a thin gap between
        // neighbours.
        QRect cell(textLeft, textTop + row * lineHeight, charWidth - 1, lineHeight - 1);
        for (const char character : display.line(row)) {
            // Blank positions are tinted as well, so the grid of cells stays visible without text.
            painter.fillRect(cell, QColor(0, 0, 0, 14));
            if (character != ' ')
                painter.drawText(cell.left(), cell.top() + baseline, QChar::fromLatin1(character));
            cell.translate(charWidth, 0);
        }
    }
}

} // namespace zelsim
