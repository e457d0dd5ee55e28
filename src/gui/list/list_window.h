// The base of every state window: a list of lines in the application's text font, with selection, scrolling and
// editing in place. A subclass supplies the lines, a popup menu and, if it grows as it scrolls, further lines.
//
// Lines are added before the window is opened or after. Only the shown rows cost anything: a change to a line or to
// the list is just noted, and `refresh` brings the screen up to date at most once a frame.
#pragma once

#include "core/values.h"
#include "core/watcher.h"
#include "gui/frame_throttle.h"
#include "gui/list/list_selection.h"
#include "gui/mdi_child.h"
#include "gui/popup_menu.h"

#include <QTimer>

#include <list>

namespace zelsim {

class ListView;

class AListWindow : public zelsimMDIChild {
public:
    struct Options {
        /// The most rows that the window opens with; 0 is one for every line.
        int rows = 0;
        /// Room to open with for lines and values that are still to come.
        int leastRows = 1;
        int leastColumns = 0;
        int leastValueColumns = 0;
        bool editable = false;
        bool multiSelect = false;
        /// The window asks createNextLine for lines as it scrolls.
        bool growing = false;
    };

    using Lines = std::vector<std::unique_ptr<AListLine>>;

    template <class Line>
    Line& append(std::unique_ptr<Line> line) {
        return static_cast<Line&>(insert(numberOfLines(), std::move(line)));
    }
    AListLine& insert(int index, std::unique_ptr<AListLine> line);
    /// Deletes the line. The window closes with its last one.
    void remove(AListLine& line);
    /// Starts afresh at the top, with at least one line; `createNextLine` fills the remaining rows.
    void replaceAllLines(Lines newLines);
    void replaceAllLines(std::unique_ptr<AListLine> line);
    static void sortByName(Lines& unsorted);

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
    [[nodiscard]] bool isInFullView(const AListLine& line) const;
    [[nodiscard]] int topIndex() const { return top; }
    [[nodiscard]] int fullLines() const { return fullRows; }

    /// Has every shown row drawn anew in the next frame. Cheap enough to call for every instruction.
    void invalidate();
    /// Does the work of the next frame now.
    void refresh();

    /// The menu of the right button and F10; one without items is not shown.
    [[nodiscard]] virtual PopupMenu popupMenu() const { return {}; }

    [[nodiscard]] ListView& view() const { return *listView; }
    [[nodiscard]] QSize sizeHint() const override;
    /// It opens with a row for every line, and no more lines come as it scrolls: a window of registers or pins.
    [[nodiscard]] bool opensWithEveryLine() const;
    /// Only one that shows some of its lines at a time anyway; in the others every line is to be in view.
    [[nodiscard]] bool mayOpenSmaller() const override { return !opensWithEveryLine(); }

protected:
    AListWindow(const std::string& title, Icon icon, const Options& options);

    /// Calls the function on every notification of the signal, until the window closes.
    void follow(Bit& signal, std::function<void()> reaction);
    /// The same, when a run starts.
    void followRunStart(std::function<void()> reaction);

    /// One more line for the end of the list. After the first null the window asks no more until replaceAllLines.
    virtual std::unique_ptr<AListLine> createNextLine() { return nullptr; }
    /// The window was iconized, or has closed: nothing need be followed for the screen's sake.
    virtual void suspend() {}
    /// The window was restored.
    virtual void resume() {}
    [[nodiscard]] bool isSuspended() const { return suspended; }
    /// Opens every frame: the place for work that was put off with `invalidate`, such as following a pointer.
    virtual void catchUp() {}

    /// Gets the characters too.
    virtual void keyDown(const QKeyEvent& key);
    virtual void insertPressed() {}
    /// Called only while a line is selected.
    virtual void deletePressed() {}
    /// The line is the one under the mouse, or else the nearest.
    virtual void doubleClick(AListLine& line, bool onLine);

    /// Unlike insert and remove, these leave the user's edit of another line open.
    AListLine& insertQuietly(int index, std::unique_ptr<AListLine> line);
    void removeQuietly(AListLine& line);

    [[nodiscard]] bool isEditing() const { return edited != nullptr; }

    void resizeEvent(QResizeEvent* event) override;
    void closed() override;
    void activationChanged(bool active) override;
    void iconizedChanged(bool iconized) override;

private:
    friend class AListLine;
    friend class ListView;

    enum class Caret { SelectAll, AtStart, AtEnd };

    // The shown rows.
    void requestFrame() { frame.request(); }
    void renamed(AListLine& line);
    void interrupt();
    void setRows(int full, int visible);
    void showRows();
    void growTo(int count);
    void hideLine(AListLine& line) const;
    void setSuspended(bool on);
    void scrollTo(int index);
    /// Scrolls no further than it takes to have the line in full view.
    void reveal(int index);
    [[nodiscard]] int pageStep() const { return std::max(fullRows - 1, 1); }
    [[nodiscard]] int lastTop() const;
    [[nodiscard]] int scrollLimit() const;
    /// The last line that is in full view.
    [[nodiscard]] AListLine& bottomLine() const;

    // Keys, mouse and editing: list_window_input.cpp.
    [[nodiscard]] bool takesInput() const { return !suspended && numberOfLines() > 0; }
    void navigate(const QKeyEvent& key);
    void moveVertically(int key, bool extend);
    void moveCurrent(AListLine& line, bool extend);
    void moveCurrentBy(int step, bool extend);
    void toggleInAddMode();
    void userScroll(int index);
    [[nodiscard]] AListLine& lineInRow(int row) const;
    void leftButtonDown(int row, Qt::KeyboardModifiers modifiers);
    void dragTo(int row);
    void doubleClickRow(int row);
    void rightButtonDown(int row, const QPoint& globalPosition);
    [[nodiscard]] bool canEdit() const { return options.editable && current() && current()->isEditable(); }
    bool startEdit(Caret caret);
    /// Answers whether an edit was open.
    bool endEdit(bool accept);
    /// For the midst of a change of size or state, which a run that the edit starts would hold up halfway.
    void acceptEditLater();

    const Options options;
    LineList lines;
    ListSelection selection;
    std::vector<AListLine*> shown;
    AListLine* edited = nullptr;
    ListView* listView;
    std::list<Watcher<Bit>> watchers;
    FrameThrottle frame{[this] { refresh(); }};
    QTimer acceptTimer;
    int top = 0;
    int fullRows = 0;
    /// With a last row that is partly hidden.
    int visibleRows = 0;
    bool mayGrow;
    bool allDirty = true;
    bool suspended = false;
};

} // namespace zelsim
