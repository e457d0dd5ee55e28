#include "debug/commands/state_commands.h"

#include "core/frontend.h"
#include "debug/ui_model_manager.h"

#include <iomanip>

namespace zelsim {

namespace {

using enum ModelIndex;

struct Field {
    std::string label;
    ModelIndex index;
};
using Fields = std::vector<Field>;

void printLine(const Fields& fields, std::string_view separator, std::string (*valueText)(const AUIModel&)) {
    std::string line;
    for (const Field& field : fields)
        line.append(line.empty() ? "" : separator).append(field.label + " = " + valueText(uiModel(field.index)));
    commandOutput(line, '.');
}

Fields port(const std::string& name, ModelIndex bitZero, int firstBit, int lastBit) {
    Fields fields;
    for (int bit = firstBit; bit <= lastBit; ++bit)
        fields.push_back({name + std::to_string(bit), bitZero + bit});
    return fields;
}

std::string hexadecimal(const AUIModel& model) { return model.valueTextInRadix(Radix::Hexadecimal); }

std::string level(const AUIModel& pin) { return std::to_string(pin.get()); }

std::string voltage(const AUIModel& pin) {
    std::ostringstream text;
    text << std::setw(5) << pin.get() << pin.unit();
    return text.str();
}

} // namespace

void CommandPrintRegisterViews::execute(std::string_view /*args*/) {
    printLine({{"A", A}, {"B", B}, {"CC", CC}, {"D", D}, {"X", X}, {"Y", Y}, {"SP", SP}, {"PC", PC}}, " ", hexadecimal);
}

void CommandPrintPinViews::execute(std::string_view /*args*/) {
    for (const Fields& pins :
         {port("PA", PA0, 0, 7), port("PB", PB0, 0, 7), port("PC", PC0, 0, 7), port("PD", PD0, 0, 5)})
        printLine(pins, "  ", level);
    printLine({{"RESET", RESET}, {"IRQ  ", IRQ}, {"XIRQ ", XIRQ}}, "         ", level);
    printLine({{"STRA ", STRA}, {"STRB ", STRB}}, "         ", level);
    for (const Fields& pins : {port("PE", PE0, 0, 3), port("PE", PE0, 4, 7), Fields{{"Vrl", VRL}, {"Vrh", VRH}}})
        printLine(pins, "    ", voltage);
}

} // namespace zelsim
