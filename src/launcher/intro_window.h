// The picture that is up while the simulator starts. It starts the simulator after two seconds, and is closed by it.
// A click postpones the start; a click on the dimple of the chip also rolls the credits.
#pragma once

#include "launcher/simulator_process.h"

#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

namespace zelsim {

class IntroWindow final : public QWidget {
public:
    explicit IntroWindow(std::filesystem::path simulatorFile);

    QTimer startTimer;
    QTimer creditsTimer;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintCredits(QPainter& painter) const;
    void nextCreditsFrame();
    void startSimulator();
    void watchSimulator();
    void fail(StartError error);

    std::filesystem::path simulatorFile;
    SimulatorProcess simulator;
    QTimer watchTimer;
    QSvgRenderer picture{QString(":/intro.svg")};
    int creditsFrame = -1;
    bool started = false;
};

} // namespace zelsim
