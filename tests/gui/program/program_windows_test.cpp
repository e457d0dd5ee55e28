/*
 * Tests the two windows that show the program, the listing and the disassembler, while the PC
 * moves, memory changes and the source is assembled anew. The fixture makes programs by assembling
 * a small source or by writing machine code into memory, and settle() lets the windows answer to a
 * change. A message box has to be announced to script before the action that raises it.
 */
#include "cpu/kern.h"
#include "debug/ui_model_manager.h"
#include "gui/editor/edit_window.h"
#include "gui/list/list_view.h"
#include "gui/program/disassembler_window.h"
#include "gui/program/listing_window.h"
#include "platform/files.h"
#include "support/app_fixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>

namespace zelsim {
namespace {

constexpr const char* pcOutside = "List window error: The PC is placed on an address outside";
constexpr const char* overwritten = "List window error: There has been written in the program";

struct Program : AppFixture {
    // Each call uses the same file name, so a new listing takes the place of the one before, and a
    // reference to the old one must not be used any more.
    ListWindow& assemble(std::string_view source) {
        writeFile("prog.asm", source);
        assembleWithListing({"prog.asm"});
        settle();
        return window<ListWindow>();
    }

    DisAssWindow& disassembleNops() {
        // The NOP takes one byte, so in this range one line stands for one address.
        for (std::uint16_t address = 0xC000; address < 0xC400; ++address)
            theMemory->cell(address).set(0x01);
        send(Cmd::Disassembler);
        return window<DisAssWindow>();
    }

    void placePc(std::uint16_t address) {
        theKern->regPC.set(address);
        settle();
    }

    // A separator has no text and shows as two bars in a row.
    static std::string popupOf(const ProgWindow& window) {
        std::string items;
        for (const PopupMenu::Item& item : window.popupMenu().items)
            items += item.text + '|';
        return items;
    }

    static std::string firstName(const ProgWindow& window) { return window.line(0)->name().substr(0, 5); }
    static AUIModel& pc() { return uiModel(ModelIndex::PC); }
};

TEST_F(Program, AListingFollowsThePcAndShowsItsBreakpoints) {
    std::string source = "; start\n";
    for (int line = 0; line < 100; ++line)
        source += " nop\n";
    ListWindow& listing = assemble(source + "loop bra loop\n");
    AListLine& first = *listing.line(1);
    AListLine& last = *listing.line(101);
    EXPECT_EQ(last.name(), "$c064 20 fe");
    EXPECT_EQ(first.backgroundColour(), colours::pointer);
    EXPECT_EQ(popupOf(listing), "&Set PC...|");

    listing.setCurrent(last);
    key(Qt::Key_F5);
    EXPECT_FALSE(pc().hasBreakpoints()); // The line is out of sight.
    send(Cmd::ToggleBreakpoint);
    EXPECT_EQ(last.backgroundColour(), colours::breakpoint);
    EXPECT_EQ(popupOf(listing),
              "&Run|S&tep|Run &until||&Remove breakpoint|Remove &all breakpoints||&Place PC on|&Set PC...|");

    send(Cmd::RunUntilLine);
    EXPECT_TRUE(last.isVisible());
    EXPECT_EQ(first.backgroundColour(), colours::window());
    EXPECT_EQ(last.backgroundColour(), colours::hit);
    // The hit takes the background, so the PC shows in the colour of the text.
    EXPECT_EQ(last.textColour(), colours::pointer);
    key(Qt::Key_F5);
    EXPECT_FALSE(pc().hasBreakpoints()); // So the run had left the user's own breakpoint in place.

    duringNextRun([&] { EXPECT_EQ(popupOf(listing), "&Stop|"); });
    command("GO");
    listing.setCurrent(first);
    send(Cmd::PlacePc);
    EXPECT_TRUE(first.isVisible());
}

TEST_F(Program, AListingNoticesTheShortestExcursionOnce) {
    theMemory->cell(0x40).set(0x39); // RTS
    ListWindow& listing = assemble(" jsr $40\n jsr $40\nloop bra loop\n");
    script.expectDialog("List window error", [](QDialog&) { EXPECT_EQ(theKern->regPC.get(), 0x40); });
    // Four steps go into the subroutine and back twice. The first one already moves the PC to $40,
    // where the announced dialog appears; the second visit must stay silent, with the listing
    // minimised.
    command("T 4");
    EXPECT_TRUE(listing.isMinimized());
    EXPECT_TRUE(window<DisAssWindow>().codeLineAt(theKern->regPC.get())->isVisible());
    EXPECT_EQ(app->activeWindow(), &window<DisAssWindow>());

    placePc(0x40);
    // Restoring the listing while the PC is already outside raises nothing; the next move of the
    // PC does.
    listing.restoreToTop();
    settle();
    script.expectBox(pcOutside);
    placePc(0x41);
}

TEST_F(Program, AListingClosesUnderTheRunThatItStartedWhenItsDataIsWritten) {
    ListWindow& listing = assemble(" org $10\nvalue fcb 1\n org $c000\nloop inc value\n bra loop\n nop\n");
    listing.setCurrent(*listing.line(5));
    script.expectBox(overwritten);
    duringNextRun([] {});
    send(Cmd::RunUntilLine);
    EXPECT_FALSE(app->findWindow<ListWindow>());
    EXPECT_TRUE(app->findWindow<DisAssWindow>());
    EXPECT_FALSE(pc().hasBreakpoints());
}

TEST_F(Program, ANewAssemblyReplacesTheListingWithoutAWord) {
    const QRect place(30, 40, 300, 200);
    assemble(" nop\n org $c000\n inca\n").setGeometry(place);
    // No settle() follows and no box is announced, so the new assembly has to drop the pending
    // message.
    theMemory->cell(0xC000).set(0); // Its message is still on its way.
    const ListWindow& listing = assemble(" org $c001\n decb\n");
    EXPECT_EQ(listing.pos(), place.topLeft());
    EXPECT_EQ(listing.line(1)->name(), "$c001 5a");
    EXPECT_EQ(theKern->regPC.get(), 0xC001);
    EXPECT_THAT(windowTitles(), testing::Contains("prog.LST").Times(1));
}

TEST_F(Program, ANewListingTakesTheOldOnesPlaceButItsOwnSize) {
    const int right = app->mdiClient->maximumViewportSize().width();
    // The second place leaves room for the old listing only, which the new one must not run out of.
    for (const bool atTheEdge : {false, true}) {
        SCOPED_TRACE(atTheEdge);
        ListWindow& old = assemble(" nop\n");
        // The error texts make the new listing wider, so at the right edge it has to start further
        // left than the old one.
        old.move(atTheEdge ? right - old.width() : 30, 40);
        script.expectBox("Number of errors: 3");
        const ListWindow& listing = assemble(" nop\n one\n two\n three\n");
        EXPECT_EQ(listing.size(), listing.sizeHint());
        EXPECT_FALSE(listing.view().horizontalScrollBar()->isVisible());
        EXPECT_EQ(listing.pos(), QPoint(atTheEdge ? right - listing.width() : 30, 40));
    }
}

TEST_F(Program, WalksTheErrors) {
    script.expectBox("Number of errors: 3");
    // An error takes a line of its own below its source line: 0 is one, 1 its error, 2 two, 3 its
    // error, then come 50 empty lines, 54 is three and 55 its error.
    ListWindow& listing = assemble(" one\n two\n" + std::string(50, '\n') + " three\n");
    const auto selected = [&] { return listing.indexOf(*listing.firstSelected()); };
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(listing.line(1)->name() + listing.line(1)->valueText(), "Error: ^Unknown instruction or directive.");
    EXPECT_EQ(popupOf(listing), "&Edit source||&Next error\tAlt+F7|&Prev error\tAlt+F8||&First error|&Last error|");
    // Moving on from the first or the last error stays there instead of going round.
    const std::tuple<Qt::Key, Qt::KeyboardModifier, int> moves[] = {{Qt::Key_Left, Qt::NoModifier, 1},
                                                                    {Qt::Key_Right, Qt::NoModifier, 3},
                                                                    {Qt::Key_F7, Qt::AltModifier, 55},
                                                                    {Qt::Key_Right, Qt::NoModifier, 55},
                                                                    {Qt::Key_F8, Qt::AltModifier, 3}};
    for (const auto& [code, modifier, line] : moves) {
        key(code, modifier);
        EXPECT_EQ(selected(), line);
        EXPECT_TRUE(listing.line(line - 1)->isVisible() && listing.line(line)->isVisible());
    }

    key(Qt::Key_Return);
    EditWindow& editor = window<EditWindow>();
    EXPECT_EQ(editor.view().textCursor().blockNumber(), 1);
    editor.close();
    std::filesystem::remove("prog.asm");
    script.expectBox("The source file can not be opened anymore.");
    listing.commands.execute(Cmd::EditSource);
}

TEST_F(Program, AnErrorInUnsavedTextLeadsToTheWindowThatAssembledIt) {
    EditWindow& editor = openEditor();
    editor.view().insertPlainText(" nop\n\tldaa\t#$1g\n");
    script.expectBox("Number of errors");
    send(Cmd::Assemble);
    editor.showMinimized();
    send(Cmd::New);
    window<ListWindow>().bringToTop();
    key(Qt::Key_Return);
    EXPECT_EQ(app->activeWindow(), &editor);
    EXPECT_FALSE(editor.isMinimized());
    // With tabs before it, the g is selected only if its place is counted in characters and not in
    // expanded columns.
    EXPECT_EQ(editor.view().textCursor().selectedText(), "g");
}

TEST_F(Program, TheDisassemblerGrowsTowardsANearPcAndRestartsAtAnyOther) {
    DisAssWindow& list = disassembleNops();
    EXPECT_EQ(list.numberOfLines(), 256);
    EXPECT_FALSE(app->isEnabled(Cmd::Disassembler));
    // The list ends at $C0FF, so this PC lies 100 lines behind it, near enough to extend the list
    // and keep its start.
    placePc(0xC0FF + 100);
    EXPECT_EQ(firstName(list), "$C000");
    EXPECT_TRUE(list.codeLineAt(0xC0FF + 100)->isVisible());
    // Too far, before the list, in three-byte instructions, inside one of them, and round the end of memory.
    for (const auto& [address, name] : {std::pair{0xC300, "$C300"},
                                        {0xC2FF, "$C2FF"},
                                        {0xD000, "$D000"},
                                        {0xD001, "$D001"},
                                        {0xFFF1, "$FFF1"},
                                        {0xFFFF, "$FFFF"}}) {
        placePc(address);
        EXPECT_EQ(firstName(list), name);
        EXPECT_GE(list.numberOfLines(), 16);
    }

    list.showMinimized();
    // A minimised list does not follow the PC, but a write to a cell that it covers makes it start
    // anew there.
    placePc(0xC000);
    EXPECT_EQ(firstName(list), "$FFFF");
    theMemory->cell(0xFFFF).set(0);
    settle();
    EXPECT_EQ(firstName(list), "$C000");
    list.close();
    EXPECT_FALSE(theMemory->cell(0xC000).isObserved());
}

TEST_F(Program, AnInstructionIsEditedInPlace) {
    theMemory->setWord(0xC000, 0xA610);
    send(Cmd::Disassembler);
    DisAssWindow& list = window<DisAssWindow>();
    const auto typeOver = [&](int line, const char* text) {
        list.setCurrent(*list.line(line));
        type(text);
    };
    EXPECT_EQ(list.line(0)->valueText(), "LDAA  10,X");
    // The first Return opens the edit and the second accepts the old text, which must leave both
    // bytes as they are.
    typeOver(0, "\n\n");
    EXPECT_EQ(theMemory->getWord(0xC000), 0xA610);

    typeOver(1, "ldaa #$12\n");
    EXPECT_EQ(list.line(1)->valueText(), "LDAA  #$12");

    script.expectDialog("Line assembler", [](QDialog& dialog) {
        auto& text = field<QLineEdit>(dialog, "Address:$c002");
        EXPECT_EQ(text.text(), " ldax #1");
        text.setText(" ldab #1");
        press(dialog, "OK");
    });
    typeOver(1, "ldax #1\n");
    EXPECT_EQ(list.line(1)->valueText(), "LDAB  #$01");
    EXPECT_EQ(theKern->pc.get(), 0xC000);

    // A value over one byte, an offset over 255, a branch out of reach, an unknown label and a bad
    // digit: each opens the dialog, and the C6 01 of the last good edit stays in memory.
    for (const char* refused : {"ldaa #$1234\n", "ldaa 300,x\n", "bra $d000\n", "jmp nowhere\n", "ldaa #1g\n"}) {
        script.expectDialog("Line assembler");
        typeOver(1, refused);
        EXPECT_EQ(theMemory->getWord(0xC002), 0xC601) << refused;
    }
}

} // namespace
} // namespace zelsim
