// A user who picks commands, presses keys, clicks and pushes windows about at random. Each action comes from a timer of
// its own, so the next one also arrives inside the run, the dialog or the popup menu that this one starts.
// Before each action it checks that the windows are still in order, and gives up when they are not.
#pragma once

#include "zelsim/menus.h"
#include "zelsim/zelsim_app.h"

#include <random>

namespace zelsim {

class Monkey {
public:
    Monkey(zelsimApp& app, unsigned seed, int actions);

    [[nodiscard]] bool succeeded() const { return done == planned && fault.empty(); }
    [[nodiscard]] std::string summary() const;

private:
    void collectCommands(std::span<const MenuItem> items);
    void schedule();
    void act();
    [[nodiscard]] std::string findFault() const;
    void leave();
    void useDialog(QWidget& dialog);
    void useMainWindow();
    void useSource(const char* source);
    void handleWindow(zelsimMDIChild& window);
    void pressKey(QWidget* target);
    void typeLine(QWidget* target);
    void click(QWidget& window);

    bool chance(unsigned percent) { return random() % 100 < percent; }
    const auto& any(const auto& choices) { return choices[random() % std::size(choices)]; }

    zelsimApp& app;
    std::mt19937 random;
    std::vector<Cmd> commands;
    std::string fault;
    int planned;
    int done = 0;
    int duringRuns = 0;
    int inDialogs = 0;
};

} // namespace zelsim
