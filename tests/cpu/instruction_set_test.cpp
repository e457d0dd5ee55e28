/*
 * Runs opcodes on the simulated CPU and on ReferenceCpu from the same random state and compares
 * registers, flags, cycles and written bytes. The opcode map is the common source: everyOpcode()
 * parses it into a table that drives both the execution test and the disassembler test. prepare()
 * gives both CPUs equal registers and puts the operands into the shared memory, which the
 * reference reads but doesn't change. A last test takes the ALU alone through the additions of
 * two-digit decimal numbers.
 */
#include "cpu/reference_cpu.h"
#include "support/chip_test.h"

#include <random>
#include <sstream>

namespace zelsim {
namespace {

// The opcode map: "@opcode" says where we are; then mnemonic, mode and cycles for each opcode, or "." for a gap.
constexpr const char* opcodeMap = R"(
@00 TEST-0 NOP-2 IDIV-41 FDIV-41 LSRD-3 ASLD-3 TAP-2 TPA-2 INX-3 DEX-3 CLV-2 SEV-2 CLC-2 SEC-2 CLI-2 SEI-2
@10 SBA-2 CBA-2 BRSETd6 BRCLRd6 BSETd6 BCLRd6 TAB-2 TBA-2 . DAA-2 . ABA-2 BSETx7 BCLRx7 BRSETx7 BRCLRx7
@20 BRAr3 BRNr3 BHIr3 BLSr3 BCCr3 BCSr3 BNEr3 BEQr3 BVCr3 BVSr3 BPLr3 BMIr3 BGEr3 BLTr3 BGTr3 BLEr3
@30 TSX-3 INS-3 PULA-4 PULB-4 DES-3 TXS-3 PSHA-3 PSHB-3 PULX-5 RTS-5 ABX-3 RTI-12 PSHX-4 MUL-10 WAI-14 SWI-14
@40 NEGA-2 . . COMA-2 LSRA-2 . RORA-2 ASRA-2 ASLA-2 ROLA-2 DECA-2 . INCA-2 TSTA-2 . CLRA-2
@50 NEGB-2 . . COMB-2 LSRB-2 . RORB-2 ASRB-2 ASLB-2 ROLB-2 DECB-2 . INCB-2 TSTB-2 . CLRB-2
@60 NEGx6 . . COMx6 LSRx6 . RORx6 ASRx6 ASLx6 ROLx6 DECx6 . INCx6 TSTx6 JMPx3 CLRx6
@70 NEGe6 . . COMe6 LSRe6 . RORe6 ASRe6 ASLe6 ROLe6 DECe6 . INCe6 TSTe6 JMPe3 CLRe6
@80 SUBA#2 CMPA#2 SBCA#2 SUBDw4 ANDA#2 BITA#2 LDAA#2 . EORA#2 ADCA#2 ORAA#2 ADDA#2 CPXw4 BSRr6 LDSw3 XGDX-3
@90 SUBAd3 CMPAd3 SBCAd3 SUBDd5 ANDAd3 BITAd3 LDAAd3 STAAd3 EORAd3 ADCAd3 ORAAd3 ADDAd3 CPXd5 JSRd5 LDSd4 STSd4
@A0 SUBAx4 CMPAx4 SBCAx4 SUBDx6 ANDAx4 BITAx4 LDAAx4 STAAx4 EORAx4 ADCAx4 ORAAx4 ADDAx4 CPXx6 JSRx6 LDSx5 STSx5
@B0 SUBAe4 CMPAe4 SBCAe4 SUBDe6 ANDAe4 BITAe4 LDAAe4 STAAe4 EORAe4 ADCAe4 ORAAe4 ADDAe4 CPXe6 JSRe6 LDSe5 STSe5
@C0 SUBB#2 CMPB#2 SBCB#2 ADDDw4 ANDB#2 BITB#2 LDAB#2 . EORB#2 ADCB#2 ORAB#2 ADDB#2 LDDw3 . LDXw3 STOP-2
@D0 SUBBd3 CMPBd3 SBCBd3 ADDDd5 ANDBd3 BITBd3 LDABd3 STABd3 EORBd3 ADCBd3 ORABd3 ADDBd3 LDDd4 STDd4 LDXd4 STXd4
@E0 SUBBx4 CMPBx4 SBCBx4 ADDDx6 ANDBx4 BITBx4 LDABx4 STABx4 EORBx4 ADCBx4 ORABx4 ADDBx4 LDDx5 STDx5 LDXx5 STXx5
@F0 SUBBe4 CMPBe4 SBCBe4 ADDDe6 ANDBe4 BITBe4 LDABe4 STABe4 EORBe4 ADCBe4 ORABe4 ADDBe4 LDDe5 STDe5 LDXe5 STXe5
@1808 INY-4 DEY-4 @181C BSETy8 BCLRy8 BRSETy8 BRCLRy8 @1830 TSY-4 @1835 TYS-4 . . PULY-6 . ABY-4 . PSHY-5
@1860 NEGy7 . . COMy7 LSRy7 . RORy7 ASRy7 ASLy7 ROLy7 DECy7 . INCy7 TSTy7 JMPy4 CLRy7
@188C CPYw5 . . XGDY-4 @189C CPYd6 @18BC CPYe7 @18CE LDYw4 @18DE LDYd5 STYd5 @18FE LDYe6 STYe6
@18A0 SUBAy5 CMPAy5 SBCAy5 SUBDy7 ANDAy5 BITAy5 LDAAy5 STAAy5 EORAy5 ADCAy5 ORAAy5 ADDAy5 CPYy7 JSRy7 LDSy6 STSy6
@18E0 SUBBy5 CMPBy5 SBCBy5 ADDDy7 ANDBy5 BITBy5 LDABy5 STABy5 EORBy5 ADCBy5 ORABy5 ADDBy5 LDDy6 STDy6 LDYy6 STYy6
@1A83 CPDw5 @1A93 CPDd6 @1AA3 CPDx7 @1AB3 CPDe7 @1AAC CPYx7 @1AEE LDYx6 STYx6
@CDA3 CPDy7 @CDAC CPXy7 @CDEE LDXy6 STXy6)";

// The defaults describe a gap in the map: an illegal opcode has no operand and takes 9 cycles to
// enter its trap.
struct Opcode {
    std::string mnemonic = "ERROR";
    char mode = '-';
    unsigned cycles = 9;
};

std::map<Bytes, Opcode> everyOpcode() {
    const auto bytesOf = [](unsigned code) {
        return code > 0xFF ? Bytes{std::uint8_t(code >> 8), std::uint8_t(code)} : Bytes{std::uint8_t(code)};
    };
    std::map<Bytes, Opcode> opcodes;
    // Each code starts as illegal, and the map then overwrites the legal ones. Page 0 has to come
    // first, because the later pages erase their own prefix byte from it: 0x18 alone is not a
    // whole opcode.
    for (const unsigned page : {0x00, 0x18, 0x1A, 0xCD}) {
        for (unsigned code = 0; code < 256; ++code)
            opcodes[bytesOf(page << 8 | code)] = {};
        if (page != 0)
            opcodes.erase(bytesOf(page));
    }
    std::istringstream words(opcodeMap);
    unsigned code = 0;
    for (std::string word; words >> word; ++code) {
        // Mnemonics are upper case and modes are not, so the first match splits the word:
        // "BRSETd6" becomes BRSET, mode 'd' and 6 cycles.
        const std::size_t mode = word.find_first_of("-#wdexyr");
        // One less than the stated opcode, because the loop increments code before it reads the
        // next word.
        if (word[0] == '@')
            code = std::stoul(word.substr(1), nullptr, 16) - 1;
        else if (word != ".")
            opcodes[bytesOf(code)] = {word.substr(0, mode), word[mode], unsigned(std::stoul(word.substr(mode + 1)))};
    }
    return opcodes;
}

class InstructionSet : public ChipTest {
protected:
    /// Half of the time a value at which some flag turns.
    std::uint8_t anyByte() {
        static constexpr std::uint8_t edges[] = {0x00, 0x01, 0x0F, 0x10, 0x7F, 0x80, 0x99, 0xFF};
        return random() % 2 ? edges[random() % 8] : random();
    }
    int anyWord() {
        // The high byte is drawn in a statement of its own. Within one expression the order of the
        // two calls would be unspecified, and the random sequence could differ between compilers.
        const int high = anyByte();
        return high * 256 + anyByte();
    }

    /// Random registers and operands, with every address inside RAM.
    ReferenceCpu prepare(const Bytes& code, const Opcode& opcode) {
        ReferenceCpu cpu;
        // The stack pointer lies from 0x100 to 0x1FF, so a frame of 9 bytes pushed or pulled stays
        // inside RAM.
        cpu.a = anyByte(), cpu.b = anyByte(), cpu.cc = random() % 256, cpu.sp = 0x100 + random() % 0x100;
        // An index register in use stays below 0xE00: with the largest offset, 0xDFF + 0xFF =
        // 0xEFE, even a word ends below the registers at 0x1000. An index register not in use may
        // hold any value.
        cpu.x = opcode.mode == 'x' ? anyWord() % 0xE00 : anyWord();
        cpu.y = opcode.mode == 'y' ? anyWord() % 0xE00 : anyWord();
        // The reference starts behind the opcode, the real CPU on its first byte.
        cpu.pc = origin + static_cast<int>(code.size());
        place(origin, code);
        // Three bytes cover the longest operand: address or offset, mask and branch distance. In
        // mode 'e' the first is the high address byte, kept below 0x0E for the same reason as the
        // index.
        place(cpu.pc, {std::uint8_t(opcode.mode == 'e' ? random() % 0xE : anyByte()), anyByte(), anyByte()});
        theKern->regD.set(cpu.a << 8 | cpu.b);
        theKern->regX.set(cpu.x);
        theKern->regY.set(cpu.y);
        theKern->regSP.set(cpu.sp);
        theKern->ccr.set(cpu.cc);
        theKern->regPC.set(origin);
        return cpu;
    }

    // Seeded by default, so each run draws the same sequence and a failure can be repeated.
    std::minstd_rand random;
};

TEST_F(InstructionSet, EveryOpcodeGivesTheResultFlagsAndCyclesOfTheReference) {
    theMemory->setRAMPages(16);
    // The vectors of SWI and of an illegal opcode; they differ, so that a mix-up shows in the PC.
    theMemory->setWord(0xFFF6, 0xD006);
    theMemory->setWord(0xFFF8, 0xD008);
    int instructions = 0;
    for (const auto& [code, opcode] : everyOpcode()) {
        const bool legal = opcode.mnemonic != "ERROR";
        instructions += legal;
        for (unsigned address = 0; legal && address < 0x1000; ++address)
            theMemory->cell(address).set(anyByte());
        // A gap in the map needs one round only, as its trap doesn't depend on operands.
        for (int round = 0; round < (legal ? 150 : 1); ++round) {
            theKern->regPC.set(origin + 0x100); // Ends a WAI or STOP of the round before.
            execute({0x01});
            ReferenceCpu cpu = prepare(code, opcode);
            // The reference has to go first: it reads operands from the shared memory, which the
            // step below may change.
            cpu.execute(opcode.mnemonic, opcode.mode);
            const std::uint32_t start = now();
            theKern->step();

            const Kern& k = *theKern;
            // D is compared as well as A and B, which catches a D that no longer agrees with its
            // halves.
            const std::vector<int> got{k.regA.get(),  k.regB.get(),  k.regD.get(), k.regX.get(),      k.regY.get(),
                                       k.regSP.get(), k.regPC.get(), k.ccr.get(),  int(now() - start)};
            ASSERT_EQ(got, (std::vector{cpu.a, cpu.b, cpu.a * 256 + cpu.b, cpu.x, cpu.y, cpu.sp, cpu.pc, cpu.cc,
                                        int(opcode.cycles)}))
                << opcode.mnemonic << opcode.mode;
            for (const auto& [address, byte] : cpu.written)
                ASSERT_EQ(theMemory->cell(address).get(), byte) << opcode.mnemonic << opcode.mode;
        }
    }
    // Guards the map itself: a word lost, or placed on an opcode already taken, lowers the count.
    EXPECT_EQ(instructions, 308);
}

TEST_F(InstructionSet, EveryOpcodeDisassembles) {
    // The texts belong to the operand bytes 0A B0 80 placed below. A branch of two bytes ends at
    // 0xE001, so its target is 0xE001 + 0x0A = 0xE00B; BRSET and BRCLR end at 0xE003, and 0x80
    // means -128, which gives 0xDF83.
    const std::map<char, std::pair<std::string, int>> operands{
        {'-', {"", 0}},      {'#', {"#$0A", 1}}, {'w', {"#$0AB0", 2}}, {'d', {"$000A", 1}},
        {'e', {"$0AB0", 2}}, {'x', {"A,X", 1}},  {'y', {"A,Y", 1}},    {'r', {"$E00B", 1}}};
    for (const auto& [code, opcode] : everyOpcode()) {
        // A copy, so the changes below don't reach the table.
        auto [operand, length] = operands.at(opcode.mode);
        if (opcode.mnemonic == "ERROR")
            operand = "ONBEKENDE OPCODE";
        else if (opcode.mnemonic == "BSET" || opcode.mnemonic == "BCLR")
            operand += ",#$B0", length = 2;
        else if (opcode.mnemonic == "BRSET" || opcode.mnemonic == "BRCLR")
            operand += ",#$B0,$DF83", length = 3;

        // The opcode ends just below 0xE000, so its operands start there whether it has one byte
        // or two.
        std::uint16_t address = 0xE000 - code.size();
        place(address, code);
        place(0xE000, {0x0A, 0xB0, 0x80});
        const std::string expected = (code.size() == 1 ? "$DFFF         " : "$DFFE         ") + opcode.mnemonic +
                                     std::string(6 - opcode.mnemonic.size(), ' ') + operand;
        EXPECT_EQ(theKern->disassemble(address), expected);
        // disassemble() also moves the address behind the instruction, which is what a listing
        // continues from.
        EXPECT_EQ(address, 0xE000 + length) << expected;
    }
}

TEST_F(InstructionSet, DaaMakesEveryAdditionOfDecimalNumbersDecimal) {
    // Keeps two digits: 135 becomes 0x35, and the hundred has to appear in the carry.
    const auto bcd = [](int n) { return n / 10 % 10 * 16 + n % 10; };
    for (int a = 0; a < 100; ++a) {
        for (int b = 0; b < 100; ++b) {
            // daa() needs the flags that add8() leaves behind: 9 + 9 and 12 + 0 both add up to
            // 0x12, and only the half carry tells that the first must become 0x18.
            ASSERT_EQ(theAlu.daa(theAlu.add8(bcd(a), bcd(b))), bcd(a + b));
            ASSERT_EQ(theAlu.isSet(Alu::C), a + b > 99);
        }
    }
}

} // namespace
} // namespace zelsim
