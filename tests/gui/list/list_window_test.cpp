/*
 * Tests the list window with lines of its own making: which lines observe their data, what gets
 * painted, how keys and mouse move the selection, and what becomes of an edit. The test window
 * reduces its selection and its observed lines to short strings of line names, so that a whole
 * state is compared at once. Where settle() stands between a change and its check matters, because
 * the window catches up there.
 */
#include "support/list_fixture.h"

#include <QApplication>
#include <QScrollBar>

namespace zelsim {
namespace {

using namespace Qt;
using testing::ElementsAre;

class TestLine final : public AListLine {
public:
    using AListLine::AListLine;

    std::string valueText() const override { return text; }
    QColor backgroundColour() const override { return background; }
    QColor textColour() const override {
        // The colour is asked for when a row is painted, so the number of calls stands for the
        // number of paintings.
        ++paintings;
        return black;
    }
    void setValue(const std::string& typed) override {
        // The callback runs before the text is stored. If it removes this line, the store still
        // uses the line and the typed string, so both must outlive the removal.
        if (onEdit)
            onEdit();
        text = typed;
    }

    std::string text = "old";
    QColor background = colours::window();
    std::function<void()> onEdit;
    Byte source;
    mutable int paintings = 0;

private:
    // Detaching here and attaching in listen() makes source.isObserved() tell whether this line is
    // waiting for changes.
    void becameHidden() override { view.observe(nullptr); }
    void listen() override { view.observe(&source); }

    LineView<Byte> view{this};
};

/// Its lines are named a, b, c and so on.
class TestWindow final : public AListWindow {
public:
    TestWindow(int count, const Options& options, int limit)
        : AListWindow("Test", Icon::Labels, options), limit(limit) {
        // The start count is not bound by limit, which only restricts createNextLine(). A name
        // comes from the present number of lines, so the third line is 'a' + 2 = 'c'.
        while (numberOfLines() < count)
            append(makeLine());
    }

    TestLine& at(int index) const { return static_cast<TestLine&>(*line(index)); }

    /// The names of the selected lines, and after a colon that of the current one.
    std::string state() const {
        std::string text;
        for (const AListLine* selected : selectedLines())
            text += selected->name();
        return text + ':' + (current() ? current()->name() : "");
    }

    std::string observedLines() const {
        std::string text;
        for (int index = 0; index < numberOfLines(); ++index)
            if (at(index).source.isObserved())
                text += at(index).name();
        return text;
    }

private:
    std::unique_ptr<AListLine> makeLine() const {
        return std::make_unique<TestLine>(std::string(1, static_cast<char>('a' + numberOfLines())));
    }
    std::unique_ptr<AListLine> createNextLine() override { return numberOfLines() < limit ? makeLine() : nullptr; }

    int limit;
};

class ListWindowTest : public ListFixture {
protected:
    TestWindow& open(int count, AListWindow::Options options = {.rows = 4, .editable = true, .multiSelect = true},
                     int limit = 0) {
        TestWindow& list = app->open(std::make_unique<TestWindow>(count, options, limit));
        settle();
        return list;
    }
};

TEST_F(ListWindowTest, OnlyShownLinesObserveAndOnlyUntilTheyAreDirty) {
    TestWindow& list = open(10);
    EXPECT_EQ(list.fullLines(), 4);
    EXPECT_EQ(list.observedLines(), "abcd");

    // The change makes b dirty and ends its observation at once; b listens again only after
    // settle() has brought its row up to date.
    list.at(1).source.set(1);
    EXPECT_EQ(list.observedLines(), "acd");
    settle();
    EXPECT_EQ(list.observedLines(), "abcd");

    // A partly shown row counts as shown when more than a fifth of its height is in view, so e
    // joins at one pixel more.
    const int fifth = list.view().rowRect(0).height() / 5;
    showRows(4, fifth);
    EXPECT_EQ(list.observedLines(), "abcd");
    showRows(4, fifth + 1);
    EXPECT_EQ(list.observedLines(), "abcde");

    list.makeVisible(list.at(4));
    settle();
    EXPECT_EQ(list.observedLines(), "efghi");

    list.showMinimized();
    settle();
    EXPECT_EQ(list.observedLines(), "");
    list.showNormal();
    settle();
    EXPECT_EQ(list.observedLines(), "efghi");

    list.discard();
    EXPECT_EQ(list.observedLines(), "");
}

TEST_F(ListWindowTest, ManyChangesPaintTheirOneRowOnce) {
    TestWindow& list = open(3);
    list.at(0).paintings = list.at(1).paintings = 0;
    for (int value = 0; value < 100; ++value)
        list.at(1).source.set(value);
    settle();
    EXPECT_EQ(list.at(0).paintings, 0);
    EXPECT_EQ(list.at(1).paintings, 1);
}

// Without a current line, Up begins at the last full row, d. Shift extends the range from its
// anchor e and shrinks it again, while Control with Down scrolls and leaves the selection alone.
// Page Down first goes to the last row in view, h. A page is one line less than the four rows, so
// the second Page Up takes the top from 6 to 3.
TEST_F(ListWindowTest, KeysMoveSelectAndScroll) {
    struct Step {
        Key key;
        KeyboardModifiers modifiers;
        const char* state;
        int top;
    };
    // Each step starts from the state that the one before it left. Moving beyond either end
    // changes nothing, not even a wider selection. Control with End moves only the current line,
    // and Space then switches that line on or off. After Shift with F8, a plain Up moves to g and
    // leaves h selected.
    const Step steps[] = {
        {Key_Up, {}, "d:d", 0},
        {Key_Down, {}, "e:e", 1},
        {Key_Down, ShiftModifier, "ef:f", 2},
        {Key_Down, ShiftModifier, "efg:g", 3},
        {Key_Up, ShiftModifier, "ef:f", 3},
        {Key_Down, ControlModifier, "ef:f", 4},
        {Key_PageDown, {}, "h:h", 4},
        {Key_PageDown, ShiftModifier, "hij:j", 6},
        {Key_Down, {}, "hij:j", 6},
        {Key_PageUp, {}, "g:g", 6},
        {Key_PageUp, {}, "d:d", 3},
        {Key_Home, ControlModifier | ShiftModifier, "abcd:a", 0},
        {Key_Up, {}, "abcd:a", 0},
        {Key_Space, {}, "bcd:a", 0},
        {Key_End, ControlModifier, "bcd:j", 6},
        {Key_Space, {}, "bcdj:j", 6},
        {Key_Up, ShiftModifier, "bcdij:i", 6},
        {Key_Up, {}, "h:h", 6},
        {Key_F8, ShiftModifier, "h:h", 6},
        {Key_Up, {}, "h:g", 6},
    };
    TestWindow& list = open(10);
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        key(step.key, step.modifiers);
        ASSERT_EQ(list.state(), step.state);
        ASSERT_EQ(list.topIndex(), step.top);
        ASSERT_EQ(list.view().verticalScrollBar()->value(), step.top);
    }
}

TEST_F(ListWindowTest, MouseSelects) {
    struct Step {
        int row;
        KeyboardModifiers modifiers;
        const char* state;
    };
    // Shift selects from the current line to the clicked one: from d to c gives cd, and b drops
    // out. Control switches a line on or off, and when the current line goes off, a neighbour in
    // the selection becomes current: c after a, d after e. Row 7 lies below the five lines and
    // stands for the last one.
    const Step steps[] = {
        {1, {}, "b:b"},
        {3, ShiftModifier, "bcd:d"},
        {2, ShiftModifier, "cd:c"},
        {0, ControlModifier, "acd:a"},
        {0, ControlModifier, "cd:c"},
        {4, ControlModifier, "cde:e"},
        {4, ControlModifier, "cd:d"},
        {2, ControlModifier, "d:d"},
        {3, ControlModifier, ":"},
        {7, {}, "e:e"},
    };
    TestWindow& list = open(5);
    showRows(9);
    for (const Step& step : steps) {
        click(step.row, step.modifiers);
        ASSERT_EQ(list.state(), step.state) << "step " << &step - steps;
    }

    QWidget* area = list.view().viewport();
    QTest::mousePress(area, LeftButton, {}, centreOf(3));
    // The event is built by hand to report the left button as held, which makes the movement a
    // drag.
    QMouseEvent drag(QEvent::MouseMove, centreOf(1), area->mapToGlobal(centreOf(1)), NoButton, LeftButton, {});
    QApplication::sendEvent(area, &drag);
    QTest::mouseRelease(area, LeftButton, {}, centreOf(1));
    EXPECT_EQ(list.state(), "bcd:d");
    // A right click on a selected line keeps the whole selection; on another line it selects that
    // one alone.
    click(2, {}, RightButton);
    EXPECT_EQ(list.state(), "bcd:d");
    click(0, {}, RightButton);
    EXPECT_EQ(list.state(), "a:a");
}

TEST_F(ListWindowTest, APlainWindowSelectsOneLineAndEditsNone) {
    TestWindow& list = open(5, {});
    click(0);
    click(2, ControlModifier);
    click(3, ShiftModifier);
    key(Key_Up, ShiftModifier);
    key(Key_Space);
    EXPECT_EQ(list.state(), "c:c");
    type("x\n");
    EXPECT_FALSE(isEditing(list));
    EXPECT_EQ(list.at(2).text, "old");
}

TEST_F(ListWindowTest, EachKeyStartsItsEditWithTheCaretInItsPlace) {
    // Return selects the old text, so x replaces it, and a letter replaces it too. Tab, Home and
    // Right put the caret before the text. End, Backspace and Left put it behind, and Backspace
    // deletes nothing.
    const std::pair<Key, const char*> cases[] = {
        {Key_Return, "x"}, {Key_Tab, "xold"},       {Key_Home, "xold"}, {Key_Right, "xold"},
        {Key_End, "oldx"}, {Key_Backspace, "oldx"}, {Key_Left, "oldx"}, {Key_A, "ax"},
    };
    TestWindow& list = open(3);
    click(1);
    for (const auto& [first, result] : cases) {
        list.at(1).text = "old";
        key(first);
        type("x\n");
        EXPECT_EQ(list.at(1).text, result) << first;
        EXPECT_FALSE(isEditing(list));
    }
}

TEST_F(ListWindowTest, WhatEndsAnEditDecidesWhetherItCounts) {
    TestWindow& list = open(10);
    const auto press = [this](Key code) { return [=, this] { key(code); }; };
    // Escape, an insertion, scrolling by the program and another window drop the typed text; the
    // other cases store it.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"escape", press(Key_Escape), "old"},
        {"tab", press(Key_Tab), "x"},
        {"down", press(Key_Down), "x"},
        {"click", [&] { click(3); }, "x"},
        {"insertion", [&] { list.append(std::make_unique<TestLine>("z")); }, "old"},
        {"resizing", [&] { showRows(5); }, "x"},
        {"scrolling", [&] { list.view().verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd); }, "x"},
        {"scrolled away by the program", [&] { list.makeVisible(list.at(9)); }, "old"},
        {"another window", [&] { app->windows().front()->bringToTop(); }, "old"},
    };
    for (const auto& [name, end, result] : cases) {
        list.at(1).text = "old";
        // An earlier case may have scrolled the list, and row 1 must be line b again for the
        // click.
        list.makeVisible(list.at(0));
        click(1);
        type("x");
        key(Key_PageDown);
        key(Key_F5);
        ASSERT_TRUE(isEditing(list)) << name;
        end();
        settle();
        EXPECT_EQ(list.at(1).text, result) << name;
        EXPECT_FALSE(isEditing(list)) << name;
    }
}

TEST_F(ListWindowTest, ALineMayRemoveItselfAndItsWindowFromItsOwnEdit) {
    TestWindow& list = open(1);
    // Down stores the text, which calls this, and removing the only line closes the window as
    // well. The list must not be used after that, so the last check searches by type.
    list.at(0).onEdit = [&] { list.remove(list.at(0)); };
    click(0);
    type("a text that is too long to be stored inside a string object");
    key(Key_Down);
    EXPECT_EQ(app->findWindow<TestWindow>(), nullptr);
}

TEST_F(ListWindowTest, GrowsAsItScrollsUntilTheSupplyEnds) {
    TestWindow& list = open(1, {.growing = true}, 12);
    showRows(4);
    QScrollBar& bar = *list.view().verticalScrollBar();
    EXPECT_EQ(list.numberOfLines(), 4);
    bar.triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(list.numberOfLines(), 5);
    // The page is three lines, so the top goes from 1 to 4 and h becomes the last full row. Up
    // without a current line selects h, and Down goes on to i, which is supplied for it.
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(list.topIndex(), 4);
    key(Key_Up);
    key(Key_Down);
    EXPECT_EQ(list.state(), "i:i");
    key(Key_PageDown);
    key(Key_PageDown);
    EXPECT_EQ(list.state(), "l:l");
    EXPECT_EQ(bar.maximum(), 8);

    // Names come from the number of lines, so the supply goes on at b and fills the four rows. The
    // selection goes with the old lines.
    list.replaceAllLines(std::make_unique<TestLine>("a"));
    EXPECT_THAT(namesOf(list), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(list.state(), ":");
}

TEST_F(ListWindowTest, ChangesAboveTheShownRowsLeaveThemInPlace) {
    TestWindow& list = open(12);
    list.makeVisible(list.at(5));
    click(0);
    click(2, ControlModifier);
    // Removing b moves the top from 5 to 4 and inserting y takes it back to 5, so f stays the
    // first row. The z lands below the rows in view. Removing h, the current line, lets i and j
    // move up and makes f current, the one still selected.
    list.remove(list.at(1));
    EXPECT_EQ(list.topIndex(), 4);
    list.insert(0, std::make_unique<TestLine>("y"));
    list.insert(11, std::make_unique<TestLine>("z"));
    list.remove(*list.current());
    settle();
    EXPECT_EQ(list.observedLines(), "fgij");
    EXPECT_EQ(list.state(), "f:f");
    for (int index = 0; index < list.numberOfLines(); ++index)
        EXPECT_EQ(list.indexOf(list.at(index)), index);
}

TEST_F(ListWindowTest, ColumnsFollowTheLongestTexts) {
    TestWindow& list = open(6);
    const QScrollBar& bar = *list.view().horizontalScrollBar();
    AListLine& wide = list.append(std::make_unique<TestLine>(std::string(100, 'n')));
    settle();
    const int range = bar.maximum();
    ASSERT_GT(range, 0);

    // The tab takes the text to column 8 and x makes it 9 characters, 6 more than before. No line
    // is current, so Right scrolls by one character instead of opening an edit.
    list.at(0).text = "old\tx";
    list.at(0).changed();
    key(Key_Right);
    EXPECT_EQ(bar.maximum(), range + 6);
    EXPECT_EQ(bar.value(), 1);

    click(0);
    key(Key_Return);
    EXPECT_TRUE(list.view().viewport()->rect().contains(list.view().edit().geometry()));

    list.remove(wide);
    settle();
    EXPECT_EQ(bar.maximum(), 0);
}

TEST_F(ListWindowTest, SelectionShowsOnlyInTheActiveWindow) {
    TestWindow& list = open(3);
    list.at(0).background = colours::breakpoint;
    click(0);
    click(1, ShiftModifier);
    EXPECT_NE(paintedColour(list, 0), colours::breakpoint);
    EXPECT_EQ(paintedColour(list, 1), list.palette().color(QPalette::Highlight));
    app->windows().front()->bringToTop();
    EXPECT_EQ(paintedColour(list, 0), colours::breakpoint);
}

TEST_F(ListWindowTest, TextStaysReadableUnderADarkPalette) {
    const QPalette usual = QApplication::palette();
    // The palette belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    EXPECT_EQ(colours::textOn(colours::window()), white);
    for (const QColor& mark : {colours::breakpoint, colours::hit, colours::pointer})
        EXPECT_EQ(colours::textOn(mark), black);
    QApplication::setPalette(usual);
}

TEST_F(ListWindowTest, FollowsTheTextFont) {
    TestWindow& list = open(10);
    // Letters one and a half times as high as the old rows leave room for at most 4 / 1.5 = 2.67
    // rows, of which two are full.
    app->textFont.setPixelSize(3 * list.view().rowRect(0).height() / 2);
    app->fontChanged.set(true);
    EXPECT_EQ(list.fullLines(), 2);
}

} // namespace
} // namespace zelsim
