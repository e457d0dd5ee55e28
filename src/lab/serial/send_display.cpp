/*
 * Feeds text to the transmitter one character at a time. Each rising edge of `busy` calls
 * update(), which takes a copy of the text at the first request, loads the next character and has
 * the highlight follow. The end of the copy, or a call of stopSending(), drops it, and the next
 * request starts afresh.
 */
#include "lab/serial/send_display.h"

#include "lab/hardware/transmit_extern.h"

#include <QKeyEvent>

namespace zelsim {

namespace {

constexpr int maxEscapeDigits = 3;

bool isEscapeDigit(const QKeyEvent& event) {
    return event.modifiers().testFlags(Qt::ControlModifier | Qt::KeypadModifier) && event.key() >= Qt::Key_0 &&
           event.key() <= Qt::Key_9;
}

} // namespace

SerialSendDisplay::SerialSendDisplay(QWidget* panel, transmit_extern& transmitter)
    : QPlainTextEdit(panel), busyEdge(&transmitter.busy, this), transmitter(transmitter) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited = true; });
}

void SerialSendDisplay::update(Input* /*input*/) {
    if (!pending)
        startSending();
    // Read before next() moves on, so the highlight begins at the character now being loaded.
    onLine = pending->position();
    const std::optional<std::uint16_t> next = pending->next();
    transmitter.load(next);
    if (next)
        highlight.request();
    else
        stopSending();
}

void SerialSendDisplay::startSending() {
    QTextCursor part = textCursor();
    if (!part.hasSelection())
        part.select(QTextCursor::Document);
    selStart = part.selectionStart();
    selEnd = part.selectionEnd();
    edited = false;
    QString text = part.selectedText();
    // Qt marks line ends in selected text with these separators. Replacing one character by one
    // keeps positions in the copy in step with the document.
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    pending.emplace(text.toStdU16String());
}

void SerialSendDisplay::stopSending() {
    if (!pending)
        return;
    // A highlight still waiting would start from onLine and undo the one set below.
    highlight.cancel();
    highlightFrom(pending->position()); // The character on the line still goes out whole.
    pending.reset();
}

// With a start of 10, an end of 20 and position 4, characters 14 to 20 become selected. At the end
// nothing is selected, so the next transmission takes the whole text.
void SerialSendDisplay::highlightFrom(std::size_t position) {
    if (edited)
        return;
    QTextCursor rest = textCursor();
    rest.setPosition(selEnd);
    rest.setPosition(selStart + static_cast<int>(position), QTextCursor::KeepAnchor);
    setTextCursor(rest);
}

// Ctrl with keypad 6 and 5 gathers "65", which becomes <65> on release. Digits after the third are
// swallowed.
void SerialSendDisplay::keyPressEvent(QKeyEvent* event) {
    if (!isEscapeDigit(*event))
        QPlainTextEdit::keyPressEvent(event);
    else if (digits.size() < maxEscapeDigits)
        digits += QChar(event->key());
}

void SerialSendDisplay::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Control && !digits.isEmpty())
        insertPlainText('<' + std::exchange(digits, {}) + '>');
    QPlainTextEdit::keyReleaseEvent(event);
}

void SerialSendDisplay::focusOutEvent(QFocusEvent* event) {
    // The release of Ctrl may now go to another widget, and digits left here would turn up in the
    // next escape.
    digits.clear();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace zelsim
