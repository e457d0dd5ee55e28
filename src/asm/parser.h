// Reads one source line:  label  word  operands  comment.  The parser defines the label, looks the word up among the
// keys, cuts the operands out and hands them to the line's Statement. It never stops an assembly: it records errors.
#pragma once

#include "asm/scanner.h"
#include "asm/statement.h"

namespace zelsim {

class Parser : Scanner {
public:
    /// The colon behind a label is replaced by a blank in `text`, which is how listings show it.
    Parser(std::string& text, AssContext& context) : Scanner(text, context.errors), text(text), context(context) {}

    /// The statement that was carried out; nothing when the line has none or when it failed.
    std::optional<Statement> parse();

private:
    void readLabel();
    bool readStatement();
    bool readOperands();
    bool readOneOperand();
    bool readMaskOperands();
    bool readMaskAndTargetOperands();
    bool readList();
    bool readEnd(Text operandTooMany);
    bool takeSeparator();

    bool readAddressedOperand();
    bool readBareIndex();
    bool readOperand(AdresMode mode, bool forcedExtended = false);
    [[nodiscard]] std::optional<AdresMode> indexAhead() const;
    bool handOver(AdresMode mode, std::string_view operand, bool forcedExtended = false);

    bool cutOperand();
    bool cutString();
    bool cutPiece();

    std::string& text;
    AssContext& context;
    std::string label; // Empty unless this line has defined it.
    std::optional<Statement> statement;
    std::size_t tokenStart = 0; // Of the operand, mask or element that is being read.
};

} // namespace zelsim
