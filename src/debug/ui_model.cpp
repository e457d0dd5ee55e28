/*
 * Lets a user read, set and watch the simulator's values through models. setFromTextInRadix draws
 * numbers from readValue, which takes them from the text or asks the Frontend, until one fits or
 * none comes. UIModel ties watchers and breakpoints to the value itself. UIModelMem adds labels
 * and leaves the manager once no reference, breakpoint or label keeps it.
 */
#include "debug/ui_model.h"

#include "core/frontend.h"
#include "cpu/memory.h"
#include "debug/expr.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

#include <algorithm>

namespace zelsim {

namespace {

template <class T>
class ValueWatcher final : public ModelWatcher, private V<T> {
public:
    ValueWatcher(T& watched, std::function<void()> reaction)
        : V<T>(&watched), watched(watched), reaction(std::move(reaction)) {}

    void listen(bool on) override {
        // The base's pointer is null while the watcher is off, so a repeated call with the same
        // state does nothing.
        if (on != (this->model != nullptr))
            this->observe(on ? &watched : nullptr);
    }

private:
    void update() override { reaction(); }

    // Kept apart from the base's pointer, which is lost while the watcher is off.
    T& watched;
    std::function<void()> reaction;
};

/// Negative numbers fit too, down to minus the number of values that the width holds; not so in a single bit.
bool fits(std::uint32_t value, int bitWidth) {
    // Width 32 comes first because a shift by 32 is undefined. In 8 bits -256 fits, as its
    // complement 0xFF shifts to 0; -257 does not, as 0x100 leaves 1.
    return bitWidth == 32 || value >> bitWidth == 0 || (bitWidth > 1 && ~value >> bitWidth == 0);
}

} // namespace

std::string AUIModel::unit() const { return inMillivolts() ? loadString(Text::Millivolts) : ""; }

void AUIModel::print() const { commandOutput(name(), " = ", valueText(), unit(), '.'); }

bool AUIModel::setFromTextInRadix(std::string_view& source, Radix base) {
    while (const auto value = readValue(source, base)) {
        if (fits(*value, bitWidth())) {
            set(*value);
            return true;
        }
        showWarning(loadString(Text::SimulatorMessage),
                    numberToString(*value, 32, Radix::Hexadecimal) + loadString(Text::DoesNotFitIn) +
                        std::to_string(bitWidth()) + loadString(bitWidth() == 1 ? Text::OneBit : Text::Bits) + '(' +
                        name() + ").");
        // With the text empty, the next readValue asks the user instead of reading on behind the
        // refused value.
        source = {};
    }
    return false;
}

std::optional<std::uint32_t> AUIModel::readValue(std::string_view& source, Radix base) const {
    const std::string title = loadString(Text::ExpressionInput);
    const std::string prompt = loadString(Text::ValueFor) + name() + ": ";
    if (source.empty())
        return frontend().askValue(title, prompt, base, bitWidth(), get());

    const std::string_view expression = source;
    theExpr.radix = base;
    source = theExpr.evaluate(expression);
    if (!theExpr.nextError())
        return theExpr.value;
    // What is left of the faulty word must not pass for the next argument.
    source.remove_prefix(std::ranges::find_if(source, isSpace) - source.begin());
    return frontend().askCorrection(title, prompt, radix, std::string(expression));
}

template <class T>
std::unique_ptr<ModelWatcher> UIModel<T>::watch(std::function<void()> reaction) {
    return std::make_unique<ValueWatcher<T>>(model, std::move(reaction));
}

template <class T>
std::unique_ptr<ABreakpoint> UIModel<T>::createBreakpoint(const ABreakpointSpecs& condition) {
    return std::make_unique<Breakpoint<T>>(*this, &model, condition);
}

// The member templates are defined only in here, so a further value type needs its own line.
template class UIModel<Bit>;
template class UIModel<Byte>;
template class UIModel<Word>;
template class UIModel<Long>;
template class UIModel<Ccreg>;

UIModelMem::UIModelMem(std::uint16_t address)
    : UIModelByte(LabelTable::addressName(address), Radix::Hexadecimal, theMemory->cell(address)), address(address) {}

std::string UIModelMem::name() const {
    std::string labelled;
    for (const std::string& label : labelNames)
        labelled += label + ", ";
    return labelled + UIModelByte::name();
}

// The newest label goes to the front and is the first that name() shows.
void UIModelMem::addLabel(std::string_view label) { labelNames.emplace(labelNames.begin(), label); }

void UIModelMem::removeLabel(std::string_view label) { std::erase(labelNames, label); }

void UIModelMem::release() {
    // Removes under the bare address name, without labels. It must stay the last act, as it ends
    // this model.
    if (--references == 0 && !hasBreakpoints() && labelNames.empty())
        theUIModelManager->remove(UIModelByte::name());
}

} // namespace zelsim
