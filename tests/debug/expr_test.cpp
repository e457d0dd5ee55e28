/*
 * Checks the expression reader theExpr: evaluate leaves the result in value, queues its errors and
 * returns the text it did not read. The radix is shared state that must be set before evaluating,
 * because it decides whether a word such as ADD is a number or a name. Errors stay queued until
 * they are fetched, so each check empties the queue before the next text is read.
 */
#include "debug/debug_test.h"
#include "debug/expr.h"

namespace zelsim {
namespace {

using ExprTest = DebugTest;
using Errors = std::vector<std::pair<std::string, std::size_t>>;

Errors takeErrors() {
    Errors errors;
    while (const auto error = theExpr.nextError())
        errors.emplace_back(error->text, error->position);
    return errors;
}

// Positions count from 0. By default a case expects no errors and no unread text.
struct Case {
    std::string_view text;
    std::uint32_t value;
    std::vector<std::pair<Text, std::size_t>> errors{};
    std::string_view rest{};
};

void check(Radix radix, std::initializer_list<Case> cases) {
    theExpr.radix = radix;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(theExpr.evaluate(each.text), each.rest);
        EXPECT_EQ(theExpr.value, each.value);
        Errors expected;
        // Cases name the message by its id; the reader delivers the loaded text.
        for (const auto& [message, position] : each.errors)
            expected.emplace_back(loadString(message), position);
        EXPECT_EQ(takeErrors(), expected);
    }
}

TEST_F(ExprTest, OperatorsBindAndWrap) {
    // Arithmetic is unsigned in 32 bits: -1/2 is $FFFFFFFF/2. For precedence, 1|6^3 is 1|5 = 5,
    // where reading from left to right would give 7^3 = 4. A blank ends the expression, which lets
    // a command take several values from one line.
    check(Radix::Decimal, {{"2+3*4", 14},
                           {"10-4-3", 3},
                           {"100/10/5", 2},
                           {"17\\5*2", 4},
                           {"(2+3)*{4}", 20},
                           {"6!1", 7},
                           {"1|6^3", 5},
                           {"7^6&3", 5},
                           {"6&1+2", 2},
                           {"~0+1", 0},
                           {"-1/2", 0x7FFFFFFF},
                           {"+-+5", 0xFFFFFFFB},
                           {"4294967297", 1},
                           {"1 + 2", 1, {}, " + 2"},
                           {"3,X", 3, {}, ",X"}});
}

TEST_F(ExprTest, NumbersAndCharacters) {
    // The prefixes &, %, @ and $ override the radix, so in 3&&10 the first & is the operator and
    // the second makes 10 decimal. A quote takes one character and needs no closing one; a double
    // quote takes two, the first as the high byte. A character above $7F is sign-extended.
    check(Radix::Octal, {{"17", 15},
                         {"&10", 10},
                         {"%101", 5},
                         {"@17", 15},
                         {"$aF", 0xAF},
                         {"3&&10", 2},
                         {"'A'", 65, {}, "'"},
                         {"\"AB", 0x4142},
                         {"'\xE9", 0xFFFFFFE9}});
}

TEST_F(ExprTest, NamesAreLabelsFirstThenModelsUnlessTheyReadAsANumber) {
    theLabelTable->insert("B_1", 5);
    theLabelTable->insert("SP", 7);
    // Bears the name of a register, to show that the label is found first.
    check(Radix::Hexadecimal, {{"ADD", 0xADD},
                               {"b", 11},
                               {"b_1", 5},
                               {"sp", 7},
                               {"porta", 0x1000},
                               {"ROM", 0xFFFFC000},
                               {"PC", 0xC000},
                               {"*", 0xC000},
                               {"*+2", 0xC002},
                               {"2**-1", 0x17FFF}});
    // In decimal, B can not be a number and reads the register. An unknown name counts as 0, so
    // 1+FF leaves 1.
    check(Radix::Decimal, {{"B", 0x98}, {"1+FF", 1, {{Text::UnknownIdentifier, 2}}}});
}

TEST_F(ExprTest, ErrorsAreQueuedInOrderAndParsingGoesOn) {
    using enum Text;
    // After an error a substitute value lets reading continue: division by zero gives 32767, so
    // 7/0+1 is 32768. A wrong closing bracket is taken as the right one, and a missing second
    // character as a blank. A wrong character after valid digits makes the number 0 and is itself
    // consumed, so 12AB leaves only B.
    check(Radix::Decimal, {{"", 0, {{ExpressionExpected, 0}}},
                           {"7/0+1", 32768, {{DivisionByZero, 2}}},
                           {"7\\(1-1)", 32767, {{RemainderByZero, 2}}},
                           {"(1+2", 3, {{ParenthesisExpected, 4}}},
                           {"{1)+2", 3, {{BraceExpected, 2}}},
                           {"$1G", 0, {{HexDigitExpected, 2}}},
                           {"12AB", 0, {{DecimalDigitExpected, 2}}, "B"},
                           {"%21", 1, {{BinaryDigitExpected, 1}}},
                           {"@18", 0, {{OctalDigitExpected, 2}}},
                           {"\"A", 0x4120, {{CharacterExpected, 2}}},
                           {"#5", 5, {{UnexpectedCharacter, 0}}},
                           {"*)", 0, {{UnexpectedCharacter, 0}, {UnexpectedCharacter, 1}, {ExpressionExpected, 2}}}});
}

TEST_F(ExprTest, IdentifierIsUpperCasedAndReadWhole) {
    // Blanks on both sides of the name are skipped, so the rest begins at the next word.
    EXPECT_EQ(theExpr.identifier("  lo.a_d2 \tfile "), "file ");
    EXPECT_EQ(theExpr.name, "LO.A_D2");
    theExpr.identifier(std::string(1000, 'n'));
    EXPECT_EQ(theExpr.name, std::string(1000, 'N'));
    // A digit may not begin a name; it is reported and skipped, and the name starts behind it.
    theExpr.identifier(" 1st");
    EXPECT_EQ(theExpr.name, "ST");
    EXPECT_EQ(takeErrors(), (Errors{{"Identifier expected.", 1}}));
}

TEST_F(ExprTest, NestingWithoutEndIsAnError) {
    // Each of these makes the reader nest one level deeper. A depth limit has to stop it, since a
    // million levels would exhaust the stack, yet 200 must still work. Other errors may come
    // first, so only the last one is compared.
    for (const char opening : {'(', '{', '-', '~', '#'}) {
        theExpr.evaluate(std::string(1'000'000, opening) + '1');
        const Errors errors = takeErrors();
        // Ends the test here because back on an empty vector is undefined.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back().first, "Unexpected end of expression.");
    }
    const std::string deep = std::string(200, '(') + '5' + std::string(200, ')');
    check(Radix::Decimal, {{deep, 5}});
}

} // namespace
} // namespace zelsim
