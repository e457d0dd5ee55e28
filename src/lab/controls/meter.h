#pragma once

#include "core/values.h"
#include "lab/controls/frame_view.h"

#include <QWidget>

namespace zelsim {

/// A seven-segment display of a signed decimal number.
class Meter final : public QWidget {
public:
    Meter(QWidget* panel, const QRect& place, int digitCount, Long& model);

    /// The characters in the places, without the dark ones in front. Of a longer number only the last digits show.
    [[nodiscard]] QString reading() const;

private:
    void paintEvent(QPaintEvent* event) override;

    int digitCount;
    const Long& model;
    FrameView<Long> view;
};

} // namespace zelsim
