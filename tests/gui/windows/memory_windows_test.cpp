/*
 * Opens memory lists, memory dumps and the stack window, and checks which addresses have lines,
 * how these are named and coloured, and what the windows observe. Lines are made only as
 * scrolling, searching or the stack pointer asks for them, so the first and last line tell how far
 * a list has grown. Changes to memory or the pointer reach a window with the next frame, which is
 * why checks often follow a settle(). Labels become part of line names, so tests that compare
 * plain addresses first delete them all with "dal".
 */
#include "cpu/kern.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/windows/stack_window.h"
#include "support/list_fixture.h"

namespace zelsim {
namespace {

using testing::ElementsAre;

class MemoryWindowsTest : public ListFixture {
protected:
    AListWindow& open(Cmd opener, const std::string& address) {
        // The answer has to be waiting before the command is sent, because the dialog opens while
        // the command is handled.
        script.expectInput("Set address", address);
        send(opener);
        return activeList();
    }

    void search(const std::string& address) {
        script.expectInput("Set address", address);
        key(Qt::Key_F2);
    }

    /// The names of the first and the last line.
    std::string range() const { return activeList().line(0)->name() + " to " + activeList().lastLine()->name(); }

    /// The name of the shown line that is green.
    std::string marked() const {
        const AListWindow& list = activeList();
        for (int row = 0; row < list.fullLines(); ++row)
            if (paintedColour(list, row) == colours::pointer)
                return list.line(list.topIndex() + row)->name();
        return "none";
    }

    void setSP(std::uint16_t value) {
        theKern->regSP.set(value);
        settle();
    }

    static int modelCount() {
        int count = 0;
        theUIModelManager->forEach([&](AUIModel&) { ++count; });
        return count;
    }

    static int observedCells() {
        int count = 0;
        // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and never end the
        // loop. The cell is looked up only where there is RAM or ROM.
        for (int address = 0; address <= 0xFFFF; ++address)
            count += theMemory->isRAMOrROM(address) && theMemory->cell(address).isObserved();
        return count;
    }
};

TEST_F(MemoryWindowsTest, ListsStartWithOneLineMoreThanTheyShowAndEndWithMemory) {
    command("dal");
    // Eight lines fit, so a list from $0010 starts with nine, up to $0018. The first scroll uses
    // the spare line and the second makes $0019. A dump starts at a multiple of 16, so 1234 gives
    // $1230, and near $ffff both kinds simply have fewer lines.
    const std::tuple<Cmd, const char*, const char*, const char*> cases[] = {
        {Cmd::MemoryList, "10", "M $0010 to M $0018", "M $0010 to M $0019"},
        {Cmd::MemoryList, "fffc", "M $fffc to M $ffff", "M $fffc to M $ffff"},
        {Cmd::MemoryDump, "1234", "$1230 to $12b0", "$1230 to $12c0"},
        {Cmd::MemoryDump, "ffe0", "$ffe0 to $fff0", "$ffe0 to $fff0"},
    };
    for (const auto& [opener, address, atFirst, scrolled] : cases) {
        open(opener, address);
        EXPECT_EQ(range(), atFirst);
        key(Qt::Key_Down, Qt::ControlModifier);
        key(Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(range(), scrolled);
    }
}

TEST_F(MemoryWindowsTest, SearchSelectsALineThatExistsAndElseRestarts) {
    AListWindow& dump = open(Cmd::MemoryDump, "100");
    // Byte $018f belongs to the line $0180, which exists and is selected. $00ff lies before the
    // first line, so that search builds the list anew from $00f0.
    search("18f");
    EXPECT_EQ(dump.line(0)->name(), "$0100");
    EXPECT_EQ(dump.current()->name(), "$0180");
    EXPECT_TRUE(dump.isInFullView(*dump.current()));
    search("ff");
    EXPECT_EQ(range(), "$00f0 to $0160");

    AListWindow& list = open(Cmd::MemoryList, "20");
    search("23");
    EXPECT_EQ(list.current()->name(), "M $0023");
    search("29");
    EXPECT_EQ(range(), "M $0029 to M $0030");
    script.expectDialog("Set address");
    key(Qt::Key_F2);
    EXPECT_EQ(range(), "M $0029 to M $0030");
}

TEST_F(MemoryWindowsTest, TheDumpShowsBytesAndCharactersAndFollowsEachByte) {
    AListWindow& dump = open(Cmd::MemoryDump, "40");
    std::uint16_t address = 0x40;
    // Takes both edges of the printable range: $20 and $7e appear as themselves, $1f and $7f as
    // dots.
    for (const int byte : {0x00, 0x1F, 0x20, 0x4A, 0x7E, 0x7F, 0x80})
        theMemory->cell(address++).set(byte);
    EXPECT_EQ(dump.line(0)->valueText(), "00 1f 20 4a 7e 7f 80 ff ff ff ff ff ff ff ff ff  .. J~...........");
    // Eight lines of 16 bytes make 128 observed cells. Each of the seven that changed is let go
    // until the next frame.
    EXPECT_EQ(observedCells(), 128 - 7) << "until the next frame";
    settle();
    EXPECT_EQ(observedCells(), 128);
}

TEST_F(MemoryWindowsTest, AListEditsItsBytesAndCarriesTheirLabelsAndBreakpoints) {
    AListWindow& list = open(Cmd::MemoryList, "c100");
    EXPECT_THAT(menuItems(), ElementsAre("&Binary", "&Octal", "&Decimal", "&Hexadecimal", "-", "Set &breakpoint..."));
    click(1);
    type("5a\n");
    EXPECT_EQ(theMemory->cell(0xC101).get(), 0x5A);

    // A name may take 40 characters: 31 letters and ", M $c101" just fit, while with 32 letters
    // the address is cut to "M $...".
    theLabelTable->insert(std::string(31, 'A'), 0xC101);
    theLabelTable->insert(std::string(32, 'B'), 0xC108);
    theUIModelManager->modelOfAddress(0xC101)->addBreakpointAt(1);
    settle();
    EXPECT_EQ(list.line(1)->name(), std::string(31, 'A') + ", M $c101");
    EXPECT_EQ(list.line(8)->name(), std::string(32, 'B') + ", M $...");
    EXPECT_THAT(menuItems(),
                ElementsAre("&Binary", "&Octal", "&Decimal", "&Hexadecimal [x]", "-", "Set &breakpoint...",
                            "&Remove breakpoint", "-", "Set &label...", "&Remove label", "-", "&Search address..."));

    // Reaches the breakpoint's value, so the line takes the hit colour until the next run.
    theMemory->cell(0xC101).set(1);
    list.makeVisible(*list.line(8));
    EXPECT_EQ(list.line(1)->backgroundColour(), colours::hit);
    command("step");
    EXPECT_EQ(list.line(1)->backgroundColour(), colours::breakpoint) << "a run clears the marks of hidden lines too";
}

TEST_F(MemoryWindowsTest, ScrollingThroughAllOfMemoryLeavesNothingBehind) {
    command("dal");
    const int models = modelCount();
    // Both windows show eight lines. In the list each holds one cell and one model; in the dump
    // each holds 16 cells, 128 in all, and no model.
    for (const auto& [opener, lines, cells, held] :
         {std::tuple(Cmd::MemoryList, 65536, 8, 8), {Cmd::MemoryDump, 4096, 128, 0}}) {
        AListWindow& list = open(opener, "0");
        // Counts on seven lines a page: 65536 / 7 + 2 is 9364 pages, or 65548 lines, just past the
        // end.
        for (int page = 0; page <= lines / 7 + 1; ++page) {
            QTest::keyClick(&list.view(), Qt::Key_PageDown);
            list.refresh();
        }
        EXPECT_EQ(list.numberOfLines(), lines);
        EXPECT_EQ(observedCells(), cells);
        EXPECT_EQ(modelCount(), models + held);
        list.close();
        EXPECT_EQ(observedCells(), 0);
        EXPECT_EQ(modelCount(), models);
    }
}

TEST_F(MemoryWindowsTest, TheStackFollowsThePointer) {
    command("dal");
    send(Cmd::Stack);
    EXPECT_FALSE(app->isEnabled(Cmd::Stack));
    EXPECT_EQ(range(), "M $00f8 to M $0100");
    EXPECT_EQ(marked(), "M $00ff");

    // A pointer inside the list leaves it alone, and one just outside extends it: $00f7 adds a
    // line in front, $0101 adds lines up to $0108. A farther jump starts a new list of eight lines
    // that ends at the pointer, or begins at $0000 if there is no room below it. $0000 does not
    // count as the neighbour of $ffff.
    const std::tuple<std::uint16_t, const char*, const char*> moves[] = {
        {0x00FE, "M $00f8 to M $0100", "M $00fe"}, {0x00F7, "M $00f7 to M $0100", "M $00f7"},
        {0x0101, "M $00f7 to M $0108", "M $0101"}, {0x0108, "M $00f7 to M $0108", "M $0108"},
        {0x0010, "M $0009 to M $0010", "M $0010"}, {0x0003, "M $0000 to M $0007", "M $0003"},
        {0xFFFF, "M $fff8 to M $ffff", "M $ffff"}, {0x0000, "M $0000 to M $0007", "M $0000"},
    };
    for (const auto& [pointer, lines, green] : moves) {
        setSP(pointer);
        EXPECT_EQ(range(), lines);
        EXPECT_EQ(marked(), green);
    }

    click(5);
    const Texts items = menuItems();
    EXPECT_THAT(Texts(items.end() - 3, items.end()), ElementsAre("-", "&Place SP on", "&Set SP..."));
    send(Cmd::PlaceSp);
    EXPECT_EQ(theKern->regSP.get(), 5);
}

TEST_F(MemoryWindowsTest, TheStackCatchesUpWithARacingPointerAsIfItHadFollowedEveryMove) {
    command("dal");
    struct Move {
        std::uint16_t to;
        bool byteByByte;
    };
    // A pointer scrolled to the top of the window has further lines made below it, to fill the rows.
    const std::tuple<std::vector<Move>, const char*, const char*> runs[] = {
        {{{0x0037, true}}, "M $0037 to M $0100", "M $0037"},
        {{{0x00C0, true}, {0x00FF, true}}, "M $00c0 to M $0106", "M $00ff"},
        {{{0x0140, true}}, "M $00f8 to M $0147", "M $0140"},
        {{{0x00C0, true}, {0x0010, false}, {0x0004, true}}, "M $0004 to M $0010", "M $0004"},
    };
    Word& pointer = theKern->regSP;
    for (const auto& [moves, lines, green] : runs) {
        pointer.set(0xFF);
        send(Cmd::Stack);
        // No frame passes between these moves, so the window has to work out the whole path at the
        // settle() below.
        for (const auto& [to, byteByByte] : moves)
            while (pointer.get() != to)
                pointer.set(byteByByte ? pointer.get() + (to > pointer.get() ? 1 : -1) : to);
        settle();
        EXPECT_EQ(range(), lines);
        EXPECT_EQ(marked(), green);
        window<StackWindow>().close();
    }
}

TEST_F(MemoryWindowsTest, TheStackIgnoresThePointerWhileIconized) {
    // isObserved() does not tell who observes, so the other window that may watch the pointer has
    // to go first.
    window<ModelWindow>().close();
    send(Cmd::Stack);
    auto& stack = window<StackWindow>();
    stack.showMinimized();
    EXPECT_FALSE(theKern->regSP.isObserved());
    stack.showNormal();
    setSP(0x80);
    EXPECT_EQ(marked(), "M $0080");
    stack.close();
    EXPECT_FALSE(theKern->regSP.isObserved());
    EXPECT_TRUE(app->isEnabled(Cmd::Stack));
}

} // namespace
} // namespace zelsim
