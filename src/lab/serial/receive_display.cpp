/*
 * Collects received bytes and shows them as rows of fixed-width cells with a selection. A change
 * of the watched word goes to append(), which stores the byte and asks the throttle for a
 * catchUp(); that adjusts the scroll bar and requests a repaint. The selection is kept as
 * positions in the whole text, so it survives a new row width, and each row works out its own
 * share when drawn.
 */
#include "lab/serial/receive_display.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace zelsim {

namespace {

constexpr int margin = 4;
constexpr std::uint8_t bell = 7;

// Latin-1 turns each byte into one character, so positions in the bytes and in the drawn text
// agree.
QString fromLatin1(std::string_view text) { return QString::fromLatin1(text.data(), std::ssize(text)); }

} // namespace

// Only the low eight bits are text.
SerialReceiveDisplay::SerialReceiveDisplay(QWidget* panel, Word& received)
    : QAbstractScrollArea(panel), receivedWatch(&received, [this, &received] { append(received.get() & 0xFF); }) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
}

void SerialReceiveDisplay::append(std::uint8_t byte) {
    incoming.append(byte);
    // Bells that arrive before the next catchUp() merge into one beep.
    bellDue = bellDue || byte == bell;
    throttle.request();
}

void SerialReceiveDisplay::clear() {
    incoming.clear();
    // Old positions would lie beyond the end of the emptied text.
    anchor = caret = 0;
    catchUp();
}

void SerialReceiveDisplay::copy() const {
    // The caret lies before the anchor after a drag backwards: anchor 7 and caret 3 copy the 4
    // bytes from position 3.
    const auto [first, last] = std::minmax(anchor, caret);
    QApplication::clipboard()->setText(fromLatin1(std::string_view(text()).substr(first, last - first)));
}

void SerialReceiveDisplay::catchUp() {
    if (std::exchange(bellDue, false))
        QApplication::beep();
    QScrollBar& bar = *verticalScrollBar();
    // Must be read before the maximum changes. With 100 rows and a page of 20 the bar ends at 80;
    // five more rows make that 85, and a bar at 80 would then seem scrolled away. A slider held by
    // the mouse is left where it is.
    const bool atEnd = bar.value() == bar.maximum() && !bar.isSliderDown();
    // Counts whole rows: a viewport 204 high with rows of 16 gives 200 / 16, so 12.
    const int page = std::max(1, static_cast<int>((viewport()->height() - margin) / cellSize().height()));
    bar.setPageStep(page);
    bar.setMaximum(std::max(0, static_cast<int>(incoming.rowCount()) - page));
    if (atEnd)
        bar.setValue(bar.maximum());
    viewport()->update();
}

// Row numbers change with the number of columns, so the position of the top row is noted first and
// looked up again afterwards. In one long line, row 10 at 80 columns starts at 800, which is row
// 20 at 40 columns. catchUp() comes before setValue(), because the bar would cut the value off at
// its old maximum.
void SerialReceiveDisplay::fitRows() {
    QScrollBar& bar = *verticalScrollBar();
    const bool atEnd = bar.value() == bar.maximum();
    const std::size_t top = incoming.rowStart(bar.value());
    incoming.setColumns(static_cast<std::size_t>(std::max(0, viewport()->width() - 2 * margin) / cellSize().width()));
    catchUp();
    if (!atEnd)
        bar.setValue(static_cast<int>(incoming.rowOf(top)));
}

// At least 1 each way, since both are used as divisors.
QSizeF SerialReceiveDisplay::cellSize() const {
    return {std::max(QFontMetricsF(font()).horizontalAdvance('M'), 1.0),
            std::max(fontMetrics().lineSpacing(), 1) * 1.0};
}

// Rounds to the nearest gap between characters, so 2.6 cells gives column 3. A point above the
// text counts as the first row, one beyond a row's end as that end, and one below the last row as
// the end of the text.
std::size_t SerialReceiveDisplay::positionAt(const QMouseEvent& event) const {
    const QPointF point = event.position() - QPointF(margin, margin);
    const auto number = static_cast<std::size_t>(
        std::max(verticalScrollBar()->value() + std::floor(point.y() / cellSize().height()), 0.0));
    if (number >= incoming.rowCount())
        return text().size();
    const auto column = static_cast<std::size_t>(std::max(std::round(point.x() / cellSize().width()), 0.0));
    return incoming.rowStart(number) + std::min(column, incoming.row(number).size());
}

void SerialReceiveDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.translate(margin, margin);
    const auto first = static_cast<std::size_t>(verticalScrollBar()->value());
    // One row more than the page, for the row partly visible at the bottom.
    const std::size_t end = std::min(first + verticalScrollBar()->pageStep() + 1, incoming.rowCount());
    for (std::size_t number = first; number < end; ++number) {
        drawRow(painter, number);
        painter.translate(0, cellSize().height());
    }
}

void SerialReceiveDisplay::drawRow(QPainter& painter, std::size_t number) const {
    const std::string_view row = incoming.row(number);
    const std::size_t start = incoming.rowStart(number);
    // Cuts a text position down to a column of this row. For a row of 40 starting at 80, a
    // selection from 100 to 200 gives columns 20 to 40. A row outside the selection gets two equal
    // columns, and so no highlight.
    const auto columnOf = [&](std::size_t position) { return std::clamp(position, start, start + row.size()) - start; };
    const std::size_t from = columnOf(std::min(anchor, caret));
    const std::size_t to = columnOf(std::max(anchor, caret));
    const QSizeF cell = cellSize();
    const auto drawPart = [&](std::size_t left, std::size_t right, QPalette::ColorRole colour) {
        painter.setPen(palette().color(colour));
        painter.drawText(QPointF(left * cell.width(), fontMetrics().ascent()),
                         fromLatin1(row.substr(left, right - left)));
    };
    painter.fillRect(QRectF(from * cell.width(), 0, (to - from) * cell.width(), cell.height()), palette().highlight());
    drawPart(0, from, QPalette::Text);
    drawPart(from, to, QPalette::HighlightedText);
    drawPart(to, row.size(), QPalette::Text);
}

void SerialReceiveDisplay::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fitRows();
    QAbstractScrollArea::changeEvent(event);
}

void SerialReceiveDisplay::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    caret = positionAt(*event);
    // With Shift the anchor stays, and the click extends the selection.
    if (!event->modifiers().testFlag(Qt::ShiftModifier))
        anchor = caret;
    viewport()->update();
}

void SerialReceiveDisplay::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // Scrolls one row for each move outside the viewport, before positionAt() uses the new scroll
    // value.
    if (const qreal y = event->position().y(); y < 0 || y > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + (y < 0 ? -1 : 1));
    caret = positionAt(*event);
    viewport()->update();
}

} // namespace zelsim
