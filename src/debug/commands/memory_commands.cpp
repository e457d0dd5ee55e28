#include "debug/commands/state_commands.h"

#include "core/frontend.h"
#include "cpu/kern.h"
#include "debug/commands/arguments.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

constexpr int dumpLines = 5;
constexpr int bytesPerLine = 16;
constexpr int stackDumpLead = 33; // Puts the top of the stack in the middle of the dump.
constexpr int disassembledLines = 16;
constexpr std::size_t maxAnswer = 31;

void dump(std::uint16_t start) {
    std::uint16_t address = start - start % bytesPerLine;
    for (int line = 0; line < dumpLines; ++line) {
        std::string numbers = addressText(address) + ' ';
        std::string characters;
        for (int column = 0; column < bytesPerLine; ++column) {
            const std::uint8_t byte = theMemory->cell(address++).get();
            numbers += toLower(hexDigits(byte, 2)) + ' ';
            characters += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
        }
        commandOutput(numbers, characters);
    }
}

std::optional<std::string> askBytes(std::uint16_t address) {
    return frontend().askText(loadString(Text::SetMemoryCommand),
                              loadString(Text::DataForAddress) + addressText(address) + ": ",
                              numberToString(theMemory->cell(address).get(), 8, Radix::Hexadecimal), maxAnswer);
}

/// Writes the answer's values from the address on and moves it; answers whether to ask again.
bool enterBytes(std::string_view answer, std::uint16_t& address) {
    AUIModel& parser = uiModel(ModelIndex::ByteEntry);
    for (std::string_view word : splitWords(answer)) {
        if (word.starts_with('=') || word.starts_with('^')) {
            address -= word.starts_with('=') ? 1 : 2;
            return true;
        }
        if (word.starts_with('.') || !parser.setFromText(word))
            return false;
        theMemory->cell(address++).set(parser.get());
    }
    return true;
}

void printRange(std::uint16_t first, std::uint16_t last, std::string_view what) {
    commandOutput(addressText(first), loadString(Text::UpToAndIncluding), addressText(last), what);
}

} // namespace

void CommandShowMemory::execute(std::string_view args) {
    if (const auto start = addressOr(args, 0))
        dump(*start);
}

void CommandShowStack::execute(std::string_view /*args*/) {
    const AUIModel& sp = uiModel(ModelIndex::SP);
    dump(sp.get() - stackDumpLead);
    sp.print();
}

void CommandModifyMemory::execute(std::string_view args) {
    const auto start = addressOr(args, 0);
    if (!start)
        return;
    std::uint16_t address = *start;
    while (const auto answer = askBytes(address)) {
        if (answer->empty())
            ++address;
        else if (answer->starts_with('^'))
            --address;
        else if (answer->starts_with('?'))
            help();
        else if (!answer->starts_with('=') && !enterBytes(*answer, address))
            return;
    }
}

void CommandMapMemory::execute(std::string_view /*args*/) {
    commandOutput(loadString(Text::MemoryMap));
    printRange(0, theMemory->lastRAMAddress(), " RAM.");
    printRange(theMemory->firstROMAddress(), 0xFFFF, " ROM.");
    printRange(RegisterBlock::first, RegisterBlock::first + RegisterBlock::count - 1, loadString(Text::IoPorts));
    commandOutput(addressText(Memory::displayDataAddress), loadString(Text::DisplayDataPort));
    commandOutput(addressText(Memory::displayControlAddress), loadString(Text::DisplayControlPort));
}

void CommandDisassemble::execute(std::string_view args) {
    if (!placePC(args))
        return;
    std::uint16_t address = theKern->pc.get();
    for (int line = 0; line < disassembledLines; ++line)
        commandOutput(theKern->disassemble(address));
}

void CommandLineAssembler::execute(std::string_view args) {
    const auto start = addressOr(args, theKern->pc.get());
    if (!start)
        return;
    theKern->pc.set(*start);
    while (frontend().runLineAssembler()) {
    }
}

} // namespace zelsim
