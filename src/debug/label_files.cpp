// Labels from files: the symbol table at the end of a list file, and the binary MAP file of an outside assembler.
#include "debug/label_table.h"

#include "debug/expr.h"
#include "platform/ascii.h"
#include "platform/files.h"

#include <algorithm>

namespace zelsim {

namespace {

using Failure = std::optional<Text>;

constexpr std::string_view symbolTableMarker = " Symbol Table ";

// A MAP file is a header and then records with one byte between them. A record is a coded name and a coded value.
constexpr std::string_view mapSignature = "IASM debug file ";
constexpr std::size_t mapHeaderSize = 18;
constexpr std::size_t mapNameSize = 15;
constexpr std::size_t mapRecordSize = 19;

/// The word in upper case, when it is exactly one identifier.
std::optional<std::string> labelName(std::string_view word) {
    if (!theExpr.identifier(word).empty() || theExpr.nextError())
        return std::nullopt;
    return theExpr.name;
}

std::optional<std::uint16_t> labelValue(std::string_view word) {
    theExpr.radix = Radix::Hexadecimal;
    if (!theExpr.evaluate(word).empty() || theExpr.nextError())
        return std::nullopt;
    if (!fitsInWord(theExpr.value))
        return std::nullopt;
    return theExpr.value;
}

/// The last character stands by itself; every other one is XORed with the character behind it.
std::string decodeName(std::string_view field) {
    std::string name(field.substr(0, field.find_last_not_of('\0') + 1));
    for (auto place = name.rbegin(); place != name.rend(); ++place) {
        const bool isLast = place == name.rbegin();
        const auto code = static_cast<std::int8_t>(isLast ? *place : *place ^ place[-1]);
        if (code > 'z')
            *place = '_';
        else if (isLast ? code < 'A' : code >= 0x10 && code < 0x20)
            *place = static_cast<char>(code + 0x20);
        else
            *place = !isLast && code >= 0x20 && code < 0x30 ? '-' : static_cast<char>(code);
    }
    return name;
}

/// Four hexadecimal digits, each XORed with the one before it.
std::uint16_t decodeValue(std::string_view field) {
    std::uint16_t code = 0;
    std::uint16_t value = 0;
    for (const char byte : field) {
        code ^= static_cast<std::uint16_t>(static_cast<std::int8_t>(byte));
        value = value * 16 + code - (code > 0x60 ? 0x57 : 0x10);
    }
    return value;
}

Failure readMapRecords(std::string_view bytes, LabelTable& table) {
    for (std::size_t offset = mapHeaderSize; offset <= bytes.size(); offset += mapRecordSize + 1) {
        const std::string_view record = bytes.substr(offset, mapRecordSize);
        if (record.size() < mapRecordSize)
            return Text::WrongMapFormat;
        const auto name = labelName(decodeName(record.substr(0, mapNameSize)));
        if (!name)
            return Text::IllegalLabelCharacter;
        table.insertLabel(*name, decodeValue(record.substr(mapNameSize)));
    }
    return std::nullopt;
}

bool isPageHeader(std::string_view line, std::string_view firstWord) {
    return line[line.find_first_not_of(' ')] == '\f' || firstWord.find(".ASM") != std::string_view::npos;
}

Failure readSymbolTable(std::string_view text, LabelTable& table) {
    const auto lines = splitLines(text);
    auto line = std::ranges::find(lines, symbolTableMarker);
    if (line == lines.end())
        return Text::NoSymbolTable;
    Failure failure = Text::EmptySymbolTable;
    while (++line != lines.end()) {
        const auto words = splitWords(*line);
        if (words.empty() || isPageHeader(*line, words[0]))
            continue;
        const auto name = labelName(words[0]);
        if (!name)
            return Text::IllegalLabelCharacter;
        const auto value = words.size() > 1 ? labelValue(words[1]) : std::nullopt;
        if (!value)
            return Text::IllegalLabelValue;
        table.insertLabel(*name, *value);
        failure.reset();
    }
    return failure;
}

std::optional<std::string> textOf(Failure failure) {
    return failure ? std::optional(loadString(*failure)) : std::nullopt;
}

} // namespace

std::optional<std::string> LabelTable::loadMap(const std::string& fileName) {
    const auto bytes = readFile(fileName);
    if (!bytes)
        return loadString(Text::LabelFileCanNotOpen);
    if (bytes->size() < mapHeaderSize || !bytes->starts_with(mapSignature))
        return loadString(Text::NotAMapFile);
    const Failure failure = readMapRecords(*bytes, *this);
    labelsChanged.set(true);
    return textOf(failure);
}

std::optional<std::string> LabelTable::loadList(const std::string& fileName) {
    const auto text = readFile(fileName);
    if (!text)
        return loadString(Text::LabelFileCanNotOpen);
    const Failure failure = readSymbolTable(*text, *this);
    labelsChanged.set(true);
    return textOf(failure);
}

} // namespace zelsim
