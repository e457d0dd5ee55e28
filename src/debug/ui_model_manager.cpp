/*
 * Turns names and addresses into models and keeps the numbered breakpoints of the program counter.
 * A command's text enters at modelOfName, which passes a name to lookup and an address to
 * modelOfAddress; these answer a ModelRef, which keeps a memory model from going while it is in
 * use. A numbered breakpoint is just a remembered address, while the breakpoint itself stands in
 * the list of the PC model.
 */
#include "debug/ui_model_manager.h"

#include "core/frontend.h"
#include "debug/expr.h"
#include "debug/label_table.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {
constexpr std::size_t maxTypedName = 63;
} // namespace

ModelRef UIModelManager::modelOfAddress(std::uint16_t address) {
    const std::string name = LabelTable::addressName(address);
    if (const UIModelPointer* entry = names.find(name))
        return *entry->model;
    auto made = std::make_unique<UIModelMem>(address);
    // The reference is taken first, because `made` is empty once the table owns the model.
    ModelRef byte(*made);
    insert(std::move(made), name);
    return byte;
}

ModelRef UIModelManager::lookup(std::string_view name) {
    // Names of models come before labels, so a label that equals one is not reached here.
    if (const UIModelPointer* entry = names.find(name))
        return *entry->model;
    const std::uint16_t* address = theLabelTable->find(name);
    return address ? modelOfAddress(*address) : ModelRef();
}

std::string_view UIModelManager::askName() {
    const auto answer =
        frontend().askText(loadString(Text::SimulatorQuestion), loadString(Text::NamePrompt), "", maxTypedName);
    // The view points into the member typedName, so it stays valid after `answer` is gone.
    return typedName = answer.value_or("");
}

ModelRef UIModelManager::modelOfName(std::string_view& text) {
    if (text.empty())
        text = askName();
    if (text.empty())
        return {};
    const std::string_view fromName = trimLeft(text);
    text = theExpr.identifier(text);
    if (theExpr.name == "M" || theExpr.name == "G") {
        const auto address = readAddress(text);
        text = trimLeft(text);
        return address ? modelOfAddress(*address) : ModelRef();
    }
    ModelRef found = lookup(theExpr.name);
    if (!found)
        commandOutput(loadString(Text::UnknownName), fromName, "\".");
    return found;
}

AUIModel* UIModelManager::insert(std::unique_ptr<AUIModel> newModel, std::string_view name) {
    AUIModel* inserted = newModel.get();
    return names.insert(name, {inserted, std::move(newModel)}) ? inserted : nullptr;
}

// It goes by the names, since any memory model may be gone when its turn comes.
void UIModelManager::forEach(const std::function<void(AUIModel&)>& function) const {
    // Entries without `owned` are aliases; leaving them out visits a model once. Models made under
    // new names on the way are not visited.
    std::vector<std::string> primaryNames;
    for (const auto* entry : names.elements())
        if (entry->value.owned)
            primaryNames.push_back(entry->name);
    for (const std::string& name : primaryNames)
        if (const UIModelPointer* entry = names.find(name))
            function(*entry->model);
}

std::optional<std::uint16_t> UIModelManager::readAddress(std::string_view& text) const {
    AUIModel& parser = model(ModelIndex::AddressEntry);
    if (!parser.setFromText(text))
        return std::nullopt;
    return parser.get();
}

void UIModelManager::removeAllBreakpoints() {
    allBreakpointsRemoved.set(true);
    forEach(&AUIModel::removeAllBreakpoints);
}

void UIModelManager::setNumberedBreakpoint(int number, std::string_view text) {
    // The new address is read first, so Cancel leaves the old breakpoint in place. The old one
    // must go before its remembered address is overwritten. A number outside 0 to 4 makes `at`
    // throw.
    if (const auto address = readAddress(text)) {
        clearNumberedBreakpoint(number);
        numberedBreakpoints.at(number) = address;
        model(ModelIndex::PC).addBreakpointAt(*address);
    }
}

void UIModelManager::clearNumberedBreakpoint(int number) {
    if (const auto address = std::exchange(numberedBreakpoints.at(number), std::nullopt))
        model(ModelIndex::PC).removeBreakpointAt(*address);
}

void UIModelManager::showNumberedBreakpoint(int number) const {
    const auto address = numberedBreakpoints.at(number);
    // The breakpoint may have been removed by other means, so a remembered address alone does not
    // count as set.
    if (address && model(ModelIndex::PC).hasBreakpointAt(*address))
        commandOutput(loadString(Text::Breakpoint), number, loadString(Text::IsSetOnAddress), addressText(*address),
                      '.');
    else
        commandOutput(loadString(Text::Breakpoint), number, loadString(Text::IsNotSet));
}

} // namespace zelsim
