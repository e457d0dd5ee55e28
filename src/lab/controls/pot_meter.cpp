/*
 * Runs a vertical slider that is kept in step with its pin from both sides. A key or mouse move
 * changes the slider position, Qt emits actionTriggered, and thumbMoved writes the pin. A change
 * of the pin arrives through the view in followPin, which sets the value without emitting that
 * signal, so nothing is written back. Heights are reckoned on the panel, as markAt gives them, and
 * y() converts them to and from the widget's own.
 */
#include "lab/controls/pot_meter.h"

#include "lab/controls/finish.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zelsim {

namespace {
constexpr int boxHeight = 22;
constexpr int boxOverhang = 2;
constexpr int knobWidth = 22;
constexpr int knobReach = 10;    // From the knob's mark to its upper or lower edge.
constexpr int travelMargin = 15; // In a slider 200 high this leaves 17 pixels from mark to mark.
constexpr int tickGap = 500;
} // namespace

PotMeter::PotMeter(QWidget* panel, const QString& label, const QRect& place, AIPin& pin)
    : QAbstractSlider(panel), place(place), pin(pin), view(pin, [this] { followPin(); }) {
    setAccessibleName(label);
    // The widget is larger than the slider: the value box lies above `place` and sticks out on
    // both sides, so y() is boxHeight less than place.top().
    setGeometry(place.adjusted(-boxOverhang, -boxHeight, boxOverhang, 0));
    setOrientation(Qt::Vertical);
    setFocusPolicy(Qt::StrongFocus);
    setRange(0, fullScale);
    setSingleStep(10);
    setPageStep(100);
    // 0 mV is at the top, so the Up key has to lower the value for the knob to move up.
    setInvertedControls(true);
    followPin();
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { thumbMoved(); });
}

QString PotMeter::valueText() const { return QString::number(static_cast<std::int16_t>(pin.get())); }

int PotMeter::markAt(int millivolts) const {
    return place.top() + travelMargin +
           QStyle::sliderPositionFromValue(0, fullScale, millivolts, place.height() - 2 * travelMargin);
}

void PotMeter::thumbMoved() {
    if (const auto position = static_cast<std::uint32_t>(sliderPosition()); position != pin.get())
        pin.set(position);
}

void PotMeter::followPin() {
    setValue(static_cast<std::int32_t>(pin.get()));
    // setValue stops at the ends of the range and repaints nothing when its value stays the same,
    // but the box shows the pin itself: from 6000 to 7000 the knob stays at 5000 and only the text
    // changes.
    update();
}

void PotMeter::keyPressEvent(QKeyEvent* event) {
    followPin(); // A step starts from the pin's value, which may be a frame ahead of the knob.
    QAbstractSlider::keyPressEvent(event);
}

void PotMeter::mousePressEvent(QMouseEvent* event) {
    const int pointer = y() + event->position().toPoint().y();
    if (event->button() != Qt::LeftButton || pointer < place.top())
        return;
    setSliderDown(true);
    // Within knobReach of the mark the offset is kept, so the knob does not jump when it is taken
    // hold of; from farther away it goes to the pointer at once.
    grip = pointer - markAt(value());
    if (std::abs(grip) > knobReach) {
        grip = 0;
        dragTo(*event);
    }
}

void PotMeter::mouseMoveEvent(QMouseEvent* event) {
    if (isSliderDown())
        dragTo(*event);
}

void PotMeter::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        setSliderDown(false);
}

void PotMeter::dragTo(const QMouseEvent& event) {
    const int mark = y() + event.position().toPoint().y() - grip;
    // In a slider 200 high, a mark 17 pixels below the zero mark is 17 of 170 pixels, or 500 mV.
    // Beyond either end Qt returns the end value.
    setSliderPosition(QStyle::sliderValueFromPosition(0, fullScale, mark - markAt(0), markAt(fullScale) - markAt(0)));
}

void PotMeter::drawFace(QPainter& panelPainter) const {
    const int centre = place.x() + place.width() / 2;
    for (int millivolts = 0; millivolts <= fullScale; millivolts += tickGap) {
        const int length = millivolts % (2 * tickGap) == 0 ? 9 : 5;
        panelPainter.fillRect(centre - 6 - length, markAt(millivolts), length, 1, finish::faintInk);
        panelPainter.fillRect(centre + 6, markAt(millivolts), length, 1, finish::faintInk);
    }
    const QRect slot(QPoint(centre - 1, markAt(0) - knobReach), QPoint(centre, markAt(fullScale) + knobReach));
    drawBezel(panelPainter, slot, 2);
    panelPainter.fillRect(slot, Qt::black);
    panelPainter.setPen(finish::ink);
    panelPainter.setFont(LabelFont(12));
    panelPainter.drawText(QRect(place.x(), place.y() + place.height() + 5, place.width(), 12),
                          Qt::AlignCenter | Qt::TextDontClip, accessibleName());
}

void PotMeter::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, width() - 1, boxHeight - 2);
    painter.setPen(finish::redInk);
    painter.setBrush(downward(box, finish::metal, Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(finish::ink);
    painter.setFont(LabelFont(11));
    drawFitted(painter, box.adjusted(1, 0, -1, 0), valueText());
    drawKnob(painter);
}

void PotMeter::drawKnob(QPainter& painter) const {
    // The origin stays at the knob's mark afterwards, so this has to be the last step of
    // paintEvent.
    painter.translate(width() / 2.0, markAt(value()) - y());
    const QRectF knob(-knobWidth / 2.0, -knobReach, knobWidth, 2 * knobReach + 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(knob.translated(1, 3), 4, 4);
    QLinearGradient hollow = downward(knob, {0x8a, 0x92, 0x9c}, finish::ink);
    hollow.setColorAt(0.18, finish::ink);
    hollow.setColorAt(0.82, finish::faintInk);
    painter.setBrush(hollow);
    painter.drawRoundedRect(knob, 3, 3);
    for (const int ridge : {-5, -3, 3, 5})
        painter.fillRect(QRectF(knob.left() + 3, ridge, knobWidth - 6, 1), QColor(255, 255, 255, 36));
    painter.fillRect(QRectF(knob.left(), 0, knobWidth, 1), hasFocus() ? QColor(0xff, 0xb0, 0x30) : QColor(Qt::white));
}

} // namespace zelsim
