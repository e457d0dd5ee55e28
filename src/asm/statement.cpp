/*
 * Turns the operands of a key into bytes, or into the value that a directive gives to a label or
 * the location counter. Instructions go through modeTable, which tells for each key class and
 * addressing mode what the operand becomes. Both passes must give a line the same number of bytes,
 * or the labels behind it would move. Choices that depend on a value are therefore made in pass
 * one, kept in the context under the line number, and followed in pass two.
 */
#include "asm/statement.h"

namespace zelsim {

namespace {

/// What an operand becomes.
enum Field {
    No,     // The mode is refused.
    Inh,    // Nothing.
    Byte8,  // Immediate data, a direct address or a mask.
    Word16, // Immediate data.
    Ext,
    ExtDir, // Direct when the address allows it.
    Ind,
    Rel,
};

// clang-format off
constexpr Field modeTable[][9] = {
    // Inherent Immediate Direct Extended Relative IndexedX IndexedY Mask Target
    {Inh, No,     No,    No,     No, No,  No,  No,    No},  // Inherent
    {No,  No,     No,    Rel,    No, No,  No,  No,    No},  // Branch
    {No,  Byte8,  Byte8, ExtDir, No, Ind, Ind, No,    No},  // Operand8
    {No,  Word16, Byte8, ExtDir, No, Ind, Ind, No,    No},  // Operand16
    {No,  No,     No,    Ext,    No, Ind, Ind, No,    No},  // Memory
    {No,  No,     Byte8, ExtDir, No, Ind, Ind, No,    No},  // Store
    {No,  No,     Byte8, Byte8,  No, Ind, Ind, Byte8, No},  // Bit
    {No,  No,     Byte8, Byte8,  No, Ind, Ind, Byte8, Rel}, // BitBranch
};
// clang-format on

} // namespace

std::string modeMessage(AdresMode mode) {
    // The messages must stand in the same order as the modes of AdresMode, without gaps.
    return loadString(static_cast<Text>(static_cast<int>(Text::InherentNotAllowed) + static_cast<int>(mode)));
}

bool Statement::addOperand(const Operand& operand) {
    switch (key.keyClass) {
    case KeyClass::Rmb:
    case KeyClass::Equ:
    case KeyClass::Org:
        return valueOperand(operand);
    case KeyClass::End:
        return true;
    case KeyClass::Fcb:
        return append(operand.token, anyByte);
    case KeyClass::Fdb:
        return append(operand.token, anyWord);
    case KeyClass::Fcc:
        return textOperand(operand);
    default:
        return instructionOperand(operand);
    }
}

bool Statement::endOfLine(const std::string& label) {
    if (key.keyClass == KeyClass::Equ && label.empty()) {
        // A label that was refused has its own error.
        if (context.errors.ofLine().empty())
            context.errors.add(0, Text::EquNeedsLabel);
        return false;
    }
    // The parser has defined the label before this step, so it names the start of the reserved
    // bytes.
    if (key.keyClass == KeyClass::Rmb)
        context.destination.locationCounter += value;
    if (key.keyClass == KeyClass::Org)
        context.destination.locationCounter = value;
    // The parser gave the label the location counter; here it is inserted again with the operand's
    // value.
    if ((key.keyClass == KeyClass::Equ || key.keyClass == KeyClass::Org) && !label.empty())
        context.labels.insert(label, value, context.linesRead);
    return true;
}

bool Statement::instructionOperand(const Operand& operand) {
    // The instruction classes must come first in KeyClass, in the order of the rows, and AdresMode
    // must follow the columns.
    const Field field = modeTable[static_cast<int>(key.keyClass)][static_cast<int>(operand.mode)];
    if (field == No) {
        refuse(operand);
        context.errors.closeLine();
        return false;
    }
    if (field == ExtDir)
        return directOrExtended(operand);
    // The mode of the first operand selects the opcode. Later ones, such as a mask or a branch
    // target, find bytes present and just add their own.
    if (bytes.empty())
        appendOpcode(operand.mode);
    switch (field) {
    case Byte8:
        return append(operand.token, anyByte);
    case Word16:
        return append(operand.token, anyWord);
    case Ext:
        return append(operand.token, unsignedWord);
    case Ind:
        return append(operand.token, unsignedByte);
    case Rel:
        return appendOffset(operand.token);
    default:
        return true;
    }
}

bool Statement::directOrExtended(const Operand& operand) {
    // An address that pass one does not know yet, such as a label further down, gets the extended
    // form and keeps it, even if it turns out to be below 0x100. With known addresses, 0x80
    // becomes direct and 0x100 extended.
    if (context.passOne && !operand.forcedExtended) {
        const auto address = context.evaluator.check(operand.token, unsignedWord);
        if (address && *address <= 0xFF)
            context.directLines.insert(context.linesRead);
    }
    const bool direct = context.directLines.contains(context.linesRead);
    appendOpcode(direct ? AdresMode::Direct : AdresMode::Extended);
    return append(operand.token, direct ? unsignedByte : unsignedWord);
}

bool Statement::valueOperand(const Operand& operand) {
    // Refuses a prefix or an index, since these directives take a bare expression.
    if (!operand.isPlain())
        return refuse(operand);
    const auto result =
        key.keyClass == KeyClass::Equ ? context.evaluator.check(operand.token, anyWord) : settledValue(operand.token);
    value = result.value_or(0);
    return result.has_value();
}

// A value that moves the location counter counts only when pass one knew it too.
std::optional<std::uint16_t> Statement::settledValue(const Token& token) {
    AssError& errors = context.errors;
    const std::size_t earlierErrors = errors.ofLine().size();
    const auto result = context.evaluator.check(token, unsignedWord);
    if (context.passOne && !result) {
        // Just the errors of this evaluation, without those the line had before.
        const auto reasons = errors.ofLine().subspan(earlierErrors);
        context.unresolvedLines[context.linesRead].assign(reasons.begin(), reasons.end());
    }
    const auto unresolved = context.unresolvedLines.find(context.linesRead);
    // A failure has recorded its own errors. A value that is known now but was not in pass one
    // goes on, to be refused with the reasons kept then.
    if (!result || unresolved == context.unresolvedLines.end())
        return result;
    for (const AssErrorRecord& reason : unresolved->second)
        errors.add(reason.column, reason.message);
    errors.closeLine();
    return std::nullopt;
}

bool Statement::textOperand(const Operand& operand) {
    // One string per statement: a second one is refused, whatever it holds.
    if (std::exchange(hasText, true))
        return refuse(operand);
    const std::string_view text = operand.token.text;
    // The length test catches a lone delimiter, which would otherwise count as its own closing
    // one.
    if (text.size() < 2 || text.back() != text.front()) {
        context.errors.addLast(operand.cursor, Text::StringNotClosed);
        return false;
    }
    bytes.assign(text.begin() + 1, text.end() - 1);
    return true;
}

bool Statement::refuse(const Operand& operand) {
    context.errors.add(operand.cursor, modeMessage(operand.mode));
    return false;
}

bool Statement::append(const Token& token, const Range& range) {
    const auto number = context.passOne ? 0 : context.evaluator.check(token, range);
    // The size follows from the range and not from the number, so a failed operand takes as much
    // room as a good one.
    appendNumber(number.value_or(0), range.highest > 0xFF);
    return number.has_value();
}

// The offset is always the last byte of its instruction.
bool Statement::appendOffset(const Token& token) {
    // A branch counts from the next instruction, so the length passed on includes the offset byte
    // itself: 2 behind a single opcode byte, 4 behind opcode, address and mask.
    const auto offset = context.passOne ? 0 : context.evaluator.checkOffset(token, bytes.size() + 1);
    bytes.push_back(offset.value_or(0));
    return offset.has_value();
}

void Statement::appendNumber(std::uint16_t number, bool isWord) {
    // The high byte goes first: 0x1234 becomes 0x12, 0x34.
    if (isWord)
        bytes.push_back(number >> 8);
    bytes.push_back(number & 0xFF);
}

// An opcode above 0xFF takes two bytes.
void Statement::appendOpcode(AdresMode mode) { appendNumber(key.opcode(mode), key.opcode(mode) > 0xFF); }

} // namespace zelsim
