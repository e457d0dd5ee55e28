// A slide potentiometer on an analog pin, from 0 mV at the top to 5000 mV at the bottom, with the pin's value in a box
// above it and its name below. Only the user's moves write the pin; when the pin changes otherwise, the knob follows.
#pragma once

#include "core/pins.h"
#include "lab/controls/frame_view.h"

#include <QAbstractSlider>

namespace zelsim {

class PotMeter final : public QAbstractSlider {
public:
    static constexpr int fullScale = 5000;

    /// `place` is the slider alone.
    PotMeter(QWidget* panel, const QString& label, const QRect& place, AIPin& pin);

    [[nodiscard]] QString valueText() const;
    /// Draws the slot, the scale marks and the label.
    void drawFace(QPainter& panelPainter) const;
    /// The height on the panel of the knob's mark at this position.
    [[nodiscard]] int markAt(int millivolts) const;

private:
    void thumbMoved();
    void followPin();
    void dragTo(const QMouseEvent& event);
    void drawKnob(QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QRect place;
    AIPin& pin;
    int grip = 0; // From the knob's mark to where it was taken hold of.
    FrameView<Long> view;
};

} // namespace zelsim
