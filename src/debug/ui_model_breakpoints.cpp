// The breakpoint list of a model, and the syntax of a condition.
#include "debug/ui_model.h"

#include "core/frontend.h"
#include "core/texts.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

#include <algorithm>

namespace zelsim {

namespace {

/// Takes the word, and the white space behind it, off the front of the text when it stands there.
bool skip(std::string_view& text, std::string_view word) {
    const bool present = text.starts_with(word);
    if (present)
        text = trimLeft(text.substr(word.size()));
    return present;
}

// An empty count text leaves the count to the default of ABreakpointSpecs. Otherwise it is read as
// decimal, whatever the model's radix, and a cancelled dialog makes the whole condition fail.
std::optional<ABreakpointSpecs> withCount(std::uint32_t value, Comparison type, std::string_view countText) {
    if (countText.empty())
        return ABreakpointSpecs{value, type};
    AUIModel& parser = uiModel(ModelIndex::LongEntry);
    if (!parser.setFromTextInRadix(countText, Radix::Decimal))
        return std::nullopt;
    return ABreakpointSpecs{value, type, static_cast<std::uint16_t>(parser.get())};
}

} // namespace

// Values are parsed in a shared entry model of the same width, so that reading a condition leaves
// this model's own value alone.
AUIModel& AUIModel::valueParser() const {
    switch (bitWidth()) {
    case 1:
        return uiModel(ModelIndex::BitEntry);
    case 8:
        return uiModel(ModelIndex::ByteEntry);
    case 16:
        return uiModel(ModelIndex::WordEntry);
    default:
        return uiModel(ModelIndex::LongEntry);
    }
}

// The entry model parses in this model's radix, not its own: with a hexadecimal radix "10" gives
// 16.
std::optional<std::uint32_t> AUIModel::readConditionValue(std::string_view& source) const {
    AUIModel& parser = valueParser();
    return parser.setFromTextInRadix(source, radix) ? std::optional(parser.get()) : std::nullopt;
}

// On a decimal analog line "5 mV init=3" gives the value 5; skipping "mV" leaves "init=3",
// skipping "init" leaves "=3", and skipping "=" leaves "3" for the count. Both "init" and "=" may
// be missing, so "5 3" means the same.
std::optional<ABreakpointSpecs> AUIModel::readCondition(std::string_view source, bool allowInit) const {
    const Comparison type = parseOperator(source);
    source = trimLeft(source);
    const auto value = readConditionValue(source);
    if (!value)
        return std::nullopt;
    source = trimLeft(source);
    // The breakpoint window offers a condition for editing with its unit.
    skip(source, trimLeft(unit()));
    if (allowInit && skip(source, "init"))
        skip(source, "=");
    return withCount(*value, type, source);
}

ABreakpoint* AUIModel::findBreakpoint(const ABreakpointSpecs& condition) const {
    const auto found = std::ranges::find(breakpointList, condition, &ABreakpoint::condition);
    return found == breakpointList.end() ? nullptr : found->get();
}

bool AUIModel::isBreakpointHit() const { return std::ranges::any_of(breakpointList, &ABreakpoint::hitFlag); }

void AUIModel::clearBreakpointHits() {
    for (const auto& breakpoint : breakpointList)
        breakpoint->hitFlag = false;
}

void AUIModel::printBreakpoints() const {
    for (const auto& breakpoint : breakpointList)
        commandOutput(loadString(Text::BreakpointPrefix), breakpoint->asModelText(true));
}

ABreakpoint* AUIModel::addBreakpoint(const ABreakpointSpecs& condition) {
    if (ABreakpoint* present = findBreakpoint(condition)) {
        // Nothing was added, so the count and the signal stay as they are; the breakpoint just
        // becomes permanent.
        present->temporary = false;
        return present;
    }
    ABreakpoint* added = breakpointList.insert(breakpointList.begin(), createBreakpoint(condition))->get();
    // List and count change before the signal, because whoever reacts to it may read both.
    ++theUIModelManager->breakpointCount;
    theUIModelManager->breakpointsChanged.set(true);
    return added;
}

ABreakpoint* AUIModel::addBreakpointFromText(std::string_view source) {
    const auto condition = conditionFromText(source);
    return condition ? addBreakpoint(*condition) : nullptr;
}

ABreakpoint* AUIModel::addBreakpointWithOperator(std::string_view valueSource, Comparison type,
                                                 std::string_view countSource) {
    // The value is copied out before the count is read: for a 32-bit model both go through
    // LongEntry, where the second reading overwrites the first. A failed value skips the count,
    // which saves a second dialog.
    const auto value = readConditionValue(valueSource);
    const auto condition = value ? withCount(*value, type, countSource) : std::nullopt;
    return condition ? addBreakpoint(*condition) : nullptr;
}

// The breakpoint and this model outlast the signal, for the windows that still point at them when it comes.
void AUIModel::removeBreakpoint(ABreakpointSpecs condition) {
    const ModelRef self(*this);
    const auto found = std::ranges::find(breakpointList, condition, &ABreakpoint::condition);
    if (found == breakpointList.end())
        return;
    // Declared after `self`, so it is destroyed first: the breakpoint goes while its model still
    // exists.
    const auto removed = std::move(*found);
    breakpointList.erase(found);
    --theUIModelManager->breakpointCount;
    theUIModelManager->breakpointsChanged.set(false);
}

void AUIModel::removeBreakpointFromText(std::string_view source) {
    if (source.empty())
        removeAllBreakpoints();
    else if (const auto condition = readCondition(source, false))
        removeBreakpoint(*condition);
}

void AUIModel::removeAllBreakpoints() {
    // Without this reference a memory model could go with its last breakpoint, and the loop would
    // then test the list of a deleted object.
    const ModelRef self(*this);
    while (hasBreakpoints())
        removeBreakpoint(breakpointList.front()->condition);
}

} // namespace zelsim
