// The evaluator of operands. It has the debugger's grammar, but a name can only be a label of the assembler, "*" is the
// location counter, and every value has to lie in a range.
#pragma once

#include "asm/dest_prog.h"
#include "asm/labels.h"
#include "debug/expr.h"

namespace zelsim {

/// An expression, and the column at which it stands in its line.
struct Token {
    std::string_view text;
    std::size_t column = 0;
};

struct Range {
    std::int32_t lowest;
    std::int32_t highest;
    Text tooWide;
};

inline constexpr Range anyByte{-128, 0xFF, Text::MustFit8Bits};
inline constexpr Range unsignedByte{0, 0xFF, Text::MustFit8Bits};
inline constexpr Range anyWord{-32768, 0xFFFF, Text::MustFit16Bits};
inline constexpr Range unsignedWord{0, 0xFFFF, Text::MustFit16Bits};

class AssExprGen final : Expr {
public:
    AssExprGen(const AssLabel& labels, const DestProg& destination, AssError& errorList)
        : labels(labels), destination(destination), errorList(errorList) {}

    using Expr::radix;

    // These answer nothing after recording an error, which is then the last of its line.
    std::optional<std::uint16_t> check(const Token& token, const Range& range);
    /// The offset to the token's address from behind an instruction of `length` bytes at the location counter.
    std::optional<std::uint8_t> checkOffset(const Token& token, std::size_t length);

private:
    bool evaluateToken(const Token& token, bool withSign);

    std::optional<std::uint16_t> findLabel(std::string_view label) override { return labels.find(std::string(label)); }
    std::uint32_t labelValue(std::uint16_t found) override { return signedCheck ? Expr::labelValue(found) : found; }
    ModelRef modelOfName(std::string_view /*word*/) override { return {}; }
    std::uint16_t currentAddress() override { return destination.locationCounter; }

    const AssLabel& labels;
    const DestProg& destination;
    AssError& errorList;
    bool signedCheck = false; // Where negative numbers are allowed, a label from $8000 up is one.
};

} // namespace zelsim
