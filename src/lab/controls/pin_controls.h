// The lamp and the toggle switch, and their variants that are wired to a pin. A wired switch never moves by itself: it
// writes the pin and shows what the pin then says, so it stays put when an output refuses.
#pragma once

#include "core/values.h"
#include "lab/controls/frame_view.h"

#include <QWidget>

namespace zelsim {

/// A round control with two states and a label above it.
class Indicator : public QWidget {
public:
    [[nodiscard]] bool getState() const { return state; }
    void setState(bool newState);

    /// The label lies outside the control, on the panel.
    void drawLabel(QPainter& panelPainter) const;

protected:
    Indicator(QWidget* panel, const QString& name, const QRect& place);

    /// The origin is the centre of the control.
    virtual void draw(QPainter& painter) const = 0;

private:
    void paintEvent(QPaintEvent* event) override;

    QRect place;
    bool state = false;
};

class Led : public Indicator {
public:
    Led(QWidget* panel, const QString& name, QPoint corner);

private:
    void draw(QPainter& painter) const override;
};

class Switch : public Indicator {
public:
    Switch(QWidget* panel, const QString& name, QPoint corner);

    virtual void click() = 0;

private:
    void draw(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
};

class WLed final : public Led {
public:
    WLed(QWidget* panel, const QString& name, QPoint corner, Bit& pin);

private:
    FrameView<Bit> view;
};

class WSwitch final : public Switch {
public:
    WSwitch(QWidget* panel, const QString& name, QPoint corner, Bit& pin);

    void click() override { pin.set(!pin.get()); }

private:
    Bit& pin;
    FrameView<Bit> view;
};

} // namespace zelsim
