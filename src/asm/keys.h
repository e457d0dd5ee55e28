// The keys: every word that may stand in the instruction field of a source line, with the opcodes of the instructions.
// An opcode is one number with its prebyte in front: 0x1808 is INY.
#pragma once

#include "core/symbol_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zelsim {

/// How an operand is written. One without prefix or index is Extended, whichever opcode that comes to.
enum class AdresMode { Inherent, Immediate, Direct, Extended, Relative, IndexedX, IndexedY, Mask, Target };

enum class KeyClass {
    Inherent,
    Branch,
    Operand8,
    Operand16,
    Memory, // Has no direct form.
    Store,  // Has no immediate form.
    Bit,
    BitBranch,
    // The directives.
    Rmb,
    Equ,
    Org,
    End,
    Fcb,
    Fdb,
    Fcc,
};

enum class OperandKind { None, One, Two, Three, ExpressionList, TextList };

struct Key {
    [[nodiscard]] bool isInstruction() const { return keyClass <= KeyClass::BitBranch; }
    [[nodiscard]] OperandKind operandKind() const;
    [[nodiscard]] std::uint16_t opcode(AdresMode mode) const { return opcodes.at(static_cast<std::size_t>(mode)); }

    KeyClass keyClass;
    std::array<std::uint16_t, 7> opcodes{}; // For the modes up to IndexedY.
};

/// The keys by their upper-case names.
const SymbolTable<Key>& keyTabel();

} // namespace zelsim
