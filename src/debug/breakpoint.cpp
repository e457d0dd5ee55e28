/*
 * Converts breakpoint conditions between text and comparison, tests values against them and counts
 * the tests that hold. Parsing and display share one operator table, read from opposite ends. A
 * test that holds leads from check to countPass, which signals the count and, on a hit, clears the
 * running flag.
 */
#include "debug/breakpoint.h"

#include "core/frontend.h"
#include "core/texts.h"
#include "debug/ui_model_manager.h"

#include <algorithm>

namespace zelsim {

namespace {

struct Operator {
    std::string_view text;
    Comparison type;
};

/// Each comparison is shown as its last row, and no row begins with the text of an earlier one.
constexpr Operator operators[] = {
    {"==", Comparison::EQ}, {"=", Comparison::EQ},  {"!&", Comparison::BS}, {"!=", Comparison::NE},
    {"!", Comparison::NE},  {"<>", Comparison::NE}, {"<=", Comparison::LS}, {"<", Comparison::LO},
    {">=", Comparison::HS}, {">", Comparison::HI},  {"&", Comparison::BC},
};

} // namespace

// The first matching row wins, so "<=" must stand before "<": "<=5" gives LS and leaves "5".
// Without a match the text stays as it was.
Comparison parseOperator(std::string_view& text) {
    for (const Operator& candidate : operators) {
        if (text.starts_with(candidate.text)) {
            text.remove_prefix(candidate.text.size());
            return candidate.type;
        }
    }
    return Comparison::EQ;
}

bool ABreakpointSpecs::testOther(std::uint32_t actual) const {
    switch (type) {
    case Comparison::HI:
        return actual > value;
    case Comparison::HS:
        return actual >= value;
    case Comparison::LS:
        return actual <= value;
    case Comparison::LO:
        return actual < value;
    case Comparison::BS:
        // The mask is in value. With mask 0x81 and actual 0x01, bit 7 is 0 and BS holds; bit 0 is
        // 1, so BC holds too.
        return (value & ~actual) != 0;
    case Comparison::BC:
        return (value & actual) != 0;
    default:
        return actual != value;
    }
}

std::string_view ABreakpointSpecs::operatorText() const {
    // Every Comparison needs a row, since the result of the search is dereferenced unchecked.
    return std::ranges::find(std::rbegin(operators), std::rend(operators), type, &Operator::type)->text;
}

std::string ABreakpoint::asText(Radix radix, bool withName) const {
    std::string text = withName ? model.name() + ' ' : "";
    text += condition.operatorText();
    text += ' ' + numberToString(condition.value, model.bitWidth(), radix) + model.unit();
    if (condition.count > 1) {
        text += loadString(Text::InitIs) + std::to_string(condition.count);
        text += loadString(Text::CountIs) + std::to_string(condition.count - countdown);
    }
    return text;
}

std::string ABreakpoint::asModelText(bool withName) const { return asText(model.radix, withName); }

// The signals come last: whoever hears one may remove this breakpoint.
void ABreakpoint::countPass() {
    // Reloading waits for the next pass, so a hit leaves 0 here. A count of 0 wraps to 65535 at
    // the decrement below and reaches 0 on pass 65536.
    if (countdown == 0)
        countdown = condition.count;
    // The result is also kept in a local, because a listener to the first signal may remove this
    // breakpoint and its members.
    const bool hit = --countdown == 0;
    hitFlag = hit;
    theUIModelManager->breakpointCounted.set(true);
    if (hit) {
        theUIModelManager->breakpointHit.set(true);
        runningFlag.set(false);
    }
}

} // namespace zelsim
