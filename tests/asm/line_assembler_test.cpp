/*
 * Checks the assembler that takes one line at a time and writes its bytes straight into the
 * simulator's memory. The helper places the location counter, assembles a line and reads back the
 * bytes between the old and the new counter, or gives the first error instead. The first tests
 * cover labels and messages; the later ones compare the assembler with the disassembler, once
 * starting from every mnemonic and once from every opcode. All of them work on the global memory
 * and label table, so within a test the order of the lines matters.
 */
#include "asm/line_assembler.h"

#include "asm/keys.h"
#include "asm_fixture.h"
#include "platform/ascii.h"

#include <map>

namespace zelsim {
namespace {

using LineAssembler = AsmTest;

/// The bytes of the line, or its first error.
std::string assembleAt(RegelAssem& assembler, std::uint16_t address, const std::string& line) {
    assembler.setLocationCounter(address);
    if (const auto errors = assembler.assembleLine(line); !errors.empty())
        return std::to_string(errors[0].column) + '^' + errors[0].message;
    // The cast makes the size right across the end of memory: from $FFFF to $0002 is 3 bytes.
    return memoryAt(address, static_cast<std::uint16_t>(assembler.locationCounter() - address));
}

void poke(std::uint16_t address, const std::vector<int>& bytes) {
    // The 16-bit address wraps, so bytes behind $FFFF land at $0000.
    for (const int byte : bytes)
        theMemory->cell(address++).set(byte);
}

TEST_F(LineAssembler, WorksWithTheSimulatorsLabels) {
    RegelAssem assembler;
    EXPECT_EQ(assembleAt(assembler, 0x10, " LDAA PORTA"), "B6 10 00");
    // Unlike an assembly from a file, this one sees the simulator's labels, and so it can also
    // clash with them.
    EXPECT_EQ(assembleAt(assembler, 0x10, "PORTA NOP"), "0^This label already exists.");
    EXPECT_EQ(label("PORTA"), 0x1000);

    EXPECT_EQ(assembleAt(assembler, 0x10, "loop: BRA LOOP"), "20 FE");
    EXPECT_EQ(label("LOOP"), 0x10);
    EXPECT_EQ(assembleAt(assembler, 0x20, "LOOP EQU 10"), "") << "from now on it replaces labels";
    EXPECT_EQ(assembleAt(assembler, 0x20, " LDAA LOOP"), "96 0A");

    // A line with an error leaves nothing behind: no label, no bytes and no step of the location
    // counter.
    EXPECT_EQ(assembleAt(assembler, 0x20, "NEW LDAB #256"), "10^The value of this expression must fit in 8 bits.");
    EXPECT_EQ(label("NEW"), -1);
    EXPECT_EQ(memoryAt(0x20, 2), "96 0A");
    EXPECT_EQ(assembler.locationCounter(), 0x20);
}

TEST_F(LineAssembler, ReportsWhatItCouldNotDo) {
    {
        RegelAssem assembler;
        EXPECT_EQ(assembleAt(assembler, 0x10, "#INCLUDE 'NONE'"), "0^The file \"NONE\" can not be opened.");
        EXPECT_EQ(assembleAt(assembler, 0x10, " NOP"), "01");
        assembleAt(assembler, 0x800, " NOP");
    }
    // Read after the assembler is destroyed, so that messages it gives as late as that are
    // included. A missing include is an error of the line, not a message to the user.
    EXPECT_THAT(user.takeLines(), testing::ElementsAre(testing::HasSubstr("Write to address $0800 while")));
}

TEST_F(LineAssembler, TheCpuReadsEveryMnemonicInEveryModeAsItWasWritten) {
    // These names share their opcodes with another name, and the disassembler can show only one of
    // them.
    const std::map<std::string, std::string> shownAs = {
        {"BHS", "BCC"}, {"BLO", "BCS"},   {"CMPD", "CPD"},  {"CMPX", "CPX"},  {"CMPY", "CPY"},
        {"LSL", "ASL"}, {"LSLA", "ASLA"}, {"LSLB", "ASLB"}, {"LSLD", "ASLD"},
    };
    // Operands are spelled as the disassembler shows them, so one string serves as input and as
    // expected output. $0012 stands for direct mode where there is one, and >$0012 for the
    // extended form of the same address. The branch target $C010 is within reach of $C000.
    const std::map<KeyClass, Lines> operandsOf = {
        {KeyClass::Inherent, {""}},
        {KeyClass::Branch, {"$C010"}},
        {KeyClass::Operand8, {"#$12", "$0012", ">$0012", "$1234", "$12,X", "$12,Y"}},
        {KeyClass::Operand16, {"#$1234", "$0012", ">$0012", "$1234", "$12,X", "$12,Y"}},
        {KeyClass::Memory, {"$0012", "$1234", "$12,X", "$12,Y"}},
        {KeyClass::Store, {"$0012", ">$0012", "$1234", "$12,X", "$12,Y"}},
        {KeyClass::Bit, {"$0012,$34", "$12,X,$34", "$12,Y,$34"}},
        {KeyClass::BitBranch, {"$0012,$34,$C010", "$12,X,$34,$C010", "$12,Y,$34,$C010"}},
    };
    RegelAssem assembler;
    int mnemonics = 0;
    for (const auto* element : keyTabel().elements()) {
        const auto& [name, key] = *element;
        if (!key.isInstruction())
            continue;
        ++mnemonics;
        std::string shown = shownAs.contains(name) ? shownAs.at(name) : name;
        // The name fills a field of six characters; for an instruction without an operand the
        // blanks are trimmed off again.
        shown.resize(6, ' ');
        for (const std::string& operand : operandsOf.at(key.keyClass)) {
            SCOPED_TRACE(name + ' ' + operand);
            ASSERT_THAT(assembleAt(assembler, 0xC000, ' ' + name + ' ' + operand), Not(testing::HasSubstr("^")));
            EXPECT_EQ(editableInstruction(0xC000), trim(shown + operand));
            std::uint16_t next = 0xC000;
            theKern->disassemble(next);
            // The disassembler must consume as many bytes as the assembler wrote.
            EXPECT_EQ(next, assembler.locationCounter());
        }
    }
    // Guards against a table that lost entries, which the loop alone would not notice.
    EXPECT_EQ(mnemonics, 148);
}

TEST_F(LineAssembler, EveryOpcodeOfferedForEditingAssemblesToTheSameBytes) {
    std::vector<std::vector<int>> opcodes;
    // Each value is tried plain and behind each of the three prefixes, 1024 combinations in all.
    for (int opcode = 0; opcode <= 0xFF; ++opcode)
        opcodes.insert(opcodes.end(), {{opcode}, {0x18, opcode}, {0x1A, opcode}, {0xCD, opcode}});

    RegelAssem assembler;
    // At these addresses branches lead across the ends of the address space, and an instruction lies across them.
    for (const std::uint16_t address : {0xC000, 0x0000, 0xFFF0, 0xFFFF}) {
        // Among the operand bytes are $7F and $80, the longest branches forward and backward.
        for (const std::vector<int>& operand :
             {std::vector{0x00, 0x10, 0x7F}, {0x7F, 0xAB, 0x80}, {0x80, 0x00, 0x00}}) {
            for (const std::vector<int>& opcode : opcodes) {
                poke(address, opcode);
                poke(address + opcode.size(), operand);
                std::uint16_t next = address;
                const std::string shown = theKern->disassemble(next);
                const std::string bytes = memoryAt(address, static_cast<std::uint16_t>(next - address));
                // Both texts and the bytes must be taken before the next step overwrites them.
                const std::string text = editableInstruction(address);
                // No instruction is longer than five bytes, so the old ones are gone and a match
                // can only come from the assembler.
                poke(address, {0x55, 0x55, 0x55, 0x55, 0x55});

                ASSERT_EQ(assembleAt(assembler, address, ' ' + text), bytes) << text;
                // The text falls back to FCB exactly for the opcodes that the disassembler does
                // not know.
                ASSERT_EQ(text.starts_with("FCB"), shown.ends_with("ONBEKENDE OPCODE")) << shown;
            }
        }
    }
}

} // namespace
} // namespace zelsim
