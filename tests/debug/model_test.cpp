/*
 * Checks the models that stand between names and the simulated hardware. A typed name is looked
 * up, its text is read in the model's numeral system, checked against its width and stored, and
 * the same model prints the result. Some models reach further than one register: a timer word
 * spans two memory cells, and the RESET pin restarts the processor. Input that fails goes to a
 * dialog, whose answer must pass the width check as well.
 */
#include "debug/debug_test.h"

namespace zelsim {
namespace {

using ModelTest = DebugTest;

TEST_F(ModelTest, EveryNameGivesItsEntryOfTheTable) {
    const std::tuple<int, std::string_view, std::string_view> rows[] = {
        {0, "A", "register A = $bd."},
        {1, "B", "register B = $98."},
        {3, "C CLOCK CLOCKCYCLES KLOK KLOKCYCLES", "number of Clock cycles = 0."},
        {5, "D", "register D = $bd98."},
        {6, "X IX", "register X = $0001."},
        {7, "Y IY", "register Y = $0002."},
        {8, "SP S", "Stack Pointer = $00ff."},
        {9, "PC IP", "Program Counter = $c000."},
        {10, "TCNT", "TCNT M $100E = $0000."},
        {18, "TOC5", "TOC5 M $101E = $ffff."},
        {22, "CC CCR", "Condition Code register = %01010000."},
        {23, "PA0 IC3", "Pin PA0/IC3 = %0."},
        {30, "PA7 OC1", "Pin PA7/OC1 = %0."},
        {38, "PB7", "Pin PB7 = %0."},
        {39, "PC0", "Pin PC0 = %0."},
        {47, "PD0 RXD", "Pin PD0/RxD = %0."},
        {52, "PD5 SS", "Pin PD5/SS = %0."},
        {53, "RESET", "Pin RESET = %1."},
        {57, "STRB", "Pin STRB = %0."},
        {66, "PE7", "Pin PE7 (Analog voltage) = 0 mV."},
        {68, "VRH", "Pin Vrh (Analog voltage) = 5000 mV."},
    };
    // Different values, so that X and Y can not be mistaken for each other.
    theKern->regX.set(1);
    theKern->regY.set(2);
    for (const auto& [index, names, line] : rows) {
        for (const std::string_view name : splitWords(names)) {
            EXPECT_EQ(theUIModelManager->lookup(name).get(), &uiModel(static_cast<ModelIndex>(index))) << name;
            EXPECT_EQ(execute(toLower(name)), Lines{std::string(line)});
        }
    }
    // Labels keep models of their bytes, which would add lines to the list.
    theLabelTable->removeAll();
    EXPECT_EQ(execute("PNA").size(), modelCount - 7) << "each once, without the entry models";
}

TEST_F(ModelTest, ValuesAreReadInTheModelsRadixAndMustFit) {
    // Negative input may use the full width: -100 is accepted for A and leaves $00, and with $FF
    // in B this makes D $00ff. Just outside the range, 1FF and -10001 are refused. A cancelled
    // dialog leaves the old value, and M needs a blank before its address, as M10 is one name.
    expectTranscript(R"(
> A -100
> B -1
> D
register D = $00ff.
> A 1FF
[ZEL simulator message] $000001ff does not fit in 8 bits (register A).
[Expression input] &Value for register A: $00
> SP -10001
[ZEL simulator message] $fffeffff does not fit in 16 bits (Stack Pointer).
[Expression input] &Value for Stack Pointer: $00ff
> PA0 -1
[ZEL simulator message] $ffffffff does not fit in 1 bit (Pin PA0/IC3).
[Expression input] &Value for Pin PA0/IC3: %0
> PB0 1
[User error] This OUTPUT pin can only be changed from within a program.
> CLOCK 4000000000
> CLOCK
number of Clock cycles = 4000000000.
> A 1G+2 rest
[Expression input] &Value for register A: 1G+2 rest
> G 8+8 'z
> M $10
M $0010 = $7a.
> M10 5
Error: unknown name "M10 5".
)");
    // The byte's model was made for the commands above and must not outlive them.
    EXPECT_FALSE(hasModelOf(0x10));
}

TEST_F(ModelTest, ADialogsValueGoesWholeToTheWidthCheck) {
    // $12345 is too wide, so SP is asked for again; $FFFFC000 is a negative 16-bit value and is
    // stored as $C000. The last answer serves the unreadable input for A.
    user.values = {0x12345, 0xFFFFC000, 0x77};
    expectTranscript(R"(
> SP 10000
[ZEL simulator message] $00010000 does not fit in 16 bits (Stack Pointer).
[Expression input] &Value for Stack Pointer: $00ff
[ZEL simulator message] $00012345 does not fit in 16 bits (Stack Pointer).
[Expression input] &Value for Stack Pointer: $00ff
> SP
Stack Pointer = $c000.
> A (
[Expression input] &Value for register A: (
> A
register A = $77.
)");
}

TEST_F(ModelTest, NumeralSystems) {
    // The refused question of DEC changes nothing, while BIN * converts without asking. The byte
    // at $0010 gets its model only afterwards and so starts in hexadecimal.
    expectTranscript(R"(
> OCT A
> A 17
> PN A
register A = @017.
> DEC
[ZEL simulator question] Do you want to change the default numeral system of each name
> A
register A = @017.
> BIN *
> A
register A = %00001111.
> M 10
M $0010 = $ff.
> DECA
> PORTB
PORTB, M $1004 = 0.
> HEXA
> VRH
Pin Vrh (Analog voltage) = $00001388 mV.
)");
}

TEST_F(ModelTest, ATimerWordIsStoredLowByteFirstAndFollowsItsCellsOnlyWhileWatched) {
    AUIModel& toc1 = uiModel(ModelIndex::TOC1);
    std::vector<std::uint32_t> seen;
    const auto watcher = toc1.watch([&] { seen.push_back(toc1.get()); });
    // Each cell signals by itself: from $FFFF the low byte gives $FF34 first, then the high byte
    // $1234.
    toc1.set(0x1234);
    watcher->listen(false);
    EXPECT_FALSE(theMemory->cell(reg::TOC1).isObserved());
    // Not seen, as the watcher is off; its low byte still shows later, when $9A in the high cell
    // gives $9A78.
    toc1.set(0x5678);
    watcher->listen(true);
    poke(reg::TOC1, {0x9A});
    EXPECT_THAT(seen, testing::ElementsAre(0xFF34, 0x1234, 0x9A78));
}

TEST_F(ModelTest, ResetGoingLowStartsAtTheVector) {
    poke(0xFFFE, {0xD1, 0x23});
    // CC is read in binary, so this sets the four lowest flags. The reset replaces the register
    // with $50 instead of adding to it.
    execute("CC 1111");
    execute("RESET 0");
    EXPECT_EQ(theKern->pc.get(), 0xD123);
    EXPECT_EQ(theKern->ccr.get(), 0x50);
}

TEST_F(ModelTest, ANodeIsAModelLikeAnyOtherButCanNotTakeANameInUse) {
    const auto node = [] { return std::make_unique<UIModelNode<Word>>("Node (1)", Radix::Hexadecimal); };
    // The manager refuses a name in use and returns null; otherwise it returns the inserted model,
    // which can be used at once.
    EXPECT_EQ(theUIModelManager->insert(node(), "A"), nullptr);
    theUIModelManager->insert(node(), "Node (1)")->addBreakpointAt(5);
    EXPECT_EQ(execute("PB"), Lines{"Breakpoint: Node (1) = $0005"});
}

} // namespace
} // namespace zelsim
