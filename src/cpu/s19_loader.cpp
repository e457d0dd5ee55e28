// Reads Motorola S-records: "S", a type digit, then in hexadecimal a count, an address, data and a checksum. White
// space may stand anywhere; the records' boundaries follow from their counts.
#include "core/frontend.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "cpu/kern.h"
#include "cpu/memory.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace zelsim {

namespace {

struct LoadError {
    std::string text;
};

// Consumes the text from the front of rest, which is only a view, so the text must outlive the
// loader. Data bytes go to memory as they are read: after an error, everything stored before it
// stays, even from a record whose checksum fails.
class S19Loader {
public:
    S19Loader(Memory& memory, std::string_view text) : memory(memory), rest(text) {}

    void load() {
        // Text after the end record is not read. If the text runs out before one, readCharacter
        // throws, so the loop cannot run on.
        while (readRecord() != end) {
        }
    }

private:
    static constexpr char header = '0';
    static constexpr char data = '1';
    static constexpr char end = '9';
    static constexpr unsigned addressAndChecksum = 3;

    static void require(bool condition, Text fault) {
        if (!condition)
            throw LoadError{loadString(fault)};
    }

    char readCharacter(Text fault) {
        rest = trimLeft(rest);
        require(!rest.empty(), fault);
        const char c = rest.front();
        rest.remove_prefix(1);
        return c;
    }

    unsigned readDigit(Text fault) {
        const char c = readCharacter(fault);
        // toUpper must leave the character unchanged, so 'A' is a digit here and 'a' is an error.
        require(isHexDigit(c) && c == toUpper(c), fault);
        return digitValue(c);
    }

    std::uint8_t readS19Byte(Text fault) {
        // The high digit needs a statement of its own, because the operands of | may be evaluated
        // in either order and each call consumes text. The address bytes below are split for the
        // same reason.
        const unsigned high = readDigit(fault);
        const std::uint8_t byte = high << 4 | readDigit(fault);
        sum += byte;
        return byte;
    }

    char readRecord() {
        require(readCharacter(Text::S19WrongFormat) == 'S', Text::S19WrongFormat);
        const char type = readCharacter(Text::S19WrongFormat);
        require(type == header || type == data || type == end, Text::S19WrongFormat);

        // The sum covers count, address, data and checksum, but not the type, so it starts afresh
        // here.
        sum = 0;
        const unsigned count = readS19Byte(Text::S19BadCount);
        require(type != end || count == addressAndChecksum, Text::S19WrongEndCount);
        // The count includes two address bytes and the checksum. A smaller one would make the
        // unsigned subtractions below wrap to a huge length.
        require(count >= addressAndChecksum, Text::S19BadCount);
        const unsigned high = readS19Byte(Text::S19BadAddressHigh);
        const std::uint16_t address = high << 8 | readS19Byte(Text::S19BadAddressLow);

        // An end record moves the program counter only when its address is not 0.
        if (type == header)
            readName(count - addressAndChecksum);
        else if (type == data)
            readData(address, count - addressAndChecksum);
        else if (address != 0)
            theKern->pc.set(address);

        readS19Byte(Text::S19BadChecksumByte);
        // The sum is kept to 8 bits, and the checksum is the complement of the bytes before it.
        // For 04 00 10 5A the sum is 6E, and the checksum 91 brings it to FF.
        require(sum == 0xFF, Text::S19WrongChecksum);
        return type;
    }

    void readName(unsigned count) {
        std::string name;
        while (name.size() < count)
            name += static_cast<char>(readS19Byte(Text::S19BadData));
        // Without a zero, find gives npos, and the minimum keeps the whole name.
        name.resize(std::min(name.size(), name.find('\0'))); // Some tools pad the name with zeros.
        if (!name.empty())
            commandOutput(loadString(Text::StartLoadingModule), name);
    }

    void readData(std::uint16_t address, unsigned count) {
        for (; count > 0; --count, ++address) {
            const std::uint8_t byte = readS19Byte(Text::S19BadData);
            if (!memory.isRAMOrROM(address))
                throw LoadError{loadString(Text::WriteToAddress) + addressText(address) +
                                loadString(Text::NoMemoryMapped)};
            memory.cell(address).set(byte);
        }
    }

    Memory& memory;
    std::string_view rest;
    std::uint8_t sum = 0;
};

} // namespace

// Answers nothing on success, else the text to show. Each LoadError is turned into that text here.
std::optional<std::string> Memory::loadS19(const std::string& fileName) {
    const auto text = readFile(fileName);
    if (!text)
        return loadString(Text::S19CanNotOpen);
    try {
        S19Loader(*this, *text).load();
    } catch (const LoadError& error) {
        return error.text;
    }
    return std::nullopt;
}

} // namespace zelsim
