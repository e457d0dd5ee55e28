// The two measuring boards ("meet" is Dutch for measure). Each is a circuit drawing, with meters on its nodes and a
// button on the component under test.
#pragma once

#include "lab/controls/lab_panel.h"
#include "lab/hardware/divider.h"
#include "lab/hardware/line_voltage.h"
#include "lab/hardware/oscillator.h"

#include <array>

namespace zelsim {

class ValueControl;

class WWindow : public LabPanel {
public:
    /// Brings the circuit in line with the value of the component under test.
    virtual void recompute() = 0;

protected:
    explicit WWindow(QString picture);

private:
    void drawFace(QPainter& painter) const override;

    QString picture;
};

class TCMeetWindow final : public WWindow {
public:
    explicit TCMeetWindow(timerlist& eventList);

    void recompute() override;

private:
    Oscillator oscillator;
    LineVoltage meterValue;
    ValueControl* cxControl;
};

class TRMeetWindow final : public WWindow {
public:
    TRMeetWindow();

    void recompute() override;

private:
    std::array<LineVoltage, 3> lineVolts;
    ValueControl* rxControl;
    Divider divider;
};

} // namespace zelsim
