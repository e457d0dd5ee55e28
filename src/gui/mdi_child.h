// The base of every window in the MDI area. Make one with std::make_unique, fill it, and hand it to theApp->open.
//
// Closing takes a window off the screen and out of theApp->windows() at once, but the object lives on until no handler
// is on the stack. So its own code, or a run that it started, may carry on after it has closed.
#pragma once

#include "gui/commands.h"
#include "gui/icons.h"

#include <QMdiSubWindow>

#include <string>

namespace zelsim {

class zelsimMDIChild : public QMdiSubWindow {
public:
    /// The window owns its client, which gets the focus whenever the window is activated. setWidget may give it later.
    zelsimMDIChild(const std::string& title, Icon icon, QWidget* client = nullptr);

    /// Asked when the user closes the window or the program. Refuses, with a message, while the simulator runs.
    [[nodiscard]] virtual bool canClose();
    /// Closes without asking, also during a run and inside a notification.
    void discard();
    [[nodiscard]] bool isOpen() const { return state == State::Open; }
    [[nodiscard]] bool isActive() const { return wasActive; }

    [[nodiscard]] bool scrolls() const;
    /// A new window may open smaller than it asks: lower, to fit a gap among the others or the area itself, and
    /// narrower where that hides nothing. One whose every part must show keeps its size, as a lab panel does, and the
    /// area scrolls to it.
    [[nodiscard]] virtual bool mayOpenSmaller() const { return scrolls(); }
    /// Arranging the windows makes none smaller. One that does not scroll, such as a lab panel, would lose its edges.
    [[nodiscard]] QSize leastSize() const { return scrolls() ? minimumSizeHint() : sizeHint(); }
    /// New windows avoid this one at almost any price. A lab panel is of use only when all of it shows.
    [[nodiscard]] virtual bool mustStayClear() const { return !scrolls(); }

    /// Makes this the active window; an iconized one stays so.
    void bringToTop();
    /// The same, but an iconized one is restored.
    void restoreToTop();

    CommandTable commands;

protected:
    /// The window has just appeared.
    virtual void opened() {}
    /// The window has just left the screen: let go of every model.
    virtual void closed() {}
    virtual void activationChanged(bool /*active*/) {}
    virtual void iconizedChanged(bool /*iconized*/) {}

    void closeEvent(QCloseEvent* event) override;

private:
    friend class Application;

    enum class State { New, Open, Closed };

    void stateChanged(Qt::WindowStates now);

    State state = State::New;
    bool wasActive = false;
    bool wasIconized = false;
};

} // namespace zelsim
