/*
 * Works through the line from left to right with one cursor. A character in the first column
 * starts a label, the word of letters behind it selects a key, and the operand kind of that key
 * chooses the method that reads the rest. Tokens are cut between tokenStart and the cursor, and
 * handOver passes them with their addressing mode to the Statement. A false answer travels up to
 * parse, which then withdraws the label.
 */
#include "asm/parser.h"

#include "platform/ascii.h"

namespace zelsim {

namespace {

constexpr std::string_view commentMarks = "*;";
constexpr std::string_view labelEnds = " ,:";
constexpr std::string_view operandEnds = " ,";
constexpr std::string_view radixPrefixes = "$%&@";
constexpr std::string_view operators = "!&()*+-/\\^{|}~";
constexpr std::string_view stringDelimiters = "\"'/\\";

bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; }

} // namespace

std::optional<Statement> Parser::parse() {
    const bool indented = skipBlanks();
    if (endsAt(commentMarks))
        return std::nullopt;
    if (!indented) {
        readLabel();
        // A line with just a label has no statement, but its label stays defined.
        if (!skipBlanks() || atEnd())
            return std::nullopt;
    }
    if (readStatement())
        return std::move(statement);
    // The label is filled in only after a successful insert, so a refused duplicate does not
    // remove the earlier definition.
    if (!label.empty())
        context.labels.remove(label);
    return std::nullopt;
}

// After an error the rest of the line is still assembled.
void Parser::readLabel() {
    if (!isDigit(peek()))
        skipWhile(isNameCharacter);
    // The cursor is still at 0 when the first character is a digit or cannot stand in a name.
    if (cursor == 0 || !endsAt(labelEnds)) {
        fail(isDigit(peek()) ? Text::LabelBeginsWithDigit : Text::UnexpectedInLabel);
        while (!endsAt(labelEnds))
            ++cursor;
        return;
    }
    // The scanner's line is a view of this text, so it sees the blank at once: "LOOP:NOP" reads on
    // as "LOOP NOP".
    if (peek() == ':')
        text[cursor] = ' ';
    std::string name = toUpper(since(0));
    if (context.labels.insert(name, context.destination.locationCounter, context.linesRead))
        label = std::move(name);
    else
        failAt(0, Text::LabelExists);
}

bool Parser::readStatement() {
    const std::size_t start = cursor;
    skipWhile(isLetter);
    if (!endsAt(" "))
        return giveUp(Text::UnexpectedInInstruction);
    const Key* key = keyTabel().find(toUpper(since(start)));
    if (!key)
        return giveUpAt(start, Text::UnknownInstruction);
    statement.emplace(*key, context);
    // endOfLine may move the location counter, so it runs only after all operands were accepted.
    return readOperands() && statement->endOfLine(label);
}

bool Parser::readOperands() {
    const OperandKind kind = statement->key.operandKind();
    // The statement needs this call even without an operand, since it adds the opcode there.
    if (kind == OperandKind::None)
        return handOver(AdresMode::Inherent, {});
    // The method for three operands reports a missing address itself, with its own message.
    if (!skipBlanks() && kind != OperandKind::Three)
        return fail(Text::OperandExpected);
    switch (kind) {
    case OperandKind::One:
        return readOneOperand();
    case OperandKind::Two:
        return readMaskOperands();
    case OperandKind::Three:
        return readMaskAndTargetOperands();
    default:
        return readList();
    }
}

bool Parser::readOneOperand() {
    // When cutOperand has given up, the line accepts no further errors and this general message is
    // dropped.
    if (!readAddressedOperand())
        return failAt(tokenStart, Text::OperandExpected);
    return readEnd(Text::SecondOperandUnexpected);
}

bool Parser::readMaskOperands() {
    if (!readAddressedOperand())
        return failAt(tokenStart, Text::OperandExpected);
    if (!takeSeparator())
        return failAt(tokenStart, Text::MaskExpected);
    if (atEnd())
        return fail(Text::MaskExpected);
    if (!readOperand(AdresMode::Mask))
        return failAt(tokenStart, Text::MaskExpected);
    return readEnd(Text::ThirdOperandUnexpected);
}

bool Parser::readMaskAndTargetOperands() {
    if (atEnd())
        return fail(Text::AddressExpected);
    if (!readAddressedOperand())
        return failAt(tokenStart, Text::AddressExpected);
    if (!takeSeparator() || !readOperand(AdresMode::Mask))
        return failAt(tokenStart, Text::MaskExpected);
    if (!takeSeparator() || !readOperand(AdresMode::Target))
        return failAt(tokenStart, Text::AddressExpected);
    return readEnd(Text::FourthOperandUnexpected);
}

bool Parser::readList() {
    do {
        if (!readOperand(AdresMode::Extended))
            return failAt(tokenStart, Text::OperandExpected);
    } while (take(","));
    // A blank ends the list, and what follows it counts as comment.
    return endsAt(" ") || fail(Text::UnexpectedSourceCharacter);
}

// An expression ends at a comma, or else at the comment or the end of the line.
bool Parser::readEnd(Text operandTooMany) { return peek() != ',' || fail(operandTooMany); }

bool Parser::takeSeparator() { return take(",") || skipBlanks(); }

bool Parser::readAddressedOperand() {
    if (take("#"))
        return readOperand(AdresMode::Immediate);
    if (take("<"))
        return readOperand(AdresMode::Direct);
    if (take(">"))
        return readOperand(AdresMode::Extended, true);
    if (peek() == ',')
        return readBareIndex();
    if (!cutOperand())
        return false;
    // The cursor stays before the index until the operand is accepted, so errors point there. In
    // "$10,X" the token is "$10", and the 2 characters of ",X" are stepped over afterwards.
    const auto index = indexAhead();
    if (!handOver(index.value_or(AdresMode::Extended), since(tokenStart)))
        return false;
    cursor += index ? 2 : 0;
    return true;
}

bool Parser::readBareIndex() {
    tokenStart = cursor;
    const auto index = indexAhead();
    if (!index)
        return fail(Text::UnexpectedSourceCharacter);
    cursor += 2;
    // An index without an offset, as in ",X", counts as offset 0.
    if (handOver(*index, "0"))
        return true;
    errors.add(cursor, modeMessage(*index));
    return false;
}

bool Parser::readOperand(AdresMode mode, bool forcedExtended) {
    return cutOperand() && handOver(mode, since(tokenStart), forcedExtended);
}

std::optional<AdresMode> Parser::indexAhead() const {
    // The third check keeps a label behind a comma, such as XMASK, from being taken for an index.
    if (peek() != ',' || !atAnyOf("XxYy", 1) || !endsAt(operandEnds, 2))
        return std::nullopt;
    return toUpper(peek(1)) == 'X' ? AdresMode::IndexedX : AdresMode::IndexedY;
}

bool Parser::handOver(AdresMode mode, std::string_view operand, bool forcedExtended) {
    return statement->addOperand({mode, forcedExtended, {operand, tokenStart}, cursor});
}

bool Parser::cutOperand() {
    // Set before anything can fail, because the callers report their errors at this column.
    tokenStart = cursor;
    if (atEnd())
        return giveUp(Text::OperandExpected);
    if (statement->key.operandKind() == OperandKind::TextList)
        return cutString();
    do {
        if (!cutPiece())
            return giveUp(Text::UnexpectedInOperand);
    } while (!endsAt(operandEnds));
    return true;
}

bool Parser::cutString() {
    const char delimiter = peek();
    if (!take(stringDelimiters))
        return giveUp(Text::StringExpected);
    skipWhile([delimiter](char c) { return c != delimiter; });
    // Without a closing delimiter the token runs to the end of the line, and
    // Statement::textOperand finds that its ends differ.
    cursor += atEnd() ? 0 : 1;
    return true;
}

// The characters of a constant may be anything, a blank or a comma too.
bool Parser::cutPiece() {
    if (peek() == '\'' && !atEnd(1)) {
        // The closing quote is optional and goes along only when the operand ends behind it: 'A'
        // takes 3 characters, while 'A+1 starts with a piece of 2.
        cursor += peek(2) == '\'' && endsAt(operandEnds, 3) ? 3 : 2;
        return true;
    }
    // Two characters follow a double quote, without a closing one: "AB is accepted and "AB" is
    // not.
    if (peek() == '"' && !atEnd(2) && peek(3) != '"') {
        cursor += 3;
        return true;
    }
    // Only the characters are judged here, not their order: $1F+TOP falls into $, 1F, + and TOP.
    return skipWhile(isNameCharacter) || take(radixPrefixes) || take(operators);
}

} // namespace zelsim
