// The fixed part of the registry: every model of the table, with its description and its names.
#include "debug/ui_model_manager.h"

#include "core/texts.h"
#include "cpu/clock.h"
#include "cpu/kern.h"
#include "debug/double_byte.h"
#include "platform/ascii.h"

#include <deque>

namespace zelsim {

namespace {

constexpr std::uint16_t nameBuckets = 513;
constexpr std::uint16_t firstTimerWord = 0x100E;
constexpr std::uint16_t resetVector = 0xFFFE;

/// Starts the CPU at the reset vector, with both interrupt masks set, whenever RESET goes low.
class Reset_watchdog final : private Component {
    void update(Input* /*input*/) override {
        // The value holds the two masks alone, so no condition flag survives a reset.
        theAlu.ccreg.set(Alu::X | Alu::I);
        theKern->regPC.set(theMemory->readWord(resetVector));
    }

    Falling reset{&pinRESET, this};
};

// The model works on the value itself, which must outlive it. T needs an instantiation at the end
// of the part of ui_model.cpp that defines UIModel's members.
template <class T>
std::unique_ptr<AUIModel> makeModel(Text description, Radix radix, T& value) {
    return std::make_unique<UIModel<T>>(loadString(description), radix, value);
}

} // namespace

// The cells behind those models that stand for no register or pin of the chip. They must be there
// before addTimerWords and addEntryModels run.
struct UIModelManager::Values {
    Bit bitValue;
    Byte byteValue;
    Word wordValue;
    Long longValue;
    Analogline analogValue;
    // A deque, because the models keep references to the elements: emplace_back leaves these
    // valid, where a growing vector would move them.
    std::deque<DoubleByte> timerWords;
    Reset_watchdog resetWatchdog;
};

// The order in which the names enter shows in every list of names.
UIModelManager::UIModelManager() : values(std::make_unique<Values>()), names(nameBuckets) {
    addRegisters();
    addPins();
    addTimerWords();
    addEntryModels();
}

// Defined here because a unique_ptr can delete Values only where the struct is complete.
UIModelManager::~UIModelManager() = default;

/// The first of the names is the primary one.
void UIModelManager::add(ModelIndex index, std::unique_ptr<AUIModel> newModel, std::string_view modelNames) {
    // Kept as a plain pointer, since the ownership moves away below.
    AUIModel* model = newModel.get();
    models[static_cast<std::size_t>(index)] = model;
    if (modelNames.empty()) {
        entryModels.push_back(std::move(newModel));
        return;
    }
    // The first name takes the ownership and the others get a null owner beside the same pointer:
    // for "X IX", X owns the model and IX only refers to it. A text that is not empty must
    // therefore hold at least one word, or nothing would own the model.
    for (const std::string_view name : splitWords(modelNames))
        names.insert(name, {model, std::exchange(newModel, nullptr)});
}

void UIModelManager::addRegisters() {
    using enum ModelIndex;
    constexpr Radix hex = Radix::Hexadecimal;
    add(Clock, makeModel<Long>(Text::ClockCycles, Radix::Decimal, eClock.cycles),
        "C CLOCK CLOCKCYCLES KLOK KLOKCYCLES");
    add(A, makeModel<Byte>(Text::RegisterA, hex, theKern->regA), "A");
    add(B, makeModel<Byte>(Text::RegisterB, hex, theKern->regB), "B");
    add(D, makeModel<Word>(Text::RegisterD, hex, theKern->regD), "D");
    add(X, makeModel<Word>(Text::RegisterX, hex, theKern->regX), "X IX");
    add(Y, makeModel<Word>(Text::RegisterY, hex, theKern->regY), "Y IY");
    add(SP, makeModel<Word>(Text::StackPointer, hex, theKern->regSP), "SP S");
    add(PC, makeModel<Word>(Text::ProgramCounter, hex, theKern->regPC), "PC IP");
    add(CC, makeModel<Ccreg>(Text::ConditionCodeRegister, Radix::Binary, theAlu.ccreg), "CC CCR");
}

void UIModelManager::addPins() {
    using enum ModelIndex;
    // PD0 with the function RxD is described as "Pin PD0/RxD" and answers to PD0 and RXD. Without
    // a function the names end in a blank, which adds no word.
    const auto addPin = [this](ModelIndex index, Bit& pin, const std::string& name, std::string_view function = {}) {
        const std::string description = "Pin " + name + (function.empty() ? "" : '/' + std::string(function));
        add(index, std::make_unique<UIModelBit>(description, Radix::Binary, pin), name + ' ' + toUpper(function));
    };
    const auto addPort = [&](ModelIndex first, const auto& pins, const std::string& port, std::string_view functions) {
        auto aliases = splitWords(functions);
        // Fills up with empty functions, so that aliases[bit] exists for each pin, also for ports
        // B and C, which name none. The functions count from bit 0: IC3 belongs to PA0 and OC1 to
        // PA7.
        aliases.resize(pins.size());
        for (int bit = 0; bit < std::ssize(pins); ++bit)
            addPin(first + bit, *pins[bit], port + std::to_string(bit), aliases[bit]);
    };
    const auto addAnalogPin = [this](ModelIndex index, Long& pin, Text description, std::string_view name) {
        add(index, std::make_unique<UIModelAnalogline>(loadString(description), Radix::Decimal, pin), name);
    };

    addPort(PA0, portAPins, "PA", "IC3 IC2 IC1 OC5 OC4 OC3 OC2 OC1");
    addPort(PB0, portBPins, "PB", "");
    addPort(PC0, portCPins, "PC", "");
    addPort(PD0, portDPins, "PD", "RxD TxD MISO MOSI SCK SS");
    for (int bit = 0; bit < std::ssize(portEPins); ++bit) {
        // Needs the descriptions of the port E pins to be consecutive in Text, in the order of the
        // bits.
        const auto description = static_cast<Text>(static_cast<int>(Text::PinPE0) + bit);
        addAnalogPin(PE0 + bit, *portEPins[bit], description, "PE" + std::to_string(bit));
    }
    addAnalogPin(VRL, pinVRL, Text::PinVrl, "VRL");
    addAnalogPin(VRH, pinVRH, Text::PinVrh, "VRH");
    addPin(RESET, pinRESET, "RESET");
    addPin(IRQ, pinIRQ, "IRQ");
    addPin(XIRQ, pinXIRQ, "XIRQ");
    addPin(STRA, pinSTRA, "STRA");
    addPin(STRB, pinSTRB, "STRB");
}

void UIModelManager::addTimerWords() {
    int place = 0;
    for (const std::string_view name : splitWords("TCNT TIC1 TIC2 TIC3 TOC1 TOC2 TOC3 TOC4 TOC5")) {
        // Two bytes a word: TCNT lies at 0x100E, TIC1 at 0x1010 and TOC5, at place 8, at 0x101E.
        const std::uint16_t address = firstTimerWord + 2 * place;
        const std::string description = std::string(name) + " M $" + hexDigits(address, 4);
        Word& word = values->timerWords.emplace_back(address);
        // The names above must keep the order of ModelIndex from TCNT to TOC5, as the place picks
        // both the address and the entry.
        add(ModelIndex::TCNT + place++, std::make_unique<UIModelWord>(description, Radix::Hexadecimal, word), name);
    }
}

void UIModelManager::addEntryModels() {
    using enum ModelIndex;
    add(BitEntry, makeModel(Text::BitEntry, Radix::Binary, values->bitValue), "");
    add(ByteEntry, makeModel(Text::ByteEntry, Radix::Hexadecimal, values->byteValue), "");
    add(WordEntry, makeModel(Text::WordEntry, Radix::Hexadecimal, values->wordValue), "");
    // Shares its cell with WordEntry and AddressEntry, so a value set through one of the three
    // replaces that of the others.
    add(NumberEntry, makeModel(Text::NumberEntry, Radix::Decimal, values->wordValue), "");
    add(AddressEntry, makeModel(Text::AddressEntry, Radix::Hexadecimal, values->wordValue), "");
    add(LongEntry, makeModel(Text::LongEntry, Radix::Hexadecimal, values->longValue), "");
    add(VoltageEntry,
        std::make_unique<UIModelAnalogline>(loadString(Text::VoltageEntry), Radix::Decimal, values->analogValue), "");
}

} // namespace zelsim
