#include "zelsim/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Taken first: Qt removes the arguments that it knows.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const QApplication application(argc, argv);
    return zelsim::runSimulator(arguments);
}
