/*
 * Ties controls to simulated pins, paints their surroundings and turns key presses into clicks.
 * The constructor makes the switches and lamps through add(), which also lists them, and
 * drawFace() goes through that list to letter them. A control made without add(), as the character
 * display is, gets no label from that loop.
 */
#include "lab/panels/io_box.h"

#include "cpu/memory.h"
#include "cpu/signals.h"
#include "lab/controls/evm_display.h"
#include "lab/controls/finish.h"
#include "lab/controls/pin_controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace zelsim {

namespace {

constexpr QRect displayPlace(230, 12, 235, 90);

/// The high-order bit stands at the left, so that a row reads as a binary number.
int columnOf(int bit) { return 190 - 20 * bit; }

QString pinName(char port, int bit) { return QString("P%1%2").arg(port).arg(bit); }

} // namespace

// The panel is passed as parent and the list holds plain pointers, so nothing here deletes a
// control. Control must derive from Indicator to fit in the list.
template <class Control>
Control* TKastWindow::add(const QString& name, QPoint corner, Bit& pin) {
    auto* control = new Control(this, name, corner, pin);
    indicators.push_back(control);
    return control;
}

TKastWindow::TKastWindow() : LabPanel({490, 145}) {
    // Bit 0 lands at x = 190 and bit 7 at 190 - 140 = 50.
    for (int bit = 0; bit < 8; ++bit) {
        switchPC.at(bit) = add<WSwitch>(pinName('C', bit), {columnOf(bit) - 1, 50}, *portCPins.at(bit));
        add<WLed>(pinName('B', bit), {columnOf(bit), 20}, *portBPins.at(bit));
        // Stops the port D row where its pin array ends, since at() would throw beyond it.
        if (bit < std::ssize(portDPins))
            add<WLed>(pinName('D', bit), {columnOf(bit), 85}, *portDPins.at(bit));
    }
    switchSTRA = add<WSwitch>("STRA", {19, 90}, pinSTRA);
    add<WLed>("STRA", {20, 60}, pinSTRA);
    new EVMDisplay(this, displayPlace, theMemory->cell(Memory::displayDataAddress),
                   theMemory->cell(Memory::displayControlAddress));
}

void TKastWindow::drawFace(QPainter& painter) const {
    drawRecess(painter, QRect(11, 44, 32, 68), QColor(255, 255, 255, 60));
    painter.setPen(finish::ink);
    LabelFont labelFont(9);
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4); // Keeps neighbouring names apart.
    painter.setFont(labelFont);
    for (const Indicator* indicator : indicators)
        indicator->drawLabel(painter);
    painter.setFont(LabelFont(10));
    painter.drawText(QRect(displayPlace.x(), displayPlace.bottom() + 3, displayPlace.width(), 12), Qt::AlignCenter,
                     "data $3000      cursor $2000");
    drawNameplate(painter);
    drawScrews(painter);
}

void TKastWindow::drawNameplate(QPainter& painter) const {
    // At a height of 145 the band is 25 high: 2 for the line along its top and 23 for the text.
    const QRect band(0, 120, width(), std::max(height(), sizeHint().height()) - 120);
    painter.fillRect(band, downward(band, {0x2c, 0x4a, 0x70}, {0x1a, 0x2e, 0x4a}));
    painter.fillRect(band.x(), band.y(), band.width(), 2, QColor(0xe2, 0xb8, 0x4a));
    const QRect line(20, band.y() + 2, displayPlace.right() - 20, 23);
    painter.setPen(Qt::white);
    painter.setFont(LabelFont(10));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, "keys 0 to 7: port C      key A: STRA");
    LabelFont name(12, QFont::Bold);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(name);
    painter.drawText(line, Qt::AlignVCenter, "ZELMOND IO BOX");
}

void TKastWindow::keyPressEvent(QKeyEvent* event) {
    // Qt gives keypad digits the same key codes as the main row, so only the modifier tells them
    // apart. Key_unknown matches neither branch below, and the event is ignored.
    const int key = event->modifiers() & (Qt::KeypadModifier | Qt::AltModifier) ? Qt::Key_unknown : event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_7)
        switchPC.at(key - Qt::Key_0)->click();
    else if (key == Qt::Key_A)
        switchSTRA->click();
    else
        event->ignore();
}

} // namespace zelsim
