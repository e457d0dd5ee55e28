// The text in the serial transmitter. It answers the transmitter's requests with the bytes of the selection, or of all
// the text when nothing is selected, and highlights what is still to go. Keypad digits typed while Ctrl is held become
// an escape when Ctrl is released.
#pragma once

#include "core/inputs.h"
#include "gui/frame_throttle.h"
#include "lab/hardware/outgoing_text.h"

#include <QPlainTextEdit>

namespace zelsim {

class transmit_extern;

class SerialSendDisplay final : public QPlainTextEdit, private Component {
public:
    SerialSendDisplay(QWidget* panel, transmit_extern& transmitter);

    /// Leaves the rest of the text selected, so that the next transmission goes on with it.
    void stopSending();

private:
    void update(Input* input) override;
    void startSending();
    void highlightFrom(std::size_t position);

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    Rising busyEdge;
    transmit_extern& transmitter;
    std::optional<OutgoingText> pending;
    int selStart = 0; // Where `pending` was copied from.
    int selEnd = 0;
    bool edited = false;    // Since then, so that those positions mean nothing any more.
    std::size_t onLine = 0; // The position in `pending` of the character being sent.
    QString digits;
    FrameThrottle highlight{[this] { highlightFrom(onLine); }};
};

} // namespace zelsim
