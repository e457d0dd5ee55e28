#include "asm/line_assembler.h"

#include "asm/assem.h"
#include "asm/keys.h"
#include "cpu/kern.h"
#include "platform/ascii.h"

namespace zelsim {

std::span<const AssErrorRecord> RegelAssem::assembleLine(std::string_view line) {
    Assem assem(labels, address, Radix::Decimal);
    assem.assembleLine(line);
    if (!assem.errors().fatalText()) {
        assem.beginPassTwo({&memory});
        assem.assembleLine(line);
        address = assem.locationCounter();
    }
    // An INCLUDE line can fail fatally, and the caller has no other way to hear of it.
    const auto& fatal = assem.errors().fatalText();
    errors = fatal ? std::vector{AssErrorRecord{0, 0, loadString(Text::NamelessSource), *fatal}} : assem.errors().all();
    return errors;
}

namespace {

std::uint8_t byteAt(std::uint16_t address) { return theMemory->cell(address).get(); }

std::string asData(std::uint16_t address, int size) {
    std::string text = "FCB   ";
    for (int i = 0; i < size; ++i)
        text += (i == 0 ? "$" : ",$") + hexDigits(byteAt(address + i), 2);
    return text;
}

bool isExtendedWithDirectTwin(const Key& key, std::uint16_t address, int size) {
    const bool hasBothForms =
        key.keyClass == KeyClass::Operand8 || key.keyClass == KeyClass::Operand16 || key.keyClass == KeyClass::Store;
    const std::uint16_t opcode = size == 4 ? theMemory->getWord(address) : byteAt(address);
    return hasBothForms && opcode == key.opcode(AdresMode::Extended) && byteAt(address + size - 2) == 0;
}

// The CPU branches across the ends of the address space; the assembler only does when the target is written from "*".
void rewriteWrappedTarget(std::string& operands, std::uint16_t address, int size) {
    const int distance = size + static_cast<std::int8_t>(byteAt(address + size - 1));
    if (address + distance < 0 || address + distance > 0xFFFF)
        operands = operands.substr(0, operands.rfind('$')) + (distance < 0 ? "*" : "*+") + std::to_string(distance);
}

} // namespace

std::string editableInstruction(std::uint16_t address) {
    std::uint16_t next = address;
    const std::string shown = theKern->disassemble(next);
    const int size = static_cast<std::uint16_t>(next - address);
    const std::string mnemonic = shown.substr(Kern::mnemonicColumn, Kern::operandColumn - Kern::mnemonicColumn);
    const Key* key = keyTabel().find(trim(mnemonic));
    if (!key)
        return asData(address, size);

    std::string operands = shown.substr(Kern::operandColumn);
    // An index offset is shown in hexadecimal without a prefix, and a mask with a "#".
    if (!operands.empty() && isHexDigit(operands.front()))
        operands.insert(0, 1, '$');
    if (const std::size_t mask = operands.find(",#"); mask != std::string::npos)
        operands.erase(mask + 1, 1);
    if (isExtendedWithDirectTwin(*key, address, size))
        operands.insert(0, 1, '>');
    if (key->keyClass == KeyClass::Branch || key->keyClass == KeyClass::BitBranch)
        rewriteWrappedTarget(operands, address, size);
    return std::string(trim(mnemonic + operands));
}

} // namespace zelsim
