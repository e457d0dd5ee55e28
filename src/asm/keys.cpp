/*
 * Gathers the words of the instruction field from compact tables into one table, where each name
 * leads to a class and to opcodes indexed by AdresMode. makeKeyTabel spreads the rows over the
 * opcode slots, and keyTabel keeps the result for all callers. A key then answers two questions:
 * operandKind tells how many operands belong to it, and opcode gives the number for the way an
 * operand is written.
 */
#include "asm/keys.h"

namespace zelsim {

namespace {

using enum KeyClass;

// A name with one opcode; makeKeyTabel decides which slot that goes to.
struct Single {
    std::string_view name;
    std::uint16_t opcode;
};

// An instruction for Y has the opcode of its X twin behind the prebyte 0x18, as in ABX 0x3A and
// ABY 0x183A.
constexpr Single inherents[] = {
    {"ABA", 0x1B},   {"ABX", 0x3A},    {"ABY", 0x183A}, {"ASLA", 0x48},   {"ASLB", 0x58},  {"ASLD", 0x05},
    {"ASRA", 0x47},  {"ASRB", 0x57},   {"CBA", 0x11},   {"CLC", 0x0C},    {"CLI", 0x0E},   {"CLRA", 0x4F},
    {"CLRB", 0x5F},  {"CLV", 0x0A},    {"COMA", 0x43},  {"COMB", 0x53},   {"DAA", 0x19},   {"DECA", 0x4A},
    {"DECB", 0x5A},  {"DES", 0x34},    {"DEX", 0x09},   {"DEY", 0x1809},  {"FDIV", 0x03},  {"IDIV", 0x02},
    {"INCA", 0x4C},  {"INCB", 0x5C},   {"INS", 0x31},   {"INX", 0x08},    {"INY", 0x1808}, {"LSRA", 0x44},
    {"LSRB", 0x54},  {"LSRD", 0x04},   {"MUL", 0x3D},   {"NEGA", 0x40},   {"NEGB", 0x50},  {"NOP", 0x01},
    {"PSHA", 0x36},  {"PSHB", 0x37},   {"PSHX", 0x3C},  {"PSHY", 0x183C}, {"PULA", 0x32},  {"PULB", 0x33},
    {"PULX", 0x38},  {"PULY", 0x1838}, {"ROLA", 0x49},  {"ROLB", 0x59},   {"RORA", 0x46},  {"RORB", 0x56},
    {"RTI", 0x3B},   {"RTS", 0x39},    {"SBA", 0x10},   {"SEC", 0x0D},    {"SEI", 0x0F},   {"SEV", 0x0B},
    {"STOP", 0xCF},  {"SWI", 0x3F},    {"TAB", 0x16},   {"TAP", 0x06},    {"TBA", 0x17},   {"TEST", 0x00},
    {"TPA", 0x07},   {"TSTA", 0x4D},   {"TSTB", 0x5D},  {"TSX", 0x30},    {"TSY", 0x1830}, {"TXS", 0x35},
    {"TYS", 0x1835}, {"WAI", 0x3E},    {"XGDX", 0x8F},  {"XGDY", 0x188F},
};

// The other branches fill 0x20 to 0x2F; BSR lies outside that row but takes the same kind of
// operand, so it shares their class.
constexpr Single branches[] = {
    {"BCC", 0x24}, {"BCS", 0x25}, {"BEQ", 0x27}, {"BGE", 0x2C}, {"BGT", 0x2E}, {"BHI", 0x22},
    {"BLE", 0x2F}, {"BLS", 0x23}, {"BLT", 0x2D}, {"BMI", 0x2B}, {"BNE", 0x26}, {"BPL", 0x2A},
    {"BRA", 0x20}, {"BRN", 0x21}, {"BSR", 0x8D}, {"BVC", 0x28}, {"BVS", 0x29},
};

// All opcodes of an instruction that has several forms. A 0 stands for a form that it lacks, which
// cannot be confused with an opcode here: TEST, which really is 0x00, is among the inherents.
struct Family {
    std::string_view name;
    KeyClass keyClass;
    // Whole opcodes are kept because the prebyte follows no single rule: indexed by Y, LDAA has
    // 0x18A6 but LDX 0xCDEE, and LDY has 0x1AEE even when indexed by X. The order must match the
    // columns below and the names unpacked in makeKeyTabel.
    std::uint16_t immediate, direct, extended, indexedX, indexedY;
};

// The bit instructions have no extended form, so their direct opcode also serves an operand without prefix.
// clang-format off
constexpr Family families[] = {
    //                      IMM     DIR     EXT   IND,X   IND,Y
    {"ADCA",  Operand8,    0x89,   0x99,   0xB9,   0xA9, 0x18A9},
    {"ADCB",  Operand8,    0xC9,   0xD9,   0xF9,   0xE9, 0x18E9},
    {"ADDA",  Operand8,    0x8B,   0x9B,   0xBB,   0xAB, 0x18AB},
    {"ADDB",  Operand8,    0xCB,   0xDB,   0xFB,   0xEB, 0x18EB},
    {"ANDA",  Operand8,    0x84,   0x94,   0xB4,   0xA4, 0x18A4},
    {"ANDB",  Operand8,    0xC4,   0xD4,   0xF4,   0xE4, 0x18E4},
    {"BITA",  Operand8,    0x85,   0x95,   0xB5,   0xA5, 0x18A5},
    {"BITB",  Operand8,    0xC5,   0xD5,   0xF5,   0xE5, 0x18E5},
    {"CMPA",  Operand8,    0x81,   0x91,   0xB1,   0xA1, 0x18A1},
    {"CMPB",  Operand8,    0xC1,   0xD1,   0xF1,   0xE1, 0x18E1},
    {"EORA",  Operand8,    0x88,   0x98,   0xB8,   0xA8, 0x18A8},
    {"EORB",  Operand8,    0xC8,   0xD8,   0xF8,   0xE8, 0x18E8},
    {"LDAA",  Operand8,    0x86,   0x96,   0xB6,   0xA6, 0x18A6},
    {"LDAB",  Operand8,    0xC6,   0xD6,   0xF6,   0xE6, 0x18E6},
    {"ORAA",  Operand8,    0x8A,   0x9A,   0xBA,   0xAA, 0x18AA},
    {"ORAB",  Operand8,    0xCA,   0xDA,   0xFA,   0xEA, 0x18EA},
    {"SBCA",  Operand8,    0x82,   0x92,   0xB2,   0xA2, 0x18A2},
    {"SBCB",  Operand8,    0xC2,   0xD2,   0xF2,   0xE2, 0x18E2},
    {"SUBA",  Operand8,    0x80,   0x90,   0xB0,   0xA0, 0x18A0},
    {"SUBB",  Operand8,    0xC0,   0xD0,   0xF0,   0xE0, 0x18E0},
    {"ADDD",  Operand16,   0xC3,   0xD3,   0xF3,   0xE3, 0x18E3},
    {"CPD",   Operand16, 0x1A83, 0x1A93, 0x1AB3, 0x1AA3, 0xCDA3},
    {"CPX",   Operand16,   0x8C,   0x9C,   0xBC,   0xAC, 0xCDAC},
    {"CPY",   Operand16, 0x188C, 0x189C, 0x18BC, 0x1AAC, 0x18AC},
    {"LDD",   Operand16,   0xCC,   0xDC,   0xFC,   0xEC, 0x18EC},
    {"LDS",   Operand16,   0x8E,   0x9E,   0xBE,   0xAE, 0x18AE},
    {"LDX",   Operand16,   0xCE,   0xDE,   0xFE,   0xEE, 0xCDEE},
    {"LDY",   Operand16, 0x18CE, 0x18DE, 0x18FE, 0x1AEE, 0x18EE},
    {"SUBD",  Operand16,   0x83,   0x93,   0xB3,   0xA3, 0x18A3},
    {"ASL",   Memory,         0,      0,   0x78,   0x68, 0x1868},
    {"ASR",   Memory,         0,      0,   0x77,   0x67, 0x1867},
    {"CLR",   Memory,         0,      0,   0x7F,   0x6F, 0x186F},
    {"COM",   Memory,         0,      0,   0x73,   0x63, 0x1863},
    {"DEC",   Memory,         0,      0,   0x7A,   0x6A, 0x186A},
    {"INC",   Memory,         0,      0,   0x7C,   0x6C, 0x186C},
    {"JMP",   Memory,         0,      0,   0x7E,   0x6E, 0x186E},
    {"LSR",   Memory,         0,      0,   0x74,   0x64, 0x1864},
    {"NEG",   Memory,         0,      0,   0x70,   0x60, 0x1860},
    {"ROL",   Memory,         0,      0,   0x79,   0x69, 0x1869},
    {"ROR",   Memory,         0,      0,   0x76,   0x66, 0x1866},
    {"TST",   Memory,         0,      0,   0x7D,   0x6D, 0x186D},
    {"JSR",   Store,          0,   0x9D,   0xBD,   0xAD, 0x18AD},
    {"STAA",  Store,          0,   0x97,   0xB7,   0xA7, 0x18A7},
    {"STAB",  Store,          0,   0xD7,   0xF7,   0xE7, 0x18E7},
    {"STD",   Store,          0,   0xDD,   0xFD,   0xED, 0x18ED},
    {"STS",   Store,          0,   0x9F,   0xBF,   0xAF, 0x18AF},
    {"STX",   Store,          0,   0xDF,   0xFF,   0xEF, 0xCDEF},
    {"STY",   Store,          0, 0x18DF, 0x18FF, 0x1AEF, 0x18EF},
    {"BCLR",  Bit,            0,   0x15,   0x15,   0x1D, 0x181D},
    {"BSET",  Bit,            0,   0x14,   0x14,   0x1C, 0x181C},
    {"BRCLR", BitBranch,      0,   0x13,   0x13,   0x1F, 0x181F},
    {"BRSET", BitBranch,      0,   0x12,   0x12,   0x1E, 0x181E},
};
// clang-format on

constexpr std::pair<std::string_view, KeyClass> directives[] = {
    {"RMB", Rmb}, {"FCB", Fcb}, {"FDB", Fdb}, {"FCC", Fcc}, {"EQU", Equ}, {"ORG", Org}, {"END", End},
};

// The right-hand name must be in one of the tables above, since makeKeyTabel looks it up there and
// uses the key it finds.
constexpr std::pair<std::string_view, std::string_view> synonyms[] = {
    {"BHS", "BCC"},  {"BLO", "BCS"},  {"LSL", "ASL"},  {"LSLA", "ASLA"}, {"LSLB", "ASLB"}, {"LSLD", "ASLD"},
    {"CMPD", "CPD"}, {"CMPX", "CPX"}, {"CMPY", "CPY"}, {"DS", "RMB"},    {"DB", "FCB"},    {"DW", "FDB"},
};

SymbolTable<Key> makeKeyTabel() {
    SymbolTable<Key> table(401);
    for (const auto& [name, opcode] : inherents)
        table.insert(name, {Inherent, {opcode}});
    // The opcode goes to the Extended slot, not to Relative, because a target is written without
    // prefix and so counts as Extended. For BEQ, opcode(Extended) gives 0x27 and opcode(Relative)
    // gives 0.
    for (const auto& [name, opcode] : branches)
        table.insert(name, {Branch, {0, 0, 0, opcode}});
    // The zeros fill the Inherent and Relative slots and keep the others in the order of
    // AdresMode: for LDAA, slot 1 holds 0x86, slot 2 0x96, slot 3 0xB6, slot 5 0xA6 and slot 6
    // 0x18A6.
    for (const auto& [name, keyClass, immediate, direct, extended, indexedX, indexedY] : families)
        table.insert(name, {keyClass, {0, immediate, direct, extended, 0, indexedX, indexedY}});
    for (const auto& [name, keyClass] : directives)
        table.insert(name, {keyClass});
    // Comes last, as each synonym needs a key inserted above: CMPD finds CPD and gets its class
    // and opcodes.
    for (const auto& [synonym, name] : synonyms)
        table.insert(synonym, *table.find(name));
    return table;
}

} // namespace

OperandKind Key::operandKind() const {
    switch (keyClass) {
    case Inherent:
    case End:
        return OperandKind::None;
    case Bit:
        return OperandKind::Two;
    case BitBranch:
        return OperandKind::Three;
    case Fcb:
    case Fdb:
        return OperandKind::ExpressionList;
    case Fcc:
        return OperandKind::TextList;
    // Takes in Branch, Operand8, Operand16, Memory, Store, Rmb, Equ and Org. A new class lands
    // here as well unless it gets a case of its own.
    default:
        return OperandKind::One;
    }
}

const SymbolTable<Key>& keyTabel() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const SymbolTable<Key> table = makeKeyTabel();
    return table;
}

} // namespace zelsim
