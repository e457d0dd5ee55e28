// The text in the serial receiver. A program can print faster than a text editor takes text in, and without ever ending
// a line, so this view keeps plain bytes and paints only the rows in sight, once a frame. It follows the end of the
// text unless the user has scrolled away from it. The mouse selects; new text leaves the selection alone.
#pragma once

#include "core/values.h"
#include "core/watcher.h"
#include "gui/frame_throttle.h"
#include "lab/hardware/incoming_text.h"

#include <QAbstractScrollArea>

namespace zelsim {

class SerialReceiveDisplay final : public QAbstractScrollArea {
public:
    SerialReceiveDisplay(QWidget* panel, Word& received);

    [[nodiscard]] const std::string& text() const { return incoming.text(); }
    void clear();

    [[nodiscard]] bool hasSelection() const { return anchor != caret; }
    void copy() const;

private:
    void append(std::uint8_t byte);
    void catchUp();
    void fitRows();
    [[nodiscard]] QSizeF cellSize() const;
    [[nodiscard]] std::size_t positionAt(const QMouseEvent& event) const;
    void drawRow(QPainter& painter, std::size_t number) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* /*event*/) override { fitRows(); }
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    IncomingText incoming;
    std::size_t anchor = 0; // The selection lies between these two.
    std::size_t caret = 0;
    bool bellDue = false;
    FrameThrottle throttle{[this] { catchUp(); }};
    Watcher<Word> receivedWatch;
};

} // namespace zelsim
