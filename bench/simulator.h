#pragma once

#include "support/sandbox.h"
#include "zelsim/zelsim_app.h"

#include <QApplication>

namespace zelsim {

/// The real application in a sandbox: without a screen, unless QT_QPA_PLATFORM asks for one.
struct Simulator {
    Sandbox sandbox;
    int offscreen = ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argumentCount = 0;
    QApplication qt{argumentCount, nullptr};
    zelsimApp app;

    void paint() {
        FrameThrottle::flush();
        app.processEvents();
        app.idleAction();
    }
};

} // namespace zelsim
