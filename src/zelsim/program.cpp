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
        messageBox("Memory failure", failure.what(), BoxIcon::Exclamation, Modality::System);
    } catch (const std::exception& failure) {
        messageBox("Program failure", failure.what(), BoxIcon::Exclamation, Modality::System);
    } catch (...) {
        messageBox("Unknown failure", "I am completly confused!", BoxIcon::Exclamation, Modality::System);
    }
    return -1;
}

/// Answers the exit code of a second copy.
int offerTheRunningCopy() {
    if (questionBox("ZEL 68HC11 simulator melding",
                    "Er draait al een versie van de ZEL 68HC11 simulator, wilt u die op de voorgrond?",
                    Modality::System))
        RunningCopy::send(simulatorClass, Request::ShowMaximized);
    return 1;
}

} // namespace

int runSimulator(const std::vector<std::string>& arguments) {
    QApplication::setApplicationName(simulatorClass); // becomes the class of the windows
    QApplication::setWindowIcon(loadIcon(Icon::Application));

    if (RunningCopy::exists(simulatorClass))
        return offerTheRunningCopy();
    if (arguments != std::vector<std::string>{startToken}) {
        messageBox(applicationName, "This program can not run on its own.\nStart this program with zelsim11",
                   BoxIcon::Exclamation, Modality::System);
        return 1;
    }
    // Taken only by a copy that is going to run, so that one that refuses blocks nobody. Between the look and the lock
    // another copy may have started.
    RunningCopy copy(simulatorClass);
    if (!copy.isFirst())
        return offerTheRunningCopy();
    RunningCopy::send(introClass, Request::Close);
    return runApplication(copy);
}

} // namespace zelsim
