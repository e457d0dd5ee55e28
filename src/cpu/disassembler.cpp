// Instruction text. Memory is read the outside way, so no register notices.
#include "core/numbers.h"
#include "cpu/instructions.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

// Works on the caller's own address, which every byte read moves on. The operand must therefore be
// printed before the trailer.
class Printer {
public:
    Printer(const Memory& memory, std::uint16_t& address) : memory(memory), address(address) {}

    void operand(Mode mode) {
        switch (mode) {
        case Mode::Immediate8:
            return print("#$", byte(), 2);
        case Mode::Immediate16:
            return print("#$", word(), 4);
        case Mode::Direct:
            // The operand is one byte, but it is printed as a full address, with four digits asked
            // for.
            return print("$", byte(), 4);
        case Mode::Extended:
            return print("$", word(), 4);
        case Mode::IndexedX:
        case Mode::IndexedY:
            print("", byte(), 1);
            text += mode == Mode::IndexedX ? ",X" : ",Y";
            return;
        case Mode::Relative:
            return print("$", target(), 4);
        case Mode::Illegal:
            text += "Onbekende Opcode";
            return;
        default:
            return;
        }
    }

    void trailer(Trailer trailer) {
        if (trailer != Trailer::None)
            print(",#$", byte(), 2);
        // The target comes last because it counts from the address behind its own offset byte,
        // after the mask has been read.
        if (trailer == Trailer::MaskAndTarget)
            print(",$", target(), 4);
    }

    std::string text;

private:
    void print(std::string_view prefix, unsigned number, std::size_t width) {
        text.append(prefix).append(hexDigits(number, width));
    }
    std::uint8_t byte() { return memory.cell(address++).get(); }
    std::uint16_t word() {
        // The high byte is read in a statement of its own: the two sides of `|` have no fixed
        // order of evaluation.
        const unsigned high = byte();
        return high << 8 | byte();
    }
    std::uint16_t target() {
        // Reading the offset first moves the address past the instruction, where the branch counts
        // from. Offset 0xFE at 0x1001 leaves the address at 0x1002 and gives target 0x1000.
        const auto offset = static_cast<std::int8_t>(byte());
        return address + offset;
    }

    const Memory& memory;
    std::uint16_t& address;
};

} // namespace

std::string Instrbase::disassemble(const Memory& memory, std::uint16_t& address) const {
    Printer printer(memory, address);
    printer.operand(mode);
    printer.trailer(trailer);
    return printer.text;
}

std::string Kern::disassemble(std::uint16_t& address) const {
    std::string text = addressText(address);
    // The first byte selects the page. If that is not page0, the byte was a prefix, and the opcode
    // is the byte after it.
    const Page& page = this->*pageOf(memory.cell(address).get());
    if (&page != &page0)
        ++address;
    const Instrbase& instruction = *page[memory.cell(address++).get()];

    // Pads with spaces up to the column; text already longer than the column would be cut off.
    text.resize(mnemonicColumn, ' ');
    text += instruction.mnemonic;
    text.resize(operandColumn, ' ');
    return toUpper(text + instruction.disassemble(memory, address));
}

} // namespace zelsim
