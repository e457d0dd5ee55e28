/*
 * Feeds whole command lines to theCommandManager and checks the text that comes back, from help
 * and dumps to loading and running files. Dialogs are answered from the queues of the fixture's
 * user, so the order of texts and values must match the order in which the commands ask. State set
 * by one line, such as the PC, a label or a register, is often what the next line shows.
 */
#include "debug/commands/keyword_table.h"
#include "debug/debug_test.h"
#include "platform/files.h"

#include <random>
#include <set>

namespace zelsim {
namespace {

using CommandTest = DebugTest;

// A keyword followed by ? prints the help topic of its row, which shows where it leads without
// running it. The failing insert would expose a keyword listed in two rows.
TEST_F(CommandTest, EveryKeywordReachesItsOwnCommand) {
    std::set<std::string_view> keywords;
    for (const KeywordRow& row : keywordTable()) {
        const std::string help = row.topic == CommandTopic::None
                                     ? "Geen hulp beschikbaar bij dit commando."
                                     : "[help] 0x" + hexDigits(static_cast<unsigned>(row.topic), 4);
        for (const std::string_view keyword : splitWords(row.keywords)) {
            EXPECT_TRUE(keywords.insert(keyword).second) << keyword;
            EXPECT_EQ(execute(toLower(keyword) + " ?"), Lines{help}) << keyword;
        }
    }
    // The leave keywords are not in the table: execute answers false for them, even with a ?
    // behind. That is why four are added to the 302 of the table below.
    for (const char* line : {"e", "Exit", "q", " QUIT ?"})
        EXPECT_FALSE(theCommandManager->execute(line)) << line;
    EXPECT_EQ(keywordTable().size(), 63);
    EXPECT_EQ(keywords.size() + 4, 306);
}

TEST_F(CommandTest, HelpAndLinesThatAreNoCommand) {
    // Positions in messages count from 1. A character that can not begin a name is reported and
    // skipped, so #sp still shows the Stack Pointer, while step1 is read as one name and not as a
    // command with a number.
    expectTranscript(R"(
> HELP me
[help] 0x4200
> WIE
[help] 0x4216
> ABOUT?
[help] 0x4217
> ?
Error on position 1: Identifier expected.
Error: unknown command "?".
>  #sp
Error on position 2: Identifier expected.
Stack Pointer = $00ff.
> step1 5
Error: unknown name "step1 5".
)");
    EXPECT_EQ(execute(""), Lines{});
    for (const char* word : {"step", "quit", "nothing"})
        theCommandManager->help(word);
    EXPECT_EQ(user.takeLines(), (Lines{"[help] 0x4207", "[help] 0x4200", "[help] 0x4200"}));
}

TEST_F(CommandTest, RegistersPinsAndMemoryMap) {
    // BINA makes later input binary, so 250 needs the decimal prefix &. The REG and PIN overviews
    // keep their own notation regardless.
    expectTranscript(R"(
> X 1
> Y 2
> BINA
> REG
A = $bd B = $98 CC = $50 D = $bd98 X = $0001 Y = $0002 SP = $00ff PC = $c000.
> PA1 1
> PC7 1
> PE5 &250
> PIN
PA0 = 0  PA1 = 1  PA2 = 0  PA3 = 0  PA4 = 0  PA5 = 0  PA6 = 0  PA7 = 0.
PB0 = 0  PB1 = 0  PB2 = 0  PB3 = 0  PB4 = 0  PB5 = 0  PB6 = 0  PB7 = 0.
PC0 = 0  PC1 = 0  PC2 = 0  PC3 = 0  PC4 = 0  PC5 = 0  PC6 = 0  PC7 = 1.
PD0 = 0  PD1 = 0  PD2 = 0  PD3 = 0  PD4 = 0  PD5 = 0.
RESET = 1         IRQ   = 1         XIRQ  = 1.
STRA  = 0         STRB  = 0.
PE0 =     0 mV    PE1 =     0 mV    PE2 =     0 mV    PE3 =     0 mV.
PE4 =     0 mV    PE5 =   250 mV    PE6 =     0 mV    PE7 =     0 mV.
Vrl =     0 mV    Vrh =  5000 mV.
> MM
Memory map:
$0000 up to and including $00ff RAM.
$c000 up to and including $ffff ROM.
$1000 up to and including $103f I/O ports.
$3000 ZEL IO box LCD display data port.
$2000 ZEL IO box LCD display control port.
)");
}

TEST_F(CommandTest, DumpsBeginAtAMultipleOfSixteenAndWrap) {
    using testing::StartsWith;
    // The bytes lie on both sides of the printable range: $20 to $7E appear as themselves in the
    // text column, $1F and $7F as dots.
    poke(0, {0x1F, 0x20, 0x41, 0x7E, 0x7F, 0x80});
    const std::string first = "$0000 1f 20 41 7e 7f 80 ff ff ff ff ff ff ff ff ff ff . A~............";
    // $FFF7 is rounded down to $FFF0, and the second row goes on at $0000.
    EXPECT_THAT(execute("DISPLAY FFF7"), testing::ElementsAre(StartsWith("$fff0 "), first, StartsWith("$0010 "),
                                                              StartsWith("$0020 "), StartsWith("$0030 ")));
    EXPECT_EQ(execute("DISPLAY").front(), first);
    execute("SP F0");
    const Lines stack = execute("STACK");
    EXPECT_THAT(stack.front(), StartsWith("$00c0 "));
    EXPECT_EQ(stack.at(5), "Stack Pointer = $00f0.");
}

TEST_F(CommandTest, MemoryEntry) {
    // A ^ steps back from the byte last written, or from the prompted one if the line has no
    // value: 78 9A ^ writes $C002 and $C003 and returns to $C002. An = stays on the byte, and what
    // follows = or . is dropped. An empty answer moves on, and a cancelled correction ends the
    // command but keeps the bytes already written.
    user.texts = {"12 34", "^", "=", "", "?", "56 = 99", "78 9A ^", "1 . 2", "2 100"};
    expectTranscript(R"(
> MEM C000
[Set memory command] &Data for address $c000: $ff
[Set memory command] &Data for address $c002: $ff
[Set memory command] &Data for address $c001: $34
[Set memory command] &Data for address $c001: $34
[Set memory command] &Data for address $c002: $ff
[help] 0x421C
[Set memory command] &Data for address $c002: $ff
[Set memory command] &Data for address $c002: $56
[Set memory command] &Data for address $c002: $78
> MEM
[Set memory command] &Data for address $0000: $ff
[ZEL simulator message] $00000100 does not fit in 8 bits (8 bits value).
[Expression input] &Value for 8 bits value: $02
)");
    EXPECT_EQ(theMemory->getWord(0xC002), 0x019A);
    EXPECT_EQ(theMemory->getWord(0), 0x02FF);
}

TEST_F(CommandTest, DisassemblerAndLineAssemblerPlaceThePC) {
    loadCountingLoop();
    const Lines listing = execute("DA C001");
    ASSERT_EQ(listing.size(), 16);
    EXPECT_EQ(listing[1], "$C003         BRA   $C000");
    // Without an address the listing starts at the PC, which the first DA has moved to $C001.
    EXPECT_EQ(execute("DA"), listing);
    EXPECT_EQ(theKern->regPC.get(), 0xC001);

    // The assembler is run again after each accepted line. One queued answer therefore gives two
    // dialogs, the second being cancelled, and both show $d000 because this user never moves the
    // PC.
    user.texts = {"accepted"};
    EXPECT_EQ(execute("ASM D000"), Lines(2, "[line assembler] $d000"));
}

TEST_F(CommandTest, LoadCommandsAddTheExtensionAskForTheFileAndReport) {
    writeFile("test.s19", "S104C0004CEF\nS9030000FC\n");
    writeFile("test.lst", " Symbol Table \nHERE C000\n");
    // Only LLST finds an answer; the LMAP without a name meets an empty queue and ends without a
    // message.
    user.texts = {"test.lst"};
    // The last command joins the results of two files: the name HERE comes from the list file and
    // the byte $4c from the S19 file.
    expectTranscript(R"(
> LFILE test
S19 file test.s19 is loaded.
> LFILE TEST
S19 file test.s19 is loaded.
> LFILE ./test
[ZEL simulator message] File can not be opened.
> LLST
[open] *.LST|*.LST|*.*|*.*
Listfile test.lst is loaded.
> LMAP
[open] *.MAP|*.MAP|*.*|*.*
> LMAP test.lst
[ZEL simulator message] File is not an IASM MAP file.
> HERE
HERE, ROM, M $c000 = $4c.
)");
}

TEST_F(CommandTest, CommandFilesEchoTheirLinesAndALeaveKeywordEndsOnlyItsOwnFile) {
    // Q ends inner.cmd before A 2, so A is still 1 when outer.cmd goes on. The empty line in the
    // output is the echo of what follows the last line end of outer.cmd.
    writeFile("outer.cmd", "A 1\r\nLCMD inner\r\nA\r\n");
    writeFile("inner.cmd", "Q\nA 2\n");
    expectTranscript(R"(
> LCMD outer
A 1
LCMD inner
Q
Scriptfile inner.cmd is executed.
A
register A = $01.

Scriptfile outer.cmd is executed.
> LCMD absent
[ZEL simulator message] Can not load command file.
)");
}

TEST_F(CommandTest, ACommandFileThatRunsItselfEndsWithOneWarning) {
    writeFile("self.cmd", "LCMD self\nLCMD self\n");
    // Files nest 64 deep, each echoing its first line, and the next load fails. That failure must
    // end all of them: if each went on with its second line, the number of loads would double at
    // every level. The second execute shows that the depth is back at zero.
    Lines expected(64, "LCMD self");
    expected.emplace_back("[ZEL simulator message] Can not load command file.");
    EXPECT_EQ(execute("LCMD self"), expected);
    EXPECT_EQ(execute("LCMD self"), expected);
}

TEST_F(CommandTest, AnyLineLeavesTheCountsRight) {
    const auto words = splitWords("A B M G PC TCNT PORTA CC PE0 RESET L1 * ? 0 1 10 -1 C000 = !& init ( ' $ / . \xFF");
    // Default seeding gives the same sequence in every run, so a failing line can be found again.
    std::mt19937 random;
    user.saysYes = true;
    for (int i = 0; i < 5000; ++i) {
        const KeywordRow& row = keywordTable()[random() % keywordTable().size()];
        // These commands could run until duringRun reports a failure, so their keyword is left out
        // and the line consists of random words alone.
        const bool mayRunOn = row.topic == CommandTopic::Run || row.topic == CommandTopic::RunUntil ||
                              row.topic == CommandTopic::StepUntil;
        std::string line(mayRunOn ? "" : splitWords(row.keywords).front());
        // Up to four words follow, and one in four is glued to the text before it, which also
        // yields broken names and numbers.
        for (auto count = random() % 5; count > 0; --count)
            line.append(random() % 4 ? " " : "").append(words[random() % words.size()]);
        execute(line);
    }
    // PB prints one line for each breakpoint, which checks the count kept beside them.
    EXPECT_EQ(execute("PB").size(), theUIModelManager->breakpointCount);
    for (const char* command : {"DBA", "DVA", "DCV *", "DLA"})
        execute(command);
    // A byte's model lives only while something uses it. Once breakpoints, views and labels are
    // gone, a model left over means that a use was not given back.
    theUIModelManager->forEach([](AUIModel& model) { EXPECT_FALSE(asMemoryModel(model)) << model.name(); });
}

} // namespace
} // namespace zelsim
