// Fills the CPU's four opcode pages. An opcode is written as one number with its prebyte in front: 0x1808 is INY.
#pragma once

#include "cpu/instructions.h"

namespace zelsim {

class OpcodeMap {
public:
    explicit OpcodeMap(Kern& kern) : kern(kern) {}

    void build();

private:
    /// The opcodes of one mnemonic, 0 where a mode does not exist, and the cycles of its extended form on page 0.
    struct Family {
        std::string mnemonic;
        unsigned cycles;
        unsigned immediate, direct, indexedX, extended, indexedY;
    };

    template <class Instruction>
    void add(unsigned opcode, std::string_view mnemonic, unsigned cycles, Instruction instruction,
             Mode mode = Mode::Inherent);
    template <class Instruction>
    void addFamily(const Family& family, const Instruction& instruction, Mode immediate = Mode::Immediate8);

    void addSpecials();
    void addRegisterInstructions();
    void addStackInstructions();
    void addBranches();
    void addBitInstructions();
    void addUnaryGroup();
    void addAccumulatorGroup(char name, B_reg* accumulator, unsigned column);
    void addWordInstructions();

    Kern& kern;
};

} // namespace zelsim
