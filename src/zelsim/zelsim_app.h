// The application object. Making it starts the simulator and shows the main window; destroying it takes both down
// again, windows first. It follows the running flag, turns accelerator keys into commands and decides whether the
// program may end.
#pragma once

#include "com/client/component_client.h"
#include "core/watcher.h"
#include "debug/machine.h"
#include "gui/application.h"
#include "gui/frame_throttle.h"
#include "zelsim/frame.h"
#include "zelsim/qt_frontend.h"

#include <memory>

class QEventLoop;
class QKeyEvent;

namespace zelsim {

class zelsimApp final : public QObject, public Application {
public:
    zelsimApp();
    ~zelsimApp() override;

    /// Runs the event loop until the main window has closed.
    int run();

    /// Brings the tool bar and the status bar up to date and deletes closed windows. Called whenever the event loop is
    /// about to wait.
    void idleAction();

    [[nodiscard]] zelsimDecoratedMDIFrame& frame() const { return *mainFrame; }
    [[nodiscard]] COMComponentClient& comClient() { return componentClient; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void addCommands();
    void openFirstWindows();
    void runningChanged();
    bool keyPressed(const QWidget& receiver, const QKeyEvent& key);
    bool canClose();

    QtFrontend qtFrontend;
    Machine machine;
    COMComponentClient componentClient;
    std::unique_ptr<zelsimDecoratedMDIFrame> mainFrame;
    QEventLoop* eventLoop = nullptr;
    Watcher<Bit> runningWatcher{&runningFlag, [this] { runningChanged(); }};
    /// A run never idles, and the enablers still depend on what the user does.
    FrameThrottle toolBarUpdate{[this] { mainFrame->updateToolBar(); }};
};

} // namespace zelsim
