// The main window: menu bar, tool bar, MDI area and status bar. It only shows commands and sends them; what they do is
// in the tables of the windows and the application.
#pragma once

#include "gui/commands.h"
#include "zelsim/menus.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

class QLabel;
class QMdiArea;

namespace zelsim {

class zelsimDecoratedMDIFrame : public QMainWindow {
public:
    explicit zelsimDecoratedMDIFrame(std::function<bool()> canClose);

    [[nodiscard]] QMdiArea& mdiClient() const { return *mdiArea; }

    /// Adds to the View menu. The text is copied.
    void appendToViewMenu(const MenuItem& item);

    /// Asks the enablers of the tool bar's buttons. A menu asks its own when it opens.
    void updateToolBar();
    void updateStatusBar();
    /// Starts or stops the busy cursor of a run.
    void animateCursor(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* makeAction(const MenuItem& item, QWidget* parent);
    void addItem(QWidget& menu, const MenuItem& item);
    void fillControlBar();
    void listWindows(QMenu& menu);
    void nextCursor();

    std::function<bool()> canClose;
    QStyle* menuStyle; // A child of the frame: a menu does not own its style.
    QMdiArea* mdiArea;
    QToolBar* controlBar;
    QLabel* statusGadget;
    QLabel* timeGadget;
    QTimer cursorTimer;
    QList<QCursor> busyCursors;
    int cursorFrame = 0;
};

} // namespace zelsim
