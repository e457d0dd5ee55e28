/*
 * Evaluates an operand and tests whether the result fits the instruction. Both checks start with
 * evaluateToken, which records what is wrong with the expression itself; only a value without such
 * errors is compared with its limits.
 */
#include "asm/ass_expr_gen.h"

namespace zelsim {

std::optional<std::uint16_t> AssExprGen::check(const Token& token, const Range& range) {
    if (!evaluateToken(token, range.lowest < 0))
        return std::nullopt;
    const auto number = static_cast<std::int32_t>(value);
    // A negative number is returned in sixteen bits, even for a byte: -1 becomes $FFFF.
    if (number >= range.lowest && number <= range.highest)
        return number;
    // For unsignedByte this covers -128 to -1, which a signed byte could hold; -129 is reported as
    // too wide.
    const bool wouldFitWithSign = number < 0 && number >= -(range.highest + 1) / 2;
    errorList.addLast(token.column, wouldFitWithSign ? Text::MustBePositive : range.tooWide);
    return std::nullopt;
}

std::optional<std::uint8_t> AssExprGen::checkOffset(const Token& token, std::size_t length) {
    if (!evaluateToken(token, false))
        return std::nullopt;
    // The offset counts from the next instruction: a two-byte branch to its own address gives -2,
    // which is returned as $FE.
    const auto offset = static_cast<std::int32_t>(value - destination.locationCounter - length);
    if (offset >= -128 && offset <= 127)
        return offset;
    errorList.addLast(token.column, Text::OffsetMustFit8Bits);
    return std::nullopt;
}

// Whatever follows a complete expression is ignored, such as the closing apostrophe of 'A'.
bool AssExprGen::evaluateToken(const Token& token, bool withSign) {
    // Has to be set before evaluating, because labelValue reads it on the way.
    signedCheck = withSign;
    evaluate(token.text);
    bool correct = true;
    while (const auto error = nextError()) {
        errorList.add(token.column + error->position, error->text);
        correct = false;
    }
    if (!correct)
        errorList.closeLine();
    return correct;
}

} // namespace zelsim
