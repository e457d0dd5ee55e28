/*
 * Creates one instruction object per opcode form and points the matching slot of an opcode page at
 * it. `build` first fills all four pages with the illegal instruction and then lets each group
 * function overwrite the slots it knows, so that whatever remains is illegal. `addFamily` turns
 * one mnemonic into a form per addressing mode, with its cycles, and `add` stores each form. The
 * objects belong to the CPU's instruction list; the pages hold plain pointers to them.
 */
#include "cpu/opcode_map.h"

namespace zelsim {

// The prebyte in the high byte chooses the page and the low byte the slot: 0x1808 lands in slot
// 0x08 of `page18`, 0x08 in the same slot of `page0`. A slot that is already filled is overwritten
// without notice.
template <class Instruction>
void OpcodeMap::add(unsigned opcode, std::string_view mnemonic, unsigned cycles, Instruction instruction, Mode mode) {
    instruction.mnemonic = mnemonic;
    instruction.cycles = cycles;
    instruction.mode = mode;
    // The list owns the object. When it grows it moves the `unique_ptr`s and not the instructions,
    // so the raw pointers in the pages stay valid.
    kern.instructions.push_back(std::make_unique<Instruction>(std::move(instruction)));
    (kern.*Kern::pageOf(opcode >> 8))[opcode & 0xFF] = kern.instructions.back().get();
}

// Direct addressing saves one cycle and immediate addressing two; a prebyte costs one.
template <class Instruction>
void OpcodeMap::addFamily(const Family& family, const Instruction& instruction, Mode immediate) {
    // `saved` is taken off the extended form's cycles. SUBD has 6: immediate 0x83 takes 4, direct
    // 0x93 takes 5, extended 0xB3 takes 6 and 0x18A3, behind its prebyte, 7. Opcode 0 can mark a
    // missing mode because the one instruction at 0x00, TEST, goes through `add` directly.
    const auto form = [&](unsigned opcode, Mode mode, unsigned saved) {
        if (opcode != 0)
            add(opcode, family.mnemonic, family.cycles - saved + (opcode > 0xFF ? 1 : 0), instruction, mode);
    };
    form(family.immediate, immediate, 2);
    form(family.direct, Mode::Direct, 1);
    form(family.indexedX, Mode::IndexedX, 0);
    form(family.extended, Mode::Extended, 0);
    form(family.indexedY, Mode::IndexedY, 0);
}

void OpcodeMap::build() {
    // This has to be the first instruction added, since `front` is what fills the pages. Its own
    // slot, 0x00, passes to TEST later.
    add(0, "Error", 0, Byzonder(&Kern::illegalOpcode, &kern), Mode::Illegal);
    for (Kern::Page* page : {&kern.page0, &kern.page18, &kern.page1A, &kern.pageCD})
        page->fill(kern.instructions.front().get());

    addSpecials();
    addRegisterInstructions();
    addStackInstructions();
    addBranches();
    addBitInstructions();
    addUnaryGroup();
    addAccumulatorGroup('A', &kern.regA, 0x80);
    addAccumulatorGroup('B', &kern.regB, 0xC0);
    addWordInstructions();
}

void OpcodeMap::addSpecials() {
    struct Row {
        const char* mnemonic;
        unsigned opcode;
        unsigned cycles;
        void (Kern::*body)();
    };
    // The three prebytes are instructions of page 0 that execute from another page. They count no
    // cycles because the opcode behind them has the extra one included: XGDX takes 3 and XGDY 4.
    // On the prebyte pages these slots stay illegal, so prebytes cannot be chained.
    static constexpr Row rows[] = {
        {"", 0x18, 0, &Kern::prebyte18},  {"", 0x1A, 0, &Kern::prebyte1A}, {"", 0xCD, 0, &Kern::prebyteCD},
        {"TEST", 0x00, 0, &Kern::test},   {"NOP", 0x01, 2, &Kern::nop},    {"IDIV", 0x02, 41, &Kern::idiv},
        {"FDIV", 0x03, 41, &Kern::fdiv},  {"RTS", 0x39, 5, &Kern::rts},    {"RTI", 0x3B, 12, &Kern::rti},
        {"WAI", 0x3E, 14, &Kern::wai},    {"SWI", 0x3F, 14, &Kern::swi},   {"STOP", 0xCF, 2, &Kern::stop},
        {"XGDX", 0x8F, 3, &Kern::xgdx},   {"TSX", 0x30, 3, &Kern::tsx},    {"TXS", 0x35, 3, &Kern::txs},
        {"XGDY", 0x188F, 4, &Kern::xgdy}, {"TSY", 0x1830, 4, &Kern::tsy},  {"TYS", 0x1835, 4, &Kern::tys},
    };
    for (const Row& row : rows)
        add(row.opcode, row.mnemonic, row.cycles, Byzonder(row.body, &kern));
}

void OpcodeMap::addRegisterInstructions() {
    add(0x04, "LSRD", 3, Reg_geen(&D_reg::lsr, &kern.regD));
    add(0x05, "ASLD", 3, Reg_geen(&D_reg::asl, &kern.regD));
    add(0x3D, "MUL", 10, Reg_geen(&D_reg::mul, &kern.regD));
    add(0x08, "INX", 3, Reg_geen(&Xy_reg::inc, &kern.regX));
    add(0x09, "DEX", 3, Reg_geen(&Xy_reg::dec, &kern.regX));
    add(0x1808, "INY", 4, Reg_geen(&Xy_reg::inc, &kern.regY));
    add(0x1809, "DEY", 4, Reg_geen(&Xy_reg::dec, &kern.regY));
    add(0x31, "INS", 3, Reg_geen(&Sp_reg::inc, &kern.regSP));
    add(0x34, "DES", 3, Reg_geen(&Sp_reg::dec, &kern.regSP));
    add(0x0A, "CLV", 2, Reg_geen(&Ccr::clearV, &kern.ccr));
    add(0x0B, "SEV", 2, Reg_geen(&Ccr::setV, &kern.ccr));
    add(0x0C, "CLC", 2, Reg_geen(&Ccr::clearC, &kern.ccr));
    add(0x0D, "SEC", 2, Reg_geen(&Ccr::setC, &kern.ccr));
    add(0x0E, "CLI", 2, Reg_geen(&Ccr::clearI, &kern.ccr));
    add(0x0F, "SEI", 2, Reg_geen(&Ccr::setI, &kern.ccr));
    add(0x19, "DAA", 2, Reg_geen(&Bit8if::daa, &kern.regA));

    add(0x3A, "ABX", 3, Reg_reg(&Xy_reg::abx, &kern.regX, &kern.regB));
    add(0x183A, "ABY", 4, Reg_reg(&Xy_reg::abx, &kern.regY, &kern.regB));
    add(0x06, "TAP", 2, Reg_reg(&Ccr::tap, &kern.ccr, &kern.regA));
    // TPA uses `write`, which stores without the ALU and so leaves the flags alone, whereas TAB
    // and TBA use `ld`, which passes the byte through the ALU.
    add(0x07, "TPA", 2, Reg_reg(&Bit8if::write, &kern.regA, &kern.ccr));
    add(0x10, "SBA", 2, Reg_reg(&Bit8if::sub, &kern.regA, &kern.regB));
    add(0x11, "CBA", 2, Reg_reg(&Bit8if::cmp, &kern.regA, &kern.regB));
    add(0x1B, "ABA", 2, Reg_reg(&Bit8if::add, &kern.regA, &kern.regB));
    add(0x16, "TAB", 2, Reg_reg(&Bit8if::ld, &kern.regB, &kern.regA));
    add(0x17, "TBA", 2, Reg_reg(&Bit8if::ld, &kern.regA, &kern.regB));
}

// The byte pushes and all pulls go through `write` or `set` instead of `ld`, and so past the ALU.
void OpcodeMap::addStackInstructions() {
    add(0x36, "PSHA", 3, Mem_bit8(&Bit8if::write, &kern.regA), Mode::Push8);
    add(0x37, "PSHB", 3, Mem_bit8(&Bit8if::write, &kern.regB), Mode::Push8);
    add(0x32, "PULA", 4, Bit8_mem(&Bit8if::write, &kern.regA), Mode::Pull8);
    add(0x33, "PULB", 4, Bit8_mem(&Bit8if::write, &kern.regB), Mode::Pull8);
    add(0x3C, "PSHX", 4, Mem_bit16(&kern.regX), Mode::Push16);
    add(0x183C, "PSHY", 5, Mem_bit16(&kern.regY), Mode::Push16);
    add(0x38, "PULX", 5, Bit16_mem16(&Bit16reg::set, &kern.regX), Mode::Pull16);
    add(0x1838, "PULY", 6, Bit16_mem16(&Bit16reg::set, &kern.regY), Mode::Pull16);
}

void OpcodeMap::addBranches() {
    // From $20 up the branches come in pairs: the even opcode branches when the condition fails, the odd when it holds.
    struct Pair {
        const char* whenNot;
        const char* when;
        Bit16_branch::Condition condition;
    };
    // Each condition reads the flags when the branch runs. The first one never holds, so BRA
    // always branches and BRN never does. For BGE, comparing $7F with $FF (127 with -1) gives $80
    // with N and V both set; they are equal, so the condition fails and BGE branches.
    static constexpr Pair pairs[] = {
        {"BRA", "BRN", [] { return false; }},
        {"BHI", "BLS", [] { return theAlu.isSet(Alu::C) || theAlu.isSet(Alu::Z); }},
        {"BCC", "BCS", [] { return theAlu.isSet(Alu::C); }},
        {"BNE", "BEQ", [] { return theAlu.isSet(Alu::Z); }},
        {"BVC", "BVS", [] { return theAlu.isSet(Alu::V); }},
        {"BPL", "BMI", [] { return theAlu.isSet(Alu::N); }},
        {"BGE", "BLT", [] { return theAlu.isSet(Alu::N) != theAlu.isSet(Alu::V); }},
        {"BGT", "BLE", [] { return theAlu.isSet(Alu::Z) || theAlu.isSet(Alu::N) != theAlu.isSet(Alu::V); }},
    };
    // The order of `pairs` is the opcode order: eight pairs fill 0x20 to 0x2F, so BNE, in the
    // fourth, gets 0x26.
    unsigned opcode = 0x20;
    for (const Pair& pair : pairs) {
        add(opcode++, pair.whenNot, 3, Bit16_branch(pair.condition, false), Mode::Relative);
        add(opcode++, pair.when, 3, Bit16_branch(pair.condition, true), Mode::Relative);
    }
    add(0x8D, "BSR", 6, Byzonder(&Kern::bsr, &kern), Mode::Relative);
    addFamily({"JMP", 3, 0, 0, 0x6E, 0x7E, 0x186E}, Jmp());
    addFamily({"JSR", 6, 0, 0x9D, 0xAD, 0xBD, 0x18AD}, Jsr());
}

void OpcodeMap::addBitInstructions() {
    // No extended form exists in this group, but the cycles are still counted from one of 7:
    // direct takes 6, indexed by X 7 and indexed by Y 8.
    addFamily({"BSET", 7, 0, 0x14, 0x1C, 0, 0x181C}, Mem_mem(&Bit8if::bset));
    addFamily({"BCLR", 7, 0, 0x15, 0x1D, 0, 0x181D}, Mem_mem(&Bit8if::bclr));
    addFamily({"BRSET", 7, 0, 0x12, 0x1E, 0, 0x181E}, Brset_clr(true));
    addFamily({"BRCLR", 7, 0, 0x13, 0x1F, 0, 0x181F}, Brset_clr(false));
}

void OpcodeMap::addUnaryGroup() {
    struct Row {
        unsigned n;
        const char* stem;
        Unary8 operation;
    };
    static constexpr Row rows[] = {
        {0x0, "NEG", &Bit8if::neg}, {0x3, "COM", &Bit8if::com}, {0x4, "LSR", &Bit8if::lsr}, {0x6, "ROR", &Bit8if::ror},
        {0x7, "ASR", &Bit8if::asr}, {0x8, "ASL", &Bit8if::asl}, {0x9, "ROL", &Bit8if::rol}, {0xA, "DEC", &Bit8if::dec},
        {0xC, "INC", &Bit8if::inc}, {0xD, "TST", &Bit8if::tst}, {0xF, "CLR", &Bit8if::clr},
    };
    // NEG, with n 0, gets 0x40, 0x50, 0x60, 0x70 and 0x1860. The values of n without a row stay
    // illegal, except at 0x6E, 0x7E and 0x186E, which belong to JMP.
    for (const auto& [n, stem, operation] : rows) {
        add(0x40 + n, std::string(stem) + 'A', 2, Reg_geen(operation, &kern.regA));
        add(0x50 + n, std::string(stem) + 'B', 2, Reg_geen(operation, &kern.regB));
        addFamily({stem, 6, 0, 0, 0x60 + n, 0x70 + n, 0x1860 + n}, Mem_geen(operation));
    }
}

// `column` is the immediate opcode for n 0, and the other modes follow at fixed distances. LDAA, n
// 6 in column 0x80, gets 0x86, 0x96, 0xA6, 0xB6 and 0x18A6 with 2, 3, 4, 4 and 5 cycles.
void OpcodeMap::addAccumulatorGroup(char name, B_reg* accumulator, unsigned column) {
    struct Row {
        unsigned n;
        const char* stem;
        Binary8 operation;
    };
    static constexpr Row rows[] = {
        {0x0, "SUB", &Bit8if::sub}, {0x1, "CMP", &Bit8if::cmp}, {0x2, "SBC", &Bit8if::sbc}, {0x4, "AND", &Bit8if::and_},
        {0x5, "BIT", &Bit8if::bit}, {0x6, "LDA", &Bit8if::ld},  {0x8, "EOR", &Bit8if::eor}, {0x9, "ADC", &Bit8if::adc},
        {0xA, "ORA", &Bit8if::ora}, {0xB, "ADD", &Bit8if::add},
    };
    const auto family = [=](const char* stem, unsigned n, bool hasImmediate) {
        const unsigned base = column + n;
        return Family{
            std::string(stem) + name, 4, hasImmediate ? base : 0, base + 0x10, base + 0x20, base + 0x30, base + 0x1820};
    };
    for (const auto& [n, stem, operation] : rows)
        addFamily(family(stem, n, true), Bit8_mem(operation, accumulator));
    // STA has no immediate form, so 0x87 and 0xC7 stay illegal. It stores with `ld` on the memory
    // cell, where PSHA uses `write`, because a store also goes through the ALU for its flags.
    addFamily(family("STA", 0x7, false), Mem_bit8(&Bit8if::ld, accumulator));
}

void OpcodeMap::addWordInstructions() {
    const auto load = [this](const Family& family, Binary16 operation, Bit16reg& destination) {
        // The immediate operand is a word here; with the default `Immediate8` its second byte
        // would be run as an opcode.
        addFamily(family, Bit16_mem16(operation, &destination), Mode::Immediate16);
    };
    // clang-format off
    //                     IMM     DIR     IND,X   EXT     IND,Y
    load(     {"SUBD", 6,   0x83,   0x93,   0xA3,   0xB3, 0x18A3}, &Bit16reg::sub, kern.regD);
    load(     {"ADDD", 6,   0xC3,   0xD3,   0xE3,   0xF3, 0x18E3}, &Bit16reg::add, kern.regD);
    // The prebyte depends on register and index together: X indexed by Y needs 0xCD, Y indexed by
    // X needs 0x1A, and CPD has 0x1A except when indexed by Y. That is why these opcodes are
    // written out and not derived from a column.
    load(     {"CPD",  6, 0x1A83, 0x1A93, 0x1AA3, 0x1AB3, 0xCDA3}, &Bit16reg::cmp, kern.regD);
    load(     {"CPX",  6,   0x8C,   0x9C,   0xAC,   0xBC, 0xCDAC}, &Bit16reg::cmp, kern.regX);
    load(     {"CPY",  6, 0x188C, 0x189C, 0x1AAC, 0x18BC, 0x18AC}, &Bit16reg::cmp, kern.regY);
    load(     {"LDD",  5,   0xCC,   0xDC,   0xEC,   0xFC, 0x18EC}, &Bit16reg::ld,  kern.regD);
    load(     {"LDX",  5,   0xCE,   0xDE,   0xEE,   0xFE, 0xCDEE}, &Bit16reg::ld,  kern.regX);
    load(     {"LDY",  5, 0x18CE, 0x18DE, 0x1AEE, 0x18FE, 0x18EE}, &Bit16reg::ld,  kern.regY);
    load(     {"LDS",  5,   0x8E,   0x9E,   0xAE,   0xBE, 0x18AE}, &Bit16reg::ld,  kern.regSP);
    // The slots where an immediate store would fall on page 0 have other uses: 0xCD is a prebyte,
    // 0xCF is STOP and 0x8F is XGDX.
    addFamily({"STD",  5,      0,   0xDD,   0xED,   0xFD, 0x18ED}, Mem_bit16(&kern.regD));
    addFamily({"STX",  5,      0,   0xDF,   0xEF,   0xFF, 0xCDEF}, Mem_bit16(&kern.regX));
    addFamily({"STY",  5,      0, 0x18DF, 0x1AEF, 0x18FF, 0x18EF}, Mem_bit16(&kern.regY));
    addFamily({"STS",  5,      0,   0x9F,   0xAF,   0xBF, 0x18AF}, Mem_bit16(&kern.regSP));
    // clang-format on
}

} // namespace zelsim
