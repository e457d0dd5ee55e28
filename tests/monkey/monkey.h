// A user who picks commands, presses keys, clicks and pushes windows about at random. Each action comes from a timer of
// its own, so the next one also arrives inside the run, the dialog or the popup menu that this one starts.
#pragma once

#include "zelsim/menus.h"
#include "zelsim/zelsim_app.h"

#include <random>

namespace zelsim {

class Monkey {
public:
    Monkey(zelsimApp& app, unsigned seed, int actions);

    [[nodiscard]] bool finished() const { return done == planned; }
    [[nodiscard]] std::string summary() const;

private:
    void collectCommands(std::span<const MenuItem> items);
    void schedule();
    void act();
    void leave();
    void useDialog(QWidget& dialog);
    void useMainWindow();
    void handleWindow(zelsimMDIChild& window);
    void pressKey(QWidget* target);
    void typeLine(QWidget* target);
    void click(QWidget& window);

    bool chance(unsigned percent) { return random() % 100 < percent; }
    const auto& any(const auto& choices) { return choices[random() % std::size(choices)]; }

    zelsimApp& app;
    std::mt19937 random;
    std::vector<Cmd> commands;
    int planned;
    int done = 0;
    int duringRuns = 0;
    int inDialogs = 0;
};

} // namespace zelsim
