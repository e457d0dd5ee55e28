#pragma once

#include "lab/controls/lab_panel.h"

#include <vector>

namespace zelsim {

class PotMeter;

/// A slider for each analog pin of port E.
class TPotMWindow final : public LabPanel {
public:
    TPotMWindow();

private:
    void drawFace(QPainter& painter) const override;

    std::vector<PotMeter*> sliders;
};

} // namespace zelsim
