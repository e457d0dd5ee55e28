/*
 * Sets up a row of sliders, one to a pin, and paints the voltage scales beside them. The sliders
 * paint their own faces on the panel through drawFace().
 */
#include "lab/panels/sliders.h"

#include "cpu/signals.h"
#include "lab/controls/finish.h"
#include "lab/controls/pot_meter.h"

#include <QPainter>

namespace zelsim {

TPotMWindow::TPotMWindow() : LabPanel({370, 256}) {
    for (int bit = 0; bit < std::ssize(portEPins); ++bit)
        sliders.push_back(
            new PotMeter(this, QString("PE%1").arg(bit), {30 + 40 * bit, 30, 32, 200}, *portEPins.at(bit)));
    // Focus given to the panel goes to the slider of PE0.
    setFocusProxy(sliders.front());
}

void TPotMWindow::drawFace(QPainter& painter) const {
    for (const PotMeter* slider : sliders)
        slider->drawFace(painter);
    painter.setFont(LabelFont(10));
    for (const int x : {5, 343}) {
        painter.drawText(QRect(x, 13, 23, 13), Qt::AlignCenter, "mV");
        // Full scale is in millivolts, with a label at each whole volt. The sliders share one top
        // and height, so the marks of the first serve for the whole row; going up 6 centres the 13
        // high text on its mark.
        for (int volts = 0; volts * 1000 <= PotMeter::fullScale; ++volts)
            painter.drawText(QRect(x, sliders.front()->markAt(volts * 1000) - 6, 23, 13), Qt::AlignCenter,
                             QString("%1 V").arg(volts));
    }
    drawScrews(painter);
}

} // namespace zelsim
