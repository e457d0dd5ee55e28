/*
 * Lets one copy run at a time: it looks for a running simulator, then for another launcher, and
 * only then opens the intro window and enters the event loop.
 */
#include "launcher/launcher.h"

#include "gui/icons.h"
#include "gui/message_box.h"
#include "gui/running_copy.h"
#include "gui/version.h"
#include "launcher/intro_window.h"

#include <QApplication>
#include <QDir>

namespace zelsim {

int launcherMain() {
    QApplication::setApplicationName(introClass); // becomes the class of the window
    QApplication::setWindowIcon(loadIcon(Icon::Application));

    // Whatever the user answers, this launcher ends here; a yes only brings the running simulator
    // forward first.
    if (RunningCopy::exists(simulatorClass)) {
        if (questionBox(applicationName,
                        "There is already an instance of this program running, do you want to "
                        "activate this running instance?",
                        Modality::System))
            RunningCopy::send(simulatorClass, Request::ShowNormal);
        return 1;
    }
    RunningCopy copy(introClass);
    if (!copy.isFirst()) {
        messageBox(applicationName, "There is already an instance of this program running.", BoxIcon::Exclamation,
                   Modality::System);
        return 1;
    }
    // The simulator is expected beside the launcher's own executable, so the working directory
    // does not matter.
    IntroWindow window(QDir(QApplication::applicationDirPath()).filesystemPath() / simulatorFileName);
    copy.serve(window);
    window.show();
    return QApplication::exec();
}

} // namespace zelsim
