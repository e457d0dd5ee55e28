// What an assembly leaves behind: the simulator's state, the lines of the list window, the S19 file and the list file.
#include "asm_fixture.h"
#include "debug/expr.h"
#include "platform/ascii.h"

namespace zelsim {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The page number follows directly. It is aligned to the right, so two digits take the place of
// the last blank.
const std::string header = "  ADDR B1 B2 B3 B4 prog.asm                                        PAGE       ";

class Output : public AsmTest {
protected:
    /// The lines of the first page's body and all that follows, without the final form feed.
    Lines listOf(std::string_view source) {
        assemble(source);
        const std::string file = read("prog.LST");
        const auto lines = splitLines(file);
        // Leaves out the header and the blank line below it, and the final form feed. Headers of
        // later pages stay in.
        return {lines.begin() + 2, lines.end() - 1};
    }
};

TEST_F(Output, ACleanAssemblyReplacesTheLabelsAndPlacesThePc) {
    // Both globals start with the opposite of what is expected below, so the test shows that the
    // assembly sets them.
    theExpr.radix = Radix::Decimal;
    lastAssemblyFailed = true;
    EXPECT_TRUE(assemble("DATA FCB 7\nSTART NOP\n ORG $10\n NOP"));
    EXPECT_EQ(user.takeLines(), Lines{});
    EXPECT_FALSE(lastAssemblyFailed);
    EXPECT_TRUE(listing.finished);
    EXPECT_EQ(listing.title, "prog.LST");
    // Neither the data byte at $C000 nor the last ORG determines the start.
    EXPECT_EQ(theKern->regPC.get(), 0xC001);
    EXPECT_EQ(label("START"), 0xC001);
    EXPECT_EQ(label("PORTA"), -1);
    EXPECT_EQ(theExpr.radix, Radix::Hexadecimal);
    EXPECT_EQ(read("prog.S19"), "(no file)");
}

TEST_F(Output, ErrorsAreCountedAndTheOtherLinesStillAssembled) {
    option("S19file", "1");
    theKern->regPC.set(0x1234);
    write("prog.asm", "L NOP\n1 FOO\n LDAA #256\n INX");
    EXPECT_EQ(assembleFile({"prog.asm"}, listing), "Can not load source file.");
    EXPECT_EQ(user.takeLines(), Lines{"[Assembler error] Number of errors: 3"});
    // Lines with errors take no room: INX follows directly at $C001.
    EXPECT_EQ(listing.rows, (Lines{"$c000 01|L NOP", "|1 FOO", "0^A label can not begin with a digit.",
                                   "2^Unknown instruction or directive.", "| LDAA #256",
                                   "7^The value of this expression must fit in 8 bits.", "$c001 08| INX"}));
    EXPECT_TRUE(lastAssemblyFailed);
    EXPECT_TRUE(listing.finished);
    // With errors the PC stays where it was, although memory, labels and the S19 file still get
    // what could be assembled.
    EXPECT_EQ(theKern->regPC.get(), 0x1234);
    EXPECT_EQ(label("L"), 0xC000);
    // The count 05 covers two address bytes, two data bytes and the checksum. The checksum is the
    // complement of the sum's low byte: 05 + C0 + 00 + 01 + 08 = CE gives 31.
    EXPECT_EQ(read("prog.S19"), "S105C000010831\r\nS9030000FC\r\n");
}

TEST_F(Output, FollowsTheSettings) {
    option("AutomaticLoad", "0");
    option("LabelTable", "0");
    // Numbers without a prefix are hexadecimal in this setting: D000 + 10 is $D010.
    option("AssBeginAdres", "D000+10");
    EXPECT_EQ(listOf("L NOP"), Lines{"  D010 01          L NOP"});
    EXPECT_EQ(label("L"), -1);

    // A start address that can not be read gives $C000 instead, without an error.
    option("AssBeginAdres", "$G");
    option("Listfile", "0");
    assemble(" NOP", "other.asm");
    EXPECT_EQ(listing.rows, Lines{"$c000 01| NOP"});
    EXPECT_EQ(read("other.LST"), "(no file)");
}

TEST_F(Output, MemoryTakesRamAndRomOnly) {
    option("S19file", "1");
    const std::string portB = memoryAt(0x1004, 1);
    // Of the two bytes at $FF the second falls on unmapped $0100. That gives a message, but the
    // assembly still succeeds. The byte for the register at $1004 is skipped without one. The word
    // at $FFFF wraps around, so L is 1.
    EXPECT_TRUE(assemble(" ORG $FF\n FCB 1,2\n ORG $1004\n FCB 3\n ORG $FFFF\n FDB $0405\nL"));
    EXPECT_EQ(user.takeLines(),
              Lines{"[ZEL simulator message] Write to address $0100 while loading program. No memory is "
                    "mapped on this address! Use the MM command to see the current memory map."});
    EXPECT_EQ(memoryAt(0xFF, 1), "01");
    EXPECT_EQ(memoryAt(0x1004, 1), portB);
    EXPECT_EQ(memoryAt(0xFFFF, 2), "04 05");
    EXPECT_EQ(label("L"), 1);
    // The S19 file holds the byte for $1004 even though memory did not take it.
    EXPECT_THAT(read("prog.S19"), HasSubstr("S104100403"));
}

TEST_F(Output, TheListWindowShowsDataInRowsOfFive) {
    using Kind = ListingLine::Kind;
    assemble("L: BRSET 0,Y,1,L\n FCC 'JKLMN'\n FCC 'abcdefghijkl'\n RMB 1");
    // Twelve bytes become rows of 5, 5 and 2. Only the first shows the address and only the last
    // the source text. Five bytes fit in one row, which then has both.
    EXPECT_EQ(listing.rows, (Lines{"$c000 18 1e 00 01 fb|L  BRSET 0,Y,1,L", "$c005 4a 4b 4c 4d 4e| FCC 'JKLMN'",
                                   "$c00a 61 62 63 64 65 |....", "      66 67 68 69 6a |....",
                                   "      6b 6c| FCC 'abcdefghijkl'", "| RMB 1"}));
    using testing::_;
    using testing::FieldsAre;
    // Each row carries its own address and size, also where the text leaves the address out. RMB
    // produces no bytes and counts as a comment.
    EXPECT_THAT(listing.lines,
                ElementsAre(FieldsAre(Kind::Instruction, _, _, 0xC000, 5), FieldsAre(Kind::Data, _, _, 0xC005, 5),
                            FieldsAre(Kind::Data, _, _, 0xC00A, 5), FieldsAre(Kind::Data, _, _, 0xC00F, 5),
                            FieldsAre(Kind::Data, _, _, 0xC014, 2), FieldsAre(Kind::Comment, _, _, _, 0)));
}

TEST_F(Output, S19Records) {
    option("S19file", "1");
    // A new record begins where the address jumps, but an ORG that receives no bytes does not
    // count: $C001 continues the record from $C000. A record holds up to 16 data bytes, so 20
    // bytes give 16 and 4, with counts $13 and $07. The end record is there even without data.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" FCB 1\n ORG $D000\n FCB 2", "S104C000013A\r\nS104D0000229\r\n"},
        {" FCB 1\n ORG $D000\n ORG $C001\n FCB 2", "S105C000010237\r\n"},
        {repeated(" FDB 0,1\n", 5), "S113C0000000000100000001000000010000000128\r\nS107C0100000000127\r\n"},
    };
    for (const auto& [source, records] : cases) {
        assemble(source);
        EXPECT_EQ(read("prog.S19"), records + "S9030000FC\r\n") << source;
    }
}

TEST_F(Output, AListFileToTheByte) {
    assemble("\tNOP  \nB: FCB 1,2,3,4,5,6,7,8,9,10,11\n\nA RMB 2\nA_NAME_OF_19_CHARS_ EQU $1F\n");
    // The source text starts behind 19 characters, with tabs expanded, trailing blanks dropped and
    // the colon of a label shown as a blank. Bytes go four to a row, and a dot marks the rows that
    // continue a line.
    EXPECT_THAT(read("prog.LST"), testing::StartsWith(header + "1\r\n"
                                                               "\r\n"
                                                               "  C000 01                  NOP\r\n"
                                                               "  C001 01 02 03 04 B  FCB 1,2,3,4,5,6,7,8,9,10,11\r\n"
                                                               ". C005 05 06 07 08\r\n"
                                                               ". C009 09 0A 0B\r\n"
                                                               "\r\n"
                                                               "                   A RMB 2\r\n"
                                                               "                   A_NAME_OF_19_CHARS_ EQU $1F\r\n"
                                                               "\r\n"
                                                               "\r\n"
                                                               " Symbol Table \r\n"
                                                               "\r\n"));
    EXPECT_THAT(read("prog.LST"), HasSubstr("\nA_NAME_OF_19_CHARS_ 001F\r\n"));
    // Without labels there is no symbol table.
    assemble(" NOP");
    EXPECT_EQ(read("prog.LST"), header + "1\r\n\r\n  C000 01           NOP\r\n\f");
}

TEST_F(Output, SymbolsComeByBucketAndTheNewestFirst) {
    // Of 401 buckets A has 65 and B 66; AZ and BC share 382.
    const Lines lines = listOf("AZ\nB\nBC\nA");
    // The table ends the file, so its entries are the last four lines. BC was defined after AZ and
    // comes first within their common bucket.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"A                  C000", "B                  C000",
                                                          "BC                 C000", "AZ                 C000"}));
}

TEST_F(Output, APageHolds61Lines) {
    // Sixty line ends make 61 lines, exactly one page, so no second header appears.
    EXPECT_EQ(listOf(std::string(60, '\n')), Lines(61));
    // 549 empty lines fill nine pages, which puts NOP on page 10.
    const Lines lines = listOf(std::string(61 * 9, '\n') + " NOP");
    EXPECT_EQ(lines.at(61), '\f' + header + '2');
    EXPECT_THAT(read("prog.LST"),
                EndsWith("\r\n\f" + header.substr(0, 77) + "10\r\n\r\n  C000 01           NOP\r\n\f"));
}

TEST_F(Output, LongLinesWrapAtWords) {
    const std::string first(19, ' ');
    const std::string next = '.' + std::string(18, ' ');
    // A row has room for 60 characters of source and this start takes 56: " bcd" just fits, "
    // bcde" does not. A break may come after a comma or before a bracket, and blanks at the break
    // are dropped. A word longer than a row is cut after 60 characters.
    const std::string start = '*' + std::string(55, 'a');
    EXPECT_EQ(listOf(start + " bcd"), Lines{first + start + " bcd"});
    EXPECT_EQ(listOf(start + " bcde"), (Lines{first + start, next + "bcde"}));
    EXPECT_EQ(listOf(start + "bc,def"), (Lines{first + start + "bc,", next + "def"}));
    EXPECT_EQ(listOf(start + "(bcde)"), (Lines{first + start, next + "(bcde)"}));
    EXPECT_EQ(listOf(start + "bcde      f"), (Lines{first + start + "bcde", next + "f"}));
    EXPECT_EQ(listOf('*' + std::string(61, 'a')), (Lines{first + '*', next + std::string(60, 'a'), next + 'a'}));
}

TEST_F(Output, ErrorsAreMarkedUnderTheirColumn) {
    // The column counts from 0 at the mark, so source column 3 appears at 19 + 3 = 22.
    const auto row = [](char mark, std::size_t column, const std::string& text) {
        return mark + std::string(column - 1, ' ') + text;
    };
    EXPECT_EQ(listOf("   FOO"), (Lines{row(' ', 22, "FOO"), row('E', 22, "^ Unknown instruction or directive.")}));
    // The caret and the first two words take 21 characters: from column 58 they end exactly at the
    // edge of 79.
    EXPECT_EQ(listOf(std::string(39, ' ') + "FOO"),
              (Lines{row(' ', 58, "FOO"), row('E', 58, "^ Unknown instruction"), row('.', 60, "or directive.")}));
    // One column further they no longer fit, so the caret stands alone and the message starts in
    // the next row.
    EXPECT_EQ(listOf(std::string(40, ' ') + "FOO"),
              (Lines{row(' ', 59, "FOO"), row('E', 59, "^"), row('.', 60, "Unknown instruction"),
                     row('.', 60, "or directive.")}));
    // P+Q wraps to the next row, and the carets follow it there, to 19 and 21.
    EXPECT_EQ(listOf(std::string(56, ' ') + "FCB P+Q"),
              (Lines{row(' ', 75, "FCB"), row('.', 19, "P+Q"), row('E', 19, "^ Unknown identifier."),
                     row('E', 21, "^ Unknown identifier.")}));
    // The error lies behind the last character, at 60 + 19 = 79, just off the row, so the caret
    // moves back to 78.
    EXPECT_EQ(listOf(std::string(56, ' ') + "LDAA").at(1), row('E', 78, "^"));
}

TEST_F(Output, TheSimulatorsLoadersReadBothFilesBack) {
    option("S19file", "1");
    std::string source = " ORG $FFFF\n FDB $1234\n ORG $C000\n";
    // The names run from short to longer than the 19 characters of the symbol column, and the
    // number at the end keeps them distinct.
    const auto nameOf = [](int i) { return std::string(i % 30 + 1, 'L') + std::to_string(i); };
    for (int i = 0; i < 200; ++i)
        source += nameOf(i) + " LDX #" + std::to_string(i * 300) + '\n';
    ASSERT_TRUE(assemble(source));
    const std::string code = memoryAt(0xC000, 600);
    // Overwrites the code and replaces the labels, so that what is found later comes from the
    // files. Under its own name it leaves the outputs of prog.asm alone.
    assemble(" ORG $FFFF\n FDB 0\n ORG $C000\n" + repeated(" NOP\n", 600), "wipe.asm");

    EXPECT_EQ(theMemory->loadS19("prog.S19"), std::nullopt);
    EXPECT_EQ(memoryAt(0xC000, 600), code);
    EXPECT_EQ(memoryAt(0xFFFF, 2), "12 34");
    EXPECT_EQ(theLabelTable->loadList("prog.LST"), std::nullopt);
    EXPECT_EQ(theLabelTable->elements().size(), 200U);
    // Each LDX takes three bytes, so label i lies at $C000 + 3 * i.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(label(nameOf(i)), 0xC000 + 3 * i);
}

} // namespace
} // namespace zelsim
