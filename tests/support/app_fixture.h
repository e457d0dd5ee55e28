// The real application, started anew for every test, with a DialogScript in the user's place. Link zelsim_app_fixture.
#pragma once

#include "support/dialog_script.h"
#include "zelsim/zelsim_app.h"

#include <QTest>

#include <gmock/gmock.h>

#include <optional>

namespace zelsim {

class AppFixture : public testing::Test {
protected:
    AppFixture() { restart(); }
    ~AppFixture() override { quit(); }

    /// Starts the program again, with the settings file as it is now.
    void restart();
    void quit();

    /// Lets the application come to rest: waiting events, the next frame's painting, the idle action.
    void settle();
    /// Chooses the menu command, which must be enabled, and settles.
    void send(Cmd command);
    /// Press a key, or type a text, in the widget that has the focus, and settle.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {});
    void type(const std::string& text);
    /// Executes a line of the command language, and settles.
    void command(const std::string& line);

    /// Has the action called between two instructions of the next run; the run then stops.
    void duringNextRun(std::function<void()> action) { recorder->runAction = std::move(action); }
    /// The same in a run of its own, of an endless loop that it puts at the PC.
    void duringARun(std::function<void()> action);

    /// The open window of this class, or with a client of it. Throws when there is none.
    template <class Window>
    Window& window() {
        if (auto* found = app->findWindow<Window>())
            return *found;
        throw std::runtime_error(std::string("no window ") + typeid(Window).name());
    }
    /// The titles of the open windows, oldest first.
    [[nodiscard]] std::vector<std::string> windowTitles() const;

    DialogScript script;
    std::optional<zelsimApp> app;
    /// Every output line so far; they also go to the command window.
    std::vector<std::string> output;
    /// Every help context that was asked for. The help window itself opens only with `showRealHelp`.
    std::vector<unsigned> helpContexts;
    bool showRealHelp = false;

private:
    struct Recorder final : QtFrontend {
        explicit Recorder(AppFixture& test) : test(test) {}
        void showOutput(const std::string& line) override;
        void showHelp(unsigned context) override;
        void processEvents() override;

        AppFixture& test;
        std::function<void()> runAction;
    };

    [[nodiscard]] QWidget* focus() const;

    std::optional<Recorder> recorder;
};

} // namespace zelsim
