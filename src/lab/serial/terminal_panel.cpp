/*
 * Arranges buttons, a text view and status fields, and lets keys typed in the text work the
 * buttons. The text view comes from outside through setDisplay(), which must be called before the
 * panel is resized or painted, as both use it unchecked. Its key events pass through eventFilter()
 * first, which finds the button by its letter and emits the same signal as a mouse click. Watches
 * on the settings refresh the fields.
 */
#include "lab/serial/terminal_panel.h"

#include "gui/qt_text.h"
#include "lab/controls/finish.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace zelsim {

namespace {

constexpr int barHeight = 30;
constexpr std::chrono::milliseconds pressedTime{200};
// Indexed by the number in settings.parity, so the order must follow those numbers.
constexpr std::array parityTexts{Text::ParityNone, Text::ParityOdd, Text::ParityEven};

} // namespace

WTekst::WTekst(QWidget* panel, const QRect& place, Kind kind) : QWidget(panel), kind(kind) { setGeometry(place); }

void WTekst::setText(const std::string& text) {
    if (shown == text)
        return;
    shown = text;
    update();
}

void WTekst::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An alarm without text looks switched off, in grey.
    const bool lit = kind == Kind::Alarm && !shown.empty();
    const QColor floor = lit ? finish::redInk : kind == Kind::Alarm ? finish::lightGrey : finish::crystal;
    drawRecess(painter, rect(), downward(rect(), floor.darker(112), floor));
    painter.setPen(lit ? QColor(Qt::white) : finish::ink);
    painter.setFont(LabelFont(kind == Kind::Alarm ? 10 : 11));
    drawFitted(painter, rect().adjusted(2, 0, -2, 0), toQt(shown).trimmed());
}

TerminalPanel::TerminalPanel(serialcontrol& settings, Qt::KeyboardModifier shortcutModifier)
    : LabPanel({440, 220}), settings(settings), shortcutModifier(shortcutModifier),
      baudStatus(new WTekst(this, {10, 5, 81, 18})), parityStatus(new WTekst(this, {100, 5, 81, 18})),
      modeStatus(new WTekst(this, {200, 5, 151, 18})), baudWatch(&settings.baudRate, [this] { showSettings(); }),
      parityWatch(&settings.parity, [this] { showSettings(); }), modeWatch(&settings.mode, [this] { showSettings(); }) {
    releaseTimer.setSingleShot(true);
    showSettings();
}

// Each text needs a letter of its own after an ampersand. A repeated letter would replace the
// earlier button in the map, and the next button would land on top of this one, since its place
// follows from the size of the map: with two present, x is 170.
void TerminalPanel::addButton(const QString& text, std::function<void()> command) {
    auto* button = new QPushButton(text, this);
    button->setGeometry(10 + 80 * static_cast<int>(buttons.size()), 3, 70, 20);
    button->setFont(LabelFont(11));
    button->setPalette(QPalette(finish::metal));
    button->setFocusPolicy(Qt::NoFocus);
    // Qt made Alt plus the marked letter the shortcut; key() leaves out the Alt, so "&Send" is
    // stored under Key_S. This must come before the shortcut is emptied.
    buttons[button->shortcut()[0].key()] = button;
    button->setShortcut({}); // Qt's own would clash with the letters of the menu bar.
    connect(button, &QPushButton::clicked, this, [this, command = std::move(command)] {
        command();
        // A command may have moved the focus; the proxy brings it back to the text.
        setFocus();
    });
    // The one timer serves every button, and raises them all.
    connect(&releaseTimer, &QTimer::timeout, button, [button] { button->setDown(false); });
}

void TerminalPanel::setDisplay(QAbstractScrollArea* text) {
    display = text;
    text->setFrameShape(QFrame::NoFrame);
    text->installEventFilter(this);
    setFocusProxy(text);
}

void TerminalPanel::showSettings() {
    baudStatus->setText(std::to_string(settings.baudRate.get()));
    parityStatus->setText(loadString(parityTexts.at(settings.parity.get())));
    // Ten bits on the line are a start bit, eight data bits and a stop bit; eleven leave room for
    // a ninth.
    modeStatus->setText(
        loadString(settings.mode.get() == serialcontrol::TenBits ? Text::EightDataBits : Text::NineDataBits));
}

void TerminalPanel::drawFace(QPainter& painter) const {
    painter.fillRect(display->geometry().adjusted(0, -2, 0, 2), finish::ink);
    for (const int y : {13, std::max(height() - 15, 13)})
        drawScrew(painter, QPointF(std::max(width(), sizeHint().width()) - 12, y));
}

void TerminalPanel::resizeEvent(QResizeEvent* /*event*/) {
    // A bar stays free above and below: at a height of 220 the text gets 160. The status fields
    // then sit at y = 195, and stay where they were when there is no room for both bars.
    display->setGeometry(0, barHeight, width(), std::max(height() - 2 * barHeight, 0));
    if (height() > 2 * barHeight)
        for (WTekst* field : {baudStatus, parityStatus, modeStatus})
            field->move(field->x(), height() - 25);
}

QPushButton* TerminalPanel::buttonFor(const QKeyEvent& event) const {
    // With Caps Lock on, a letter comes as a capital without the Shift modifier, so comparing
    // modifiers alone would let it through.
    const bool capital = shortcutModifier == Qt::NoModifier && event.text().isUpper();
    const auto found = buttons.find(event.key());
    return event.modifiers() == shortcutModifier && !capital && found != buttons.end() ? found->second : nullptr;
}

// Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as an
// ordinary KeyPress, which then works the button; returning true keeps it from the text.
bool TerminalPanel::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    QPushButton* button = buttonFor(*static_cast<QKeyEvent*>(event));
    if (!button)
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        button->setDown(true);
        // Started before the command, so the button can come up even while a command runs its own
        // event loop. The signal is emitted directly because click() would raise the button at
        // once.
        releaseTimer.start(pressedTime);
        Q_EMIT button->clicked();
    }
    return true;
}

} // namespace zelsim
