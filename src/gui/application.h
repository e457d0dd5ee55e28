// What windows know of the application: the text font, the MDI area with the windows that are open, and the commands.
// Help and output go through frontend(), message boxes through gui/message_box.h.
//
// Handlers run nested in each other (a run, a dialog and a popup menu all let events through), so a window that has
// closed may still have code on the stack. It is deleted only when control is back in the outermost event loop.
#pragma once

#include "core/values.h"
#include "gui/commands.h"
#include "gui/mdi_child.h"
#include "gui/version.h"

#include <QFont>

#include <memory>
#include <vector>

class QMdiArea;

namespace zelsim {

class OwnPrinter;

class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Shows a new window in a free place of the MDI area and makes it the active one. Unless it was given a size, it
    /// gets the size that its client asks for, within the area where it may open smaller; one that was given a place
    /// keeps it, as far as the whole window then stays in the area.
    template <class Window>
    Window& open(std::unique_ptr<Window> window) {
        Window& opened = *window;
        adopt(std::move(window));
        return opened;
    }

    /// The open windows, oldest first.
    [[nodiscard]] const std::vector<zelsimMDIChild*>& windows() const { return openWindows; }
    /// The window that gets the commands, also while a dialog has the focus. May be null.
    [[nodiscard]] zelsimMDIChild* activeWindow() const;

    /// The oldest open window, or client widget of one, of the given class; else null.
    template <class Window>
    [[nodiscard]] Window* findWindow() const {
        for (zelsimMDIChild* window : openWindows)
            for (QWidget* candidate : {static_cast<QWidget*>(window), window->widget()})
                if (auto* found = dynamic_cast<Window*>(candidate))
                    return found;
        return nullptr;
    }

    /// As a menu item does: the window's table is asked first, then `commands`. The default is the active window.
    [[nodiscard]] bool isEnabled(Cmd command, const zelsimMDIChild* window = nullptr) const;
    /// Executes the command when it is enabled, and answers whether it was.
    bool send(Cmd command, const zelsimMDIChild* window = nullptr) const;

    /// False, after a message, while the simulator runs.
    [[nodiscard]] static bool canCloseChild();

    /// The parent for dialogs.
    [[nodiscard]] QWidget* mainWindow() const;
    /// Starts the closing sequence, exit dialog first, once the present handler has returned.
    void postClose() const;

    /// Lets waiting events run inside a handler. Use this, never QCoreApplication::processEvents.
    void processEvents();

    /// The application's own commands. `commands.execute` passes over the active window and the enabler.
    CommandTable commands;
    QFont textFont;
    /// Notifies after `textFont` has changed.
    Bit fontChanged;
    QMdiArea* mdiClient = nullptr;
    /// Of the edit windows; null until one of them needs it.
    std::shared_ptr<OwnPrinter> printer;
    /// Set while the windows are asked whether the program may end.
    bool closing = false;

protected:
    Application();
    ~Application();

    /// Deletes the closed windows, unless a handler may be on the stack.
    void deleteClosedWindows();
    void deleteAllWindows();

    /// QThread::loopLevel while no handler runs.
    int outermostLoopLevel = 0;

private:
    friend class zelsimMDIChild;

    void adopt(std::unique_ptr<zelsimMDIChild> window);
    void retire(zelsimMDIChild& window);
    [[nodiscard]] const CommandTable& tableFor(Cmd command, const zelsimMDIChild* window) const;

    std::vector<zelsimMDIChild*> openWindows;
    std::vector<std::unique_ptr<zelsimMDIChild>> closedWindows;
    int eventPumps = 0;
};

/// Null while there is no application object.
inline Application* theApp = nullptr;

} // namespace zelsim
