#pragma once

#include "lab/controls/frame_view.h"
#include "lab/hardware/display.h"

#include <QWidget>

namespace zelsim {

/// The liquid-crystal face of the character display.
class EVMDisplay final : public QWidget {
public:
    EVMDisplay(QWidget* panel, const QRect& place, Byte& data, Byte& control);

    Display display;

private:
    void paintEvent(QPaintEvent* event) override;

    FrameView<Bit> view;
};

} // namespace zelsim
