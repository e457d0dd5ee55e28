// The instruction or directive of one line. The parser hands it the operands one by one, and it turns them into bytes.
// Pass one only sizes an instruction: its operands may name labels that are still to come, and count as 0.
#pragma once

#include "asm/context.h"
#include "asm/keys.h"

namespace zelsim {

struct Operand {
    [[nodiscard]] bool isPlain() const { return mode == AdresMode::Extended && !forcedExtended; }

    AdresMode mode = AdresMode::Extended;
    bool forcedExtended = false;
    Token token;
    std::size_t cursor = 0; // The column that the parser has reached.
};

/// "Immediate addressing mode is not allowed here." and its like.
std::string modeMessage(AdresMode mode);

class Statement {
public:
    Statement(const Key& key, AssContext& context) : key(key), context(context) {}

    /// Answers false after recording an error.
    bool addOperand(const Operand& operand);
    /// Carries out a statement whose operands were all accepted. `label` is empty on a line that has defined none.
    bool endOfLine(const std::string& label);

    const Key& key;
    std::vector<std::uint8_t> bytes;

private:
    bool instructionOperand(const Operand& operand);
    bool directOrExtended(const Operand& operand);
    bool valueOperand(const Operand& operand);
    std::optional<std::uint16_t> settledValue(const Token& token);
    bool textOperand(const Operand& operand);
    bool refuse(const Operand& operand);

    bool append(const Token& token, const Range& range);
    bool appendOffset(const Token& token);
    void appendNumber(std::uint16_t number, bool isWord);
    void appendOpcode(AdresMode mode);

    AssContext& context;
    std::uint16_t value = 0; // The operand of EQU, ORG or RMB.
    bool hasText = false;
};

} // namespace zelsim
