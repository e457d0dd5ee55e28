/*
 * Lays meters and a value button over a circuit drawing and keeps a small circuit model in step
 * with the button. A new value arrives through the callback given to ValueControl, which calls
 * recompute(), and that hands the value to the oscillator or the divider.
 */
#include "lab/panels/measurement.h"

#include "cpu/signals.h"
#include "lab/controls/meter.h"
#include "lab/controls/value_control.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zelsim {

namespace {
// The picture keeps this size whatever the window does, so the fixed coordinates of the meters and
// buttons stay on their components.
constexpr QRect pictureArea(0, 0, 250, 250);
constexpr std::uint32_t initialCx = 10;     // nF
constexpr std::uint32_t initialRx = 10'000; // Ohm
} // namespace

WWindow::WWindow(QString picture) : LabPanel({264, 252}), picture(std::move(picture)) {}

void WWindow::drawFace(QPainter& painter) const {
    QSvgRenderer(picture).render(&painter, pictureArea);
    drawScrews(painter);
}

TCMeetWindow::TCMeetWindow(timerlist& eventList)
    : WWindow(":/lab/cmeet.svg"), oscillator(eventList), meterValue(pinPA7),
      cxControl(new ValueControl(this, {91, 167, 22, 19}, ValueControl::Symbol::Capacitor, Text::SetCx, Text::CxPrompt,
                                 initialCx, [this] { recompute(); })) {
    new Meter(this, {214, 45, 20, 25}, 1, meterValue);
    recompute();
}

void TCMeetWindow::recompute() { oscillator.recompute(cxControl->getValue()); }

// The divider starts from the same constant as the button, so the two agree without a first
// recompute().
TRMeetWindow::TRMeetWindow()
    : WWindow(":/lab/rmeet.svg"), lineVolts{LineVoltage(pinPD3), LineVoltage(pinPD4), LineVoltage(pinPD5)},
      rxControl(new ValueControl(this, {74, 177, 15, 46}, ValueControl::Symbol::Resistor, Text::SetRx, Text::RxPrompt,
                                 initialRx, [this] { recompute(); })),
      divider(initialRx) {
    // Only the first item spells out std::pair; the type of the list follows from it.
    for (const auto& [y, pin] : {std::pair{53, &pinPE3}, {77, &pinPE4}, {101, &pinPE5}, {158, &pinPE7}})
        new Meter(this, {173, y, 52, 18}, 4, *pin);
    for (int line = 0; line < std::ssize(lineVolts); ++line)
        new Meter(this, {39 + 50 * line, 29, 15, 13}, 1, lineVolts.at(line));
}

void TRMeetWindow::recompute() { divider.recompute(rxControl->getValue()); }

} // namespace zelsim
