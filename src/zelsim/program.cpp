#include "zelsim/program.h"

#include "gui/message_box.h"
#include "gui/running_copy.h"
#include "zelsim/zelsim_app.h"

#include <QApplication>

namespace zelsim {

namespace {

int runApplication(RunningCopy& copy) {
    try {
        zelsimApp application;
        copy.serve(application.frame());
        return application.run();
    } catch (const std::bad_alloc& failure) {
        messageBox("Memory failure", failure.what());
    } catch (const std::exception& failure) {
        messageBox("Program failure", failure.what());
    } catch (...) {
        messageBox("Unknown failure", "I am completly confused!");
    }
    return -1;
}

} // namespace

int runSimulator(const std::vector<std::string>& arguments) {
    QApplication::setApplicationName(simulatorClass); // becomes the class of the windows
    QApplication::setWindowIcon(loadIcon(Icon::Application));

    RunningCopy copy(simulatorClass);
    if (!copy.isFirst()) {
        if (questionBox("ZEL 68HC11 simulator melding",
                        "Er draait al een versie van de ZEL 68HC11 simulator, wilt u die op de voorgrond?"))
            RunningCopy::send(simulatorClass, Request::ShowMaximized);
        return 1;
    }
    if (arguments != std::vector<std::string>{startToken}) {
        messageBox(applicationName, "This program can not run on its own.\nStart this program with zelsim11");
        return 1;
    }
    RunningCopy::send(introClass, Request::Close);
    return runApplication(copy);
}

} // namespace zelsim
