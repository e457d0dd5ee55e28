// The IO box ("kast" is Dutch for box): switches on port C, lamps on ports B and D, a switch and a lamp on STRA, and
// the character display. The keys 0 to 7 throw the port C switches, A the STRA switch.
#pragma once

#include "lab/controls/lab_panel.h"

#include <array>
#include <vector>

namespace zelsim {

class Bit;
class Indicator;
class WSwitch;

class TKastWindow final : public LabPanel {
public:
    TKastWindow();

private:
    template <class Control>
    Control* add(const QString& name, QPoint corner, Bit& pin);

    void drawFace(QPainter& painter) const override;
    void drawNameplate(QPainter& painter) const;
    void keyPressEvent(QKeyEvent* event) override;

    std::vector<const Indicator*> indicators;
    std::array<WSwitch*, 8> switchPC{};
    WSwitch* switchSTRA = nullptr;
};

} // namespace zelsim
