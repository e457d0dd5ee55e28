// The base of every state window: a list of lines in the application's text font, with selection, scrolling and
// editing in place. A subclass supplies the lines, a popup menu and, if it grows as it scrolls, further lines.
//
// Lines are added before the window is opened or after. Only the shown rows cost anything: a change to a line or to
// the list is just noted, and `refresh` brings the screen up to date at most once a frame.
#pragma once

#include "core/numbers.h"
#include "core/texts.h"
#include "gui/list/list_selection.h"
#include "gui/mdi_child.h"

#include <functional>

class QAction;
class QMenu;

namespace zelsim {

class ListView;

/// Adds an item to a popup menu. Its action runs when the menu has left the screen.
QAction* addItem(QMenu& menu, Text text, std::function<void()> action);

class AListWindow : public zelsimMDIChild {
public:
    struct Options {
        /// The rows and the characters that the window opens with; 0 is as many as its lines need.
        int lines = 0;
        int width = 0;
        bool editable = false;
        bool multiSelect = false;
    };

    using Lines = std::vector<std::unique_ptr<AListLine>>;

    ~AListWindow() override;

    template <class Line>
    Line& append(std::unique_ptr<Line> line) {
        return static_cast<Line&>(insert(numberOfLines(), std::move(line)));
    }
    AListLine& insert(int index, std::unique_ptr<AListLine> line);
    AListLine& insertSorted(std::unique_ptr<AListLine> line);
    /// Deletes the line. The window closes with its last one.
    void remove(AListLine& line);
    /// Starts afresh at the top, with at least one line; `createNextLine` fills the remaining rows.
    void replaceAllLines(Lines newLines);
    void replaceAllLines(std::unique_ptr<AListLine> line);

    [[nodiscard]] int numberOfLines() const { return lines.size(); }
    /// Null for an index outside the list.
    [[nodiscard]] AListLine* line(int index) const { return lines.at(index); }
    [[nodiscard]] AListLine* lastLine() const { return line(numberOfLines() - 1); }
    [[nodiscard]] int indexOf(const AListLine& line) const { return lines.indexOf(line); }

    [[nodiscard]] AListLine* current() const { return selection.current(); }
    [[nodiscard]] AListLine* firstSelected() const;
    /// For a window whose lines are all of one class.
    template <class Line = AListLine>
    [[nodiscard]] std::vector<Line*> selectedLines() const {
        std::vector<Line*> result;
        for (AListLine* selected : selection.selectedLines())
            result.push_back(static_cast<Line*>(selected));
        return result;
    }
    /// Makes the line the current and only selected one.
    void setCurrent(AListLine& line);
    /// Unless the line is in full view, scrolls it to the top, or as near to the top as the list allows.
    void makeVisible(const AListLine& line);
    [[nodiscard]] int topIndex() const { return top; }
    [[nodiscard]] int fullLines() const { return fullRows; }

    /// Has every shown row drawn anew in the next frame. Cheap enough to call for every instruction.
    void invalidate();
    /// Does the work of the next frame now.
    void refresh();

    /// Fills the menu that the right button and F10 bring up; an empty one is not shown.
    virtual void popupMenu(QMenu& /*menu*/) {}

protected:
    AListWindow(const std::string& title, const Options& options);

    /// One more line for the end of the list. After the first null the window asks no more until replaceAllLines.
    virtual std::unique_ptr<AListLine> createNextLine() { return nullptr; }
    /// The window was iconized, or restored.
    virtual void suspend() {}
    virtual void resume() {}
    /// Opens every frame: the place for work that was put off with `invalidate`, such as following a pointer.
    virtual void catchUp() {}

    virtual void keyDown(const QKeyEvent& key);
    /// The line is the one under the mouse, or the nearest.
    virtual void doubleClick(AListLine& line, bool onLine);
    [[nodiscard]] bool isSuspended() const { return suspended; }

private:
    LineList lines;
    ListSelection selection;
    int top = 0;
    int fullRows = 0;
    bool suspended = false;
};

} // namespace zelsim
