#include "debug/expr.h"

#include "cpu/kern.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

/// From the loosest binding to the tightest.
constexpr std::array<std::string_view, 5> operatorLevels{"|!", "^", "&", "+-", "*/\\"};
constexpr std::uint32_t quotientByZero = 0x7FFF;
constexpr int maxDepth = 500;

constexpr bool beginsName(char c) { return isLetter(c) || c == '.' || c == '_'; }

constexpr bool isDigitOf(char c, Radix radix) { return isHexDigit(c) && digitValue(c) < static_cast<unsigned>(radix); }

Text digitExpected(Radix radix) {
    switch (radix) {
    case Radix::Binary:
        return Text::BinaryDigitExpected;
    case Radix::Octal:
        return Text::OctalDigitExpected;
    case Radix::Decimal:
        return Text::DecimalDigitExpected;
    case Radix::Hexadecimal:
        break;
    }
    return Text::HexDigitExpected;
}

} // namespace

std::string_view Expr::evaluate(std::string_view source) {
    begin(source);
    value = operation(0);
    name.clear();
    return text.substr(position);
}

std::string_view Expr::identifier(std::string_view source) {
    begin(source);
    position = text.size() - trimLeft(text).size();
    readName();
    return trimLeft(text.substr(position));
}

std::optional<Expr::Error> Expr::nextError() {
    if (errorsTaken == errors.size())
        return std::nullopt;
    const PendingError& error = errors[errorsTaken++];
    return Error{loadString(error.message), error.position};
}

std::optional<std::uint16_t> Expr::findLabel(std::string_view label) {
    const std::uint16_t* found = theLabelTable->find(label);
    return found ? std::optional(*found) : std::nullopt;
}

std::uint32_t Expr::labelValue(std::uint16_t found) { return static_cast<std::int16_t>(found); }

ModelRef Expr::modelOfName(std::string_view word) { return theUIModelManager->lookup(word); }

std::uint16_t Expr::currentAddress() { return theKern->regPC.get(); }

void Expr::begin(std::string_view source) {
    text = source;
    position = 0;
    abandoned = false;
    errors.clear();
    errorsTaken = 0;
}

char Expr::peek(std::size_t ahead) const { return position + ahead < text.size() ? text[position + ahead] : '\0'; }

void Expr::addError(Text message, std::size_t where) {
    if (!abandoned)
        errors.push_back({message, where});
}

void Expr::refuseCharacter(Text message) {
    addError(message, position);
    if (!atEnd())
        ++position;
}

std::uint32_t Expr::operation(std::size_t level) {
    if (level == operatorLevels.size())
        return primary();
    std::uint32_t left = operation(level + 1);
    while (operatorLevels[level].find(peek()) != std::string_view::npos) {
        const char symbol = text[position++];
        const std::size_t rightPosition = position;
        left = combine(symbol, left, operation(level + 1), rightPosition);
    }
    return left;
}

std::uint32_t Expr::combine(char symbol, std::uint32_t left, std::uint32_t right, std::size_t rightPosition) {
    switch (symbol) {
    case '|':
    case '!':
        return left | right;
    case '^':
        return left ^ right;
    case '&':
        return left & right;
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    default:
        if (right != 0)
            return symbol == '/' ? left / right : left % right;
        addError(symbol == '/' ? Text::DivisionByZero : Text::RemainderByZero, rightPosition);
        return quotientByZero;
    }
}

std::uint32_t Expr::primary() {
    if (atEnd()) {
        addError(Text::ExpressionExpected, position);
        return 0;
    }
    if (peek() == '*' && (position + 1 == text.size() || peek(1) == '+' || peek(1) == '-')) {
        ++position;
        return currentAddress();
    }
    if (atBareNumber())
        return number(radix);
    return beginsName(peek()) ? namedValue() : nestedPrimary();
}

// Every recursion of the grammar passes through here.
std::uint32_t Expr::nestedPrimary() {
    if (depth == maxDepth) {
        addError(Text::UnexpectedEnd, position);
        abandoned = true;
        position = text.size();
        return 0;
    }
    ++depth;
    const std::uint32_t result = prefixedPrimary();
    --depth;
    return result;
}

std::uint32_t Expr::prefixedPrimary() {
    switch (text[position++]) {
    case '$':
        return number(Radix::Hexadecimal);
    case '%':
        return number(Radix::Binary);
    case '@':
        return number(Radix::Octal);
    case '&':
        return number(Radix::Decimal);
    case '\'':
        return character();
    case '"': {
        const std::uint32_t first = character();
        return first * 256 + character();
    }
    case '(':
        return bracketed(')', Text::ParenthesisExpected);
    case '{':
        return bracketed('}', Text::BraceExpected);
    case '-':
        return -primary();
    case '~':
        return ~primary();
    case '+':
        return primary();
    default:
        addError(Text::UnexpectedCharacter, position - 1);
        return primary();
    }
}

std::uint32_t Expr::bracketed(char closing, Text missing) {
    const std::uint32_t inner = operation(0);
    if (peek() == closing)
        ++position;
    else
        refuseCharacter(missing);
    return inner;
}

// In radix 16, ADD is a number and ADDER a name.
bool Expr::atBareNumber() const {
    if (isDigit(peek()))
        return true;
    std::size_t length = 0;
    while (radix == Radix::Hexadecimal && isHexDigit(peek(length)))
        ++length;
    return length > 0 && !beginsName(peek(length));
}

std::uint32_t Expr::number(Radix base) {
    if (!isDigitOf(peek(), base))
        refuseCharacter(digitExpected(base));
    std::uint32_t result = 0;
    while (isDigitOf(peek(), base))
        result = result * static_cast<unsigned>(base) + digitValue(text[position++]);
    if (!isLetter(peek()) && !isDigit(peek()))
        return result;
    refuseCharacter(digitExpected(base));
    return 0;
}

std::uint32_t Expr::character() {
    if (atEnd()) {
        addError(Text::CharacterExpected, position);
        return ' ';
    }
    return static_cast<std::uint32_t>(static_cast<std::int8_t>(text[position++]));
}

std::uint32_t Expr::namedValue() {
    const std::size_t start = position;
    readName();
    if (const auto found = findLabel(name))
        return labelValue(*found);
    if (const ModelRef model = modelOfName(name))
        return model->get();
    addError(Text::UnknownIdentifier, start);
    return 0;
}

void Expr::readName() {
    if (!beginsName(peek()))
        refuseCharacter(Text::IdentifierExpected);
    name.clear();
    while (beginsName(peek()) || isDigit(peek()))
        name += toUpper(text[position++]);
}

} // namespace zelsim
