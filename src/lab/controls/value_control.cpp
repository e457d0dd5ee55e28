/*
 * Shows a component's symbol on a button and keeps the component's value. A click runs ask, which
 * opens a dialog with the present value, stores the answer and then calls the owner's function.
 */
#include "lab/controls/value_control.h"

#include "gui/dialogs/expression_dialog.h"
#include "gui/qt_text.h"
#include "lab/controls/finish.h"

#include <QPainter>

namespace zelsim {

ValueControl::ValueControl(QWidget* panel, const QRect& place, Symbol symbol, Text caption, Text prompt,
                           std::uint32_t value, std::function<void()> recompute)
    : QAbstractButton(panel), symbol(symbol), caption(caption), prompt(prompt), value(value),
      recompute(std::move(recompute)) {
    setGeometry(place);
    setAccessibleName(toQt(caption));
    setToolTip(toQt(caption));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { ask(); });
}

void ValueControl::ask() {
    // The value is offered as a signed number, so 0xFFFFFFFF appears as -1.
    zelsimExpressionDialog1 dialog(this, Radix::Decimal, loadString(caption), loadString(prompt),
                                   std::to_string(static_cast<std::int32_t>(value)));
    // A cancelled dialog leaves the old value. The value is stored before the call, so that a
    // callback that reads getValue finds the new one.
    value = dialog.ask().value_or(value);
    recompute();
}

void ValueControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF key = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(finish::faintInk);
    painter.setBrush(downward(key, isDown() ? finish::lightGrey : QColor(Qt::white), finish::metal));
    painter.drawRoundedRect(key, 3, 3);

    const int wire = (width() - 1) / 2;
    const int middle = height() / 2;
    painter.fillRect(wire, 1, 1, height() - 2, finish::redInk);
    if (symbol == Symbol::Resistor) {
        painter.setPen(finish::redInk);
        painter.setBrush(QColor(0xff, 0xe4, 0xdc));
        painter.drawRect(QRectF(wire - 3.5, middle - 14.5, 8, 29));
    } else {
        painter.fillRect(wire - 7, middle - 3, 15, 7, finish::redInk);
        // The brush still holds the key's face. Painting the middle three of seven rows with it
        // cuts the wire and leaves two plates of two rows each.
        painter.fillRect(wire - 7, middle - 1, 15, 3, painter.brush());
    }
}

} // namespace zelsim
