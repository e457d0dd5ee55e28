/*
 * Runs the linked tests with a Qt application that needs no display.
 */
#include "support/run_tests.h"

#include <QApplication>

int main(int argc, char** argv) {
    const zelsim::Sandbox sandbox;
    // Must come before the QApplication, which chooses its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return zelsim::runTests(sandbox, argc, argv);
}
