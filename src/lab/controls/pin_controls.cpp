/*
 * Draws round lamps and lever switches that show the state of a pin. Indicator holds the state and
 * repaints when it changes, and its paintEvent moves the origin to the middle of the widget before
 * it calls draw. WLed and WSwitch connect this to a Bit through a view that passes on the latest
 * value once a frame. The pin is held by reference and has to outlive the control.
 */
#include "lab/controls/pin_controls.h"

#include "lab/controls/finish.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zelsim {

namespace {

constexpr int lampSize = 14;
constexpr int switchSize = 16;
constexpr int rim = 2; // Room around a control for its glow or its shadow.

// Centred on the origin, which paintEvent has put in the middle of the control.
QRectF circle(qreal radius) { return {-radius, -radius, 2 * radius, 2 * radius}; }

void fillCircle(QPainter& painter, qreal radius, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(circle(radius));
}

QRadialGradient radial(QPointF centre, qreal radius, const QGradientStops& stops) {
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

} // namespace

Indicator::Indicator(QWidget* panel, const QString& name, const QRect& place) : QWidget(panel), place(place) {
    setAccessibleName(name);
    // The widget is larger than place by the rim, while drawLabel goes on using place itself.
    setGeometry(place.adjusted(-rim, -rim, rim, rim));
}

void Indicator::setState(bool newState) {
    // A pin that changes and returns within one frame arrives here with the old value and causes
    // no repaint.
    if (std::exchange(state, newState) != newState)
        update();
}

// Takes the panel's painter because the label lies outside this widget. For a control at y = 40
// the box runs from 28 to 38, and a name wider than the control sticks out evenly on both sides.
void Indicator::drawLabel(QPainter& panelPainter) const {
    panelPainter.drawText(QRect(place.x(), place.y() - 12, place.width(), 10), Qt::AlignCenter | Qt::TextDontClip,
                          accessibleName());
}

void Indicator::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The conversion to QRectF matters: for a width of 18 it gives a middle of 9, where
    // QRect::center() would give 8.
    painter.translate(QRectF(rect()).center());
    draw(painter);
}

Led::Led(QWidget* panel, const QString& name, QPoint corner)
    : Indicator(panel, name, {corner, QSize(lampSize, lampSize)}) {}

void Led::draw(QPainter& painter) const {
    constexpr qreal radius = lampSize / 2.0;
    static const QGradientStops glow{{0.7, {255, 0, 0, 150}}, {1, {255, 0, 0, 0}}};
    static const QGradientStops lit{{0, {0xff, 0xb8, 0x90}}, {0.45, {0xff, 0x10, 0x10}}, {1, {0xd0, 0x00, 0x00}}};
    static const QGradientStops dark{{0, {0xd4, 0xd4, 0xd4}}, {0.45, finish::lightGrey}, {1, {0x80, 0x80, 0x84}}};
    // Drawn first, so that the lamp covers its inner part. The glow starts to fade at 0.7 of its
    // radius of 9, which is 6.3 and just under the lamp's edge at 7, and is gone at the rim.
    if (getState())
        fillCircle(painter, radius + rim, radial({}, radius + rim, glow));
    fillCircle(painter, radius, downward(circle(radius), finish::ink, finish::faintInk));
    fillCircle(painter, radius - 1.3, radial({-0.5, -0.8}, radius - 0.5, getState() ? lit : dark));
    painter.setBrush(finish::highlight);
    painter.drawEllipse(QPointF(-1.8, -2.6), 1.6, 1.1);
}

Switch::Switch(QWidget* panel, const QString& name, QPoint corner)
    : Indicator(panel, name, {corner, QSize(switchSize, switchSize)}) {
    setCursor(Qt::PointingHandCursor);
}

void Switch::draw(QPainter& painter) const {
    constexpr qreal radius = switchSize / 2.0;
    fillCircle(painter, radius, downward(circle(radius), finish::lightGrey.darker(130), finish::faintInk));
    fillCircle(painter, radius - 1, downward(circle(radius), {0xee, 0xee, 0xee}, finish::lightGrey));
    fillCircle(painter, radius - 4, finish::lightGrey.darker(135));

    // Negative y is upwards, so the lever points up when the state is on. The knob reaches a
    // little beyond the switch's radius of 8 and needs the room of the rim.
    const qreal tip = getState() ? -6 : 6;
    QPainterPath lever({-4, tip});
    lever.lineTo(-2, 0);
    lever.quadTo(0, -tip / 2, 2, 0);
    lever.lineTo(4, tip);
    QLinearGradient steel(-4, 0, 4, 0);
    steel.setStops({{0.1, finish::ink}, {0.38, finish::faintInk.lighter(130)}, {0.6, finish::ink}});
    painter.fillPath(lever, steel);
    painter.setPen(QPen(finish::ink, 1.3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, tip), 3.6, 2.9);
}

// A double click comes here too, as a second press.
void Switch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        click();
}

WLed::WLed(QWidget* panel, const QString& name, QPoint corner, Bit& pin)
    : Led(panel, name, corner), view(pin, [this, &pin] { setState(pin.get()); }) {
    // The view reports only later changes, so the first state is read here.
    setState(pin.get());
}

WSwitch::WSwitch(QWidget* panel, const QString& name, QPoint corner, Bit& pin)
    : Switch(panel, name, corner), pin(pin), view(pin, [this, &pin] { setState(pin.get()); }) {
    setState(pin.get());
}

} // namespace zelsim
