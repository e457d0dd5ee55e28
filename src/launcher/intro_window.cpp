/*
 * Shows the splash window, starts the simulator and polls it until it ends or this window is
 * closed. startTimer leads to startSimulator, which starts watchTimer; creditsTimer only advances
 * creditsFrame, sets the cursor and asks for a repaint. Painting takes its state from
 * creditsFrame, which stays -1 until the credits begin. Once started is set, clicks are ignored.
 */
#include "launcher/intro_window.h"

#include "gui/icons.h"
#include "gui/message_box.h"
#include "gui/version.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace zelsim {

namespace {

using namespace std::chrono_literals;

constexpr QRect pictureArea{10, 0, 409, 370};
constexpr QRect hotSpot{QPoint(116, 231), QPoint(124, 244)};
constexpr int firstCorrectionFrame = 29;

// The empty rectangle gives only the top left corner, and TextDontClip lets the text run out of
// it. A height of 18 gives 13-pixel letters; 10 would give 7 and is raised to 10.
void drawText(QPainter& painter, QPoint topLeft, int height, const QString& text) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(height * 3 / 4, 10));
    painter.setFont(font);
    painter.drawText(QRect(topLeft, QSize(0, 0)), Qt::TextDontClip, text);
}

} // namespace

IntroWindow::IntroWindow(std::filesystem::path simulatorFile)
    : QWidget(nullptr, Qt::FramelessWindowHint), simulatorFile(std::move(simulatorFile)) {
    setWindowTitle("ZEL 68HC11 simulator - initialisation window");
    setCursor(Qt::WaitCursor);
    setFixedSize(pictureArea.size() + QSize(21, 10));
    const QRect desktop = screen()->geometry();
    // Centres the picture, not the window: on a screen 1920 wide the window goes to 960 - 204 - 10
    // = 746, and the picture starts at 756.
    move(desktop.x() + desktop.width() / 2 - pictureArea.width() / 2 - pictureArea.x(),
         desktop.y() + desktop.height() / 2 - pictureArea.height() / 2);

    // A coarse timer may fire a little early.
    startTimer.setTimerType(Qt::PreciseTimer);
    startTimer.callOnTimeout([this] { startSimulator(); });
    creditsTimer.callOnTimeout([this] { nextCreditsFrame(); });
    watchTimer.callOnTimeout([this] { watchSimulator(); });
}

// The two seconds count from the moment that the window is up.
void IntroWindow::showEvent(QShowEvent* /*event*/) {
    // A window can be shown again later, which must neither restart the countdown nor start a
    // second simulator.
    if (!started && !startTimer.isActive())
        startTimer.start(2s);
}

void IntroWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    picture.render(&painter, pictureArea);
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setPen(Qt::white);
    drawText(painter, {310, 15}, 18, QString("Version ") + ProjectRCVersion::productVersion);
    drawText(painter, {15, pictureArea.height() - 15}, 10, ProjectRCVersion::legalCopyright);
    if (creditsFrame >= 0)
        paintCredits(painter);
}

void IntroWindow::paintCredits(QPainter& painter) const {
    const bool corrected = creditsFrame >= firstCorrectionFrame;
    drawText(painter, {60, 170}, 20, "GUI programmed by");
    if (corrected) {
        // Black signs over the white heading strike it out. The lines that follow need the white
        // pen again.
        painter.setPen(Qt::black);
        drawText(painter, {60, 172}, 20, "=================");
        painter.setPen(Qt::white);
        drawText(painter, {60, 190}, 20, "GUI corrected by");
    }
    // Blinks the name and turns the phase at the change: the old name shows on odd frames up to
    // 27, frames 28 and 29 stay blank, and the new one shows on even frames from 30.
    if ((creditsFrame % 2 == 0) == corrected)
        drawText(painter, {60, 210}, 20, corrected ? "the same team, a little later" : "the ZELSIM team");
}

void IntroWindow::nextCreditsFrame() {
    const bool even = ++creditsFrame % 2 == 0;
    if (creditsFrame < firstCorrectionFrame)
        setCursor(loadCursor(even ? "wink" : "smile"));
    else
        setCursor(loadCursor(even ? "surprise" : "wink"));
    update();
}

void IntroWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || started)
        return;
    // Restarts a running countdown, so the 30 seconds count from the latest click.
    startTimer.start(30s);
    if (hotSpot.contains(event->pos())) {
        setCursor(loadCursor("smile"));
        creditsTimer.start(200ms);
    }
}

void IntroWindow::startSimulator() {
    started = true;
    // The timer repeats by itself: left running, it would start another simulator.
    startTimer.stop();
    creditsTimer.stop();
    if (const std::optional<StartError> error = simulator.start(simulatorFile))
        fail(*error);
    else
        watchTimer.start(100ms);
}

// A simulator that ends before it is up will never close this window, which has no close button.
void IntroWindow::watchSimulator() {
    const SimulatorProcess::Status status = simulator.status();
    if (status == SimulatorProcess::Status::Running)
        return;
    // Stops before anything else, because status has collected the ended process and another poll
    // would have nothing to wait for.
    watchTimer.stop();
    if (status == SimulatorProcess::Status::Crashed)
        fail(StartError::NotFound);
    else
        close();
}

void IntroWindow::fail(StartError error) {
    messageBox("ZEL 68HC11 simulator execution error", startErrorText(error), BoxIcon::Stop, Modality::System);
    close();
}

} // namespace zelsim
