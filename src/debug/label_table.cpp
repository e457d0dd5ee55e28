/*
 * Keeps the symbol table and the models of the memory bytes in step: a label's name stands in the
 * table and on the model of the byte at its value. Changes go through insertLabel and removeLabel,
 * which touch both sides; the functions around them set labelsChanged once at the end. The model
 * manager must exist before the first label enters.
 */
#include "debug/label_table.h"

#include "core/frontend.h"
#include "cpu/memory.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

constexpr std::uint16_t bucketCount = 1009;

/// Each row's names take consecutive addresses.
constexpr std::pair<std::uint16_t, std::string_view> registerNames[] = {
    {0x1000, "PORTA RES1 PIOC PORTC PORTB PORTCL RES2 DDRC"},
    {0x1008, "PORTD DDRD PORTE CFORC OC1M OC1D TCNTH TCNTL"},
    {0x1010, "TIC1H TIC1L TIC2H TIC2L TIC3H TIC3L TOC1H TOC1L"},
    {0x1018, "TOC2H TOC2L TOC3H TOC3L TOC4H TOC4L TOC5H TOC5L"},
    {0x1020, "TCTL1 TCTL2 TMSK1 TFLG1 TMSK2 TFLG2 PACTL PACNT"},
    {0x1028, "SPCR SPSR SPDR BAUD SCCR1 SCCR2 SCSR SCDR"},
    {0x1030, "ADCTL ADR1 ADR2 ADR3 ADR4"},
    {0x1039, "OPTION COPRST PPROG HPRIO INIT TEST1 CONFIG"},
};

// Built anew at each call, because RAMEND and ROM follow the memory map of the moment.
auto standardLabels() {
    std::vector<std::pair<std::string_view, std::uint16_t>> labels{
        {"RAM", 0}, {"RAMEND", theMemory->lastRAMAddress()}, {"ROM", theMemory->firstROMAddress()}, {"ROMEND", 0xFFFF}};
    // The address is a copy of the row's start and counts on: PORTA gets 0x1000, RES1 0x1001 and
    // DDRC 0x1007.
    for (auto [address, names] : registerNames)
        for (const std::string_view name : splitWords(names))
            labels.emplace_back(name, address++);
    return labels;
}

void printLabel(std::string_view name, std::uint16_t value) { commandOutput(name, " = ", addressText(value)); }

} // namespace

LabelTable::LabelTable() : SymbolTable(bucketCount) {}

bool LabelTable::insert(std::string_view name, std::uint16_t value) {
    insertLabel(name, value);
    labelsChanged.set(true);
    return true;
}

bool LabelTable::remove(std::string_view name) {
    if (!removeLabel(name))
        return false;
    labelsChanged.set(true);
    return true;
}

void LabelTable::removeAll() {
    for (const Element* label : elements())
        removeLabel(label->name);
    labelsChanged.set(true);
}

// Both copy the name, which may be the table's or the model's own string.

void LabelTable::insertLabel(std::string_view name, std::uint16_t value) {
    const std::string label(name);
    // Taken before the removal: if the label already has this value and alone keeps the byte's
    // model, this reference carries the model over until addLabel.
    const ModelRef byte = theUIModelManager->modelOfAddress(value);
    removeLabel(label);
    SymbolTable::insert(label, value);
    asMemoryModel(*byte)->addLabel(label);
}

bool LabelTable::removeLabel(std::string_view name) {
    const std::string label(name);
    const std::uint16_t* value = find(label);
    if (!value)
        return false;
    // Erasing the name does not end the model. That happens when this reference goes at the
    // return, if nothing else keeps the byte.
    const ModelRef byte = theUIModelManager->modelOfAddress(*value);
    asMemoryModel(*byte)->removeLabel(label);
    return SymbolTable::remove(label);
}

void LabelTable::setStandardLabels() {
    for (const auto& [name, value] : standardLabels())
        insertLabel(name, value);
    labelsChanged.set(true);
}

void LabelTable::deleteStandardLabels() {
    // Goes by name alone, so a label that was given another value since is removed too.
    for (const auto& label : standardLabels())
        removeLabel(label.first);
    labelsChanged.set(true);
}

bool LabelTable::print(std::string_view name) const {
    const std::uint16_t* value = find(name);
    if (value)
        printLabel(name, *value);
    return value != nullptr;
}

void LabelTable::printAll() const {
    for (const Element* label : elements())
        printLabel(label->name, label->value);
}

std::string LabelTable::addressName(std::uint16_t address) { return "M " + addressText(address); }

} // namespace zelsim
