/*
 * Paints the panel from a stored pixmap. paintEvent renews the pixmap when the size or the pixel
 * ratio has changed, and at the first paint, when it is still empty; otherwise it just copies it.
 * What drawFace draws must therefore not depend on changing state.
 */
#include "lab/controls/lab_panel.h"

#include "lab/controls/finish.h"

#include <QPainter>

namespace zelsim {

LabPanel::LabPanel(QSize naturalSize) : naturalSize(naturalSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void LabPanel::drawScrews(QPainter& painter) const {
    constexpr int inset = 7;
    // On a panel smaller than its natural size the screws keep their natural places instead of
    // moving in over the controls.
    const QSize plate = size().expandedTo(naturalSize);
    for (const int x : {inset, plate.width() - inset})
        for (const int y : {inset, plate.height() - inset})
            drawScrew(painter, QPointF(x, y));
}

void LabPanel::paintEvent(QPaintEvent* /*event*/) {
    if (face.size() != size() * devicePixelRatio() || face.devicePixelRatio() != devicePixelRatio())
        renewFace();
    QPainter(this).drawPixmap(0, 0, face);
}

void LabPanel::renewFace() {
    face = QPixmap(size() * devicePixelRatio());
    face.setDevicePixelRatio(devicePixelRatio());
    face.fill(finish::metal);
    QPainter painter(&face);
    painter.fillRect(rect(), downward(rect(), finish::metal.lighter(107), finish::metal.darker(107)));
    // The opacity runs from 0 to 28: row 5 gets 25, and row 6 gets 36 % 29 = 7.
    for (int y = 0; y < height(); ++y) // Brush marks, irregular but the same every time.
        painter.fillRect(0, y, width(), 1, QColor(255, 255, 255, y * y % 29));
    painter.setRenderHint(QPainter::Antialiasing);
    drawFace(painter);
}

} // namespace zelsim
