// zelmonkey <seed> <actions>: lets a random user loose on the real application. Most telling in the sanitize preset.
#include "monkey/monkey.h"
#include "support/sandbox.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zelmonkey <seed> <actions>\n";
        return 2;
    }
    const zelsim::Sandbox sandbox;
    std::filesystem::copy(EXAMPLES, ".");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QApplication qt(argc, argv);
    zelsim::zelsimApp app;
    zelsim::Monkey monkey(app, std::stoul(argv[1]), std::stoi(argv[2]));
    app.run();
    std::cout << monkey.summary() << '\n';
    return monkey.succeeded() ? 0 : 1;
}
