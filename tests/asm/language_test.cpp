// The source language: what a text assembles to, or which errors it gets at which columns. Assembly starts at $C000.
#include "asm_fixture.h"

#include <random>

namespace zelsim {
namespace {

using Language = AsmTest;

TEST_F(Language, AddressingModes) {
    // Without a prefix, a value up to $FF takes direct mode where the instruction has one: JSR $10
    // does, JMP $10 does not. Branch offsets count from the next instruction: BRA *+129 gives 129
    // - 2 = 127 = $7F, BSR *-126 gives -128 = $80, and the five-byte BRSET back to its own label
    // gives -5 = $FB.
    expectResults({
        {" NOP 5 is a comment", "01"},
        {" ldaa #5 comment", "86 05"},
        {" LDAA #-128\n LDAA #255", "86 80 86 FF"},
        {" LDX #-1\n CMPD #1", "CE FF FF 1A 83 00 01"},
        {" LDAA $FF\n LDAA $100\n LDAA >$40\n LDAA <-1", "96 FF B6 01 00 B6 00 40 96 FF"},
        {" JMP $10\n JSR $10", "7E 00 10 9D 10"},
        {" LDAA $10,X\n LDAA ,y\n CPY 255,x comment", "A6 10 18 A6 00 1A AC FF"},
        {" BSET $10,$01\n BCLR >$10 $02\n BSET ,X,4", "14 10 01 15 10 02 1C 00 04"},
        {"L BRSET 0,Y,$80,L\n BRCLR $10 1 *", "18 1E 00 80 FB 13 10 01 FC"},
        {" BRA *\n BRA *+129\n BSR *-126", "20 FE 20 7F 8D 80"},
    });
}

TEST_F(Language, Directives) {
    // In an operand * is the address where the line starts, not that of the current item: DW
    // begins at $C004, and its second word, stored at $C006, still holds C0 04. A label on an ORG
    // line gets the new address.
    expectResults({
        {" FCB 1,-1,255\n DB 'A',' ,',", "01 FF FF 41 20 2C"},
        {" FDB $1234,-1\n DW \"AB,*", "12 34 FF FF 41 42 C0 04"},
        {" FCC 'A, b' comment\n FCC /'/\n FCC \"/\"\n FCC \\*\\\n FCC ''", "41 2C 20 62 27 2F 2A"},
        {" RMB 10\n DS 6\n FDB *", "C0 10"},
        {"L ORG $D000\n FDB L", "D0 00"},
        {"L EQU -2\n FDB L", "FF FE"},
        {" NOP\n END comment\n nonsense", "01"},
    });
}

TEST_F(Language, LabelsCommentsAndExpressions) {
    // The backslash is the remainder: {2+3}*(7\4) = 5 * 3 = $0F. $FF80 counts as -128, which fits
    // an immediate byte but not an index offset. PORTA is unknown because an assembly from a file
    // does not see the simulator's own labels.
    expectResults({
        {"* one\n; two\n  * three\n  ; four\n  \n", ""},
        {"loop: bra LOOP\n._1:FDB ._1", "20 FE C0 02"},
        {"A\nB,anything\nC:\n FDB A,B,C", "C0 00 C0 00 C0 00"},
        {" FCB 10,$10,%10,@10,&10,{2+3}*(7\\4)", "0A 10 02 08 0A 0F"},
        {"L EQU $FF80\n LDAA #L", "86 80"},
        {"L EQU $FF80\n LDAA L,X", "6^The value of this expression must fit in 8 bits."},
        {" LDAA PORTA", "6^Unknown identifier."},
        {" LDAA A", "6^Unknown identifier."},
    });
    // Only numbers without a prefix change: 10 becomes $10, while &10 stays decimal.
    option("AssGetalIsHex", "1");
    EXPECT_EQ(resultOf(" FCB 10,&10"), "10 0A");
}

TEST_F(Language, ErrorsInLabelAndWord) {
    const std::string badCharacter = "Unexpected character in label. Valid characters are: [0-9] [A-Z] . and _";
    // Columns count from 0. Scanning goes on behind a bad label, so AB?C FOO gets an error for
    // each word. Labels ignore case. A line with an unknown instruction does not define its label,
    // which is why FDB L fails as well.
    expectResults({
        {"1X NOP", "0^A label can not begin with a digit."},
        {"?X NOP", "0^" + badCharacter},
        {":", "0^" + badCharacter},
        {"AB?C FOO", "2^" + badCharacter + " 5^Unknown instruction or directive."},
        {"L NOP\nl NOP\n", "0^This label already exists."},
        {"L NOP\nL NOP", "0^This label already exists."},
        {"L * comment", "2^Unexpected character in instruction or directive."},
        {" LDAA#1", "5^Unexpected character in instruction or directive."},
        {" EQU 1", "0^EQU directive must have a label."},
        {"1 EQU 1", "0^A label can not begin with a digit."},
        {"L FOO\n FDB L", "2^Unknown instruction or directive. 5^Unknown identifier."},
    });
    // The case table shows no bytes once there is an error, so memory is looked at directly.
    assemble("1X NOP");
    EXPECT_EQ(memoryAt(0xC000, 1), "01") << "the instruction behind a bad label is still assembled";
}

TEST_F(Language, ErrorsInOperandSyntax) {
    const std::string expected = "Operand (expression) expected.";
    // A missing operand is reported where it should have begun, after skipping blanks: column 5
    // for LDAA at the end of the line, but 7 with two blanks behind it. Once the operands have
    // begun, a blank ends them, so a mask may not follow a comma and a blank.
    expectResults({
        {" LDAA", "5^" + expected},
        {" LDAA  ", "7^" + expected},
        {" LDAA #", "7^" + expected},
        {" FCB 1,", "7^" + expected},
        {" LDAA ,Z", "6^Unexpected character. 6^" + expected},
        {" LDAA #$10,X", "10^2nd operand unexpected, this instruction has only 1 operand."},
        {" LDAA 1,XY", "7^2nd operand unexpected, this instruction has only 1 operand."},
        {" BSET 1,2,3", "9^3th operand unexpected, this instruction has only 2 operands."},
        {" BRSET 1,2,*,4", "12^4th operand unexpected, this instruction has only 3 operands."},
        {" BSET $10", "6^8 bits mask expected."},
        {" BSET $10,", "10^8 bits mask expected."},
        {" BRSET", "6^Address expected."},
        {" BRSET $10", "7^8 bits mask expected."},
        {" BRSET $10,1", "11^Address expected."},
        {" BSET $10, $01", "10^Unexpected character in operand."},
        {" BSET $10,#1", "10^Unexpected character in operand."},
        {" LDAA 1<2", "7^Unexpected character in operand."},
        {" LDAA #'", "7^Unexpected character in operand."},
        {" LDX #\"AB\"", "6^Unexpected character in operand."},
        {" FCC AB", "5^Text string expected."},
        {" FCC 'AB", "8^This text string is not properly closed."},
        {" FCC '", "6^This text string is not properly closed."},
        {" FCC 'A'B", "8^Unexpected character."},
    });
}

TEST_F(Language, RefusedModes) {
    // Errors come in the order in which they are found, not by column: for ORG #5 the refused mode
    // at column 7 comes before the missing operand at 6.
    expectResults({
        {" STAA #5", "8^Immediate addressing mode is not allowed here."},
        {" CLR <$10", "9^Direct addressing mode is not allowed here."},
        {" BRA 5,X", "6^X indexed addressing mode is not allowed here."},
        {" BRA ,Y", "7^Y indexed addressing mode is not allowed here."},
        {" ORG #5", "7^Immediate addressing mode is not allowed here. 6^Operand (expression) expected."},
        {" FCC 'A','B'", "12^Extended addressing mode is not allowed here. 9^Operand (expression) expected."},
    });
}

TEST_F(Language, ErrorsInValues) {
    const std::string byte = "The value of this expression must fit in 8 bits.";
    const std::string word = "The value of this expression must fit in 16 bits.";
    const std::string positive = "The value of this expression must be positive";
    // A byte may lie from -128 to 255. An index offset passes that check first and must then not
    // be negative, so -128 and -129 get different messages. BRA *+130 needs 130 - 2 = 128, one
    // more than fits; BRSET to *-125 needs -125 - 4 = -129, one less. Of several bad values in an
    // FCB only the first is reported.
    expectResults({
        {" LDAA #256", "7^" + byte},
        {" LDAA #-129", "7^" + byte},
        {" LDAA <$100", "7^" + byte},
        {" BSET $1010,1", "6^" + byte},
        {" BSET 1,256", "8^" + byte},
        {" FCB 1,256,257", "7^" + byte},
        {" LDAA -128,X", "6^" + positive},
        {" LDAA -129,X", "6^" + byte},
        {" LDX #65536", "6^" + word},
        {" FDB -32769", "5^" + word},
        {" JMP -32768", "5^" + positive},
        {" ORG -32769", "5^" + word},
        {" RMB -1", "5^" + positive},
        {" BRA *+130", "5^The offset must fit in 8 bits."},
        {" BRSET 1,1,*-125", "11^The offset must fit in 8 bits."},
        {" LDAA #$1G", "9^Hexadecimal digit 0..9, a..f or A..F expected."},
        {" LDAA #P+Q", "7^Unknown identifier. 9^Unknown identifier."},
    });
    // There are 21 unknown identifiers here, but the line stops at ten errors.
    assemble(" FCB " + repeated("Q+", 20) + "Q");
    EXPECT_EQ(listing.errors.size(), 10U) << "a line has a budget of errors";
}

TEST_F(Language, ErrorsInIncludeLines) {
    write("a$1_.a_b", " NOP");
    // Either quote may close the name, whichever opened it. The name may not begin with a digit,
    // and its extension has one to three characters.
    expectResults({
        {"$include\"a$1_.a_b' comment", "01"},
        {"#INCLODE 'A'", "5^Unexpected character. 5^Include expected."},
        {"#INCLUDE A", "9^'Filename' expected."},
        {"#INCLUDE '1'", "10^'Filename' expected."},
        {"#INCLUDE 'A-B'", "11^Unexpected character. 11^'Filename' expected."},
        {"#INCLUDE 'A.'", "12^File extension expected."},
        {"#INCLUDE 'A.S19'", "13^Unexpected character in file extension."},
        {"#INCLUDE 'A.B_'", "14^Unexpected character in file extension."},
        {"#INCLUDE 'A.INCL'", "15^The file extension is to long."},
        {"#INCLUDE 'A.INC", "15^This text string is not properly closed."},
        {"#INCLUDE 'A B'", "12^This text string is not properly closed."},
        {"#INCLUDE 'A'B", "12^Unexpected character."},
    });
}

TEST_F(Language, BothPassesGiveALineTheSameSize) {
    // An operand that refers to a later label, directly or through an EQU, takes the extended
    // form, even if the value turns out to fit in a byte. In the fourth case LDAA ZP therefore
    // takes three bytes and L lies at $C006; a two-byte form in the second pass would move L to
    // $C005. ORG and RMB refuse such operands, since the addresses behind them depend on the
    // value.
    expectResults({
        {"ZP EQU $40\n LDAA ZP\n LDAA >ZP", "96 40 B6 00 40"},
        {" LDAA ZP\nL FDB L\nZP EQU $40", "B6 00 40 C0 03"},
        {"EARLY EQU 1\n JMP L\n LDAA LATE+EARLY\nL NOP\nLATE EQU 2", "7E C0 06 B6 00 03 01"},
        {"ZP EQU LATE\n JMP L\n LDAA ZP\nL NOP\nLATE EQU 2", "7E C0 06 B6 00 02 01"},
        {" ORG 1+LATE\n NOP\nLATE EQU $D000", "7^Unknown identifier."},
        {" RMB LATE\n NOP\nLATE EQU 2", "5^Unknown identifier."},
        {"SIZE EQU LATE\n RMB SIZE\nLATE EQU 2", "5^Unknown identifier."},
    });
}

TEST_F(Language, LineEndsTabsAndOtherCharacters) {
    using namespace std::string_literals;
    // CR LF and LF CR each count as one line end, as do CR and LF alone. A tab fills up to the
    // next multiple of 8: one blank after 7 characters, eight after 8. Control characters and
    // bytes beyond ASCII vanish. The s suffix keeps the text from ending at the zero byte.
    assemble("*a\r\n*b\n\r*c\r*d\n*234567\te\n*2345678\tf\n*\0\x1A\xC3\xA9g\n"s);
    EXPECT_EQ(listing.rows, (Lines{"|*a", "|*b", "|*c", "|*d", "|*234567 e", "|*2345678        f", "|*g", "|"}));
    // The text behind the last line end is a line too, so even an empty source has one.
    assemble("");
    EXPECT_EQ(listing.rows, Lines{"|"});
}

TEST_F(Language, ALineThatIsTooLongIsCut) {
    // These are 5 + 1010 = 1015 characters, one more than a line may have together with its line
    // end.
    const std::string full = " NOP " + std::string(1010, '.');
    EXPECT_TRUE(assemble(full.substr(0, 1014) + "\n"));

    assemble(full + "\r\n INX");
    EXPECT_EQ(listing.rows, (Lines{"$c000 01|" + full, "0^This line is to long.", "$c001 08| INX"}));

    // The character that no longer fits is lost, and the rest is assembled as a line of its own.
    // This extra line is not counted, so FOO still has line number 1.
    assemble(full + "? DEX\n FOO");
    EXPECT_EQ(listing.rows.at(2), "$c001 09| DEX");
    EXPECT_EQ(listing.errors.at(1).line, 1U) << "later errors keep the line number that the editor knows";
}

TEST_F(Language, LinesAreCountedBeyond16Bits) {
    option("Listfile", "0");
    // The second label follows 65536 line ends; in 16 bits its line number would be 0.
    assemble("L NOP" + std::string(65536, '\n') + "L NOP\n");
    ASSERT_EQ(listing.errors.size(), 1U);
    EXPECT_EQ(listing.errors[0].line, 65536U);
    EXPECT_EQ(listing.errors[0].message, "This label already exists.");
}

TEST_F(Language, AnyTextEndsInAListing) {
    const Lines pieces = {"\n",   "\n ",  " ",     " ",      ",",     "L",       "M:",   "1",    "$C0",
                          "#",    "<",    ">",     "'",      "\"",    "*",       "(",    "-",    "/",
                          ",X",   ",Y",   "\t",    "\r",     "\xFF",  "#INCLUD", "FCC ", "FCB ", "ORG ",
                          "RMB ", "EQU ", "LDAA ", "BRSET ", "BSET ", "BRA ",    "NOP"};
    // The fixed seed gives the same source in each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Deep nesting comes first, in a line of 1006 characters that is short enough not to be cut.
    std::string source = " LDAA " + std::string(1000, '(') + '\n';
    for (int i = 0; i < 100000; ++i)
        source += pieces[random() % pieces.size()];
    for (int i = 0; i < 20000; ++i)
        source += static_cast<char>(random());
    option("S19file", "1");
    EXPECT_FALSE(assemble(source));
    // However odd the text, it must end as an ordinary assembly with counted errors, not as a
    // fatal one.
    EXPECT_TRUE(listing.finished);
    EXPECT_EQ(user.takeLines().at(0), "[Assembler error] Number of errors: " + std::to_string(listing.errors.size()));
}

} // namespace
} // namespace zelsim
