/*
 * Routes the user's writes by kind of pin: an output warns and keeps its level, an input stores
 * it, and an analog pin also derives a logic level, which stays put between the thresholds.
 */
#include "core/pins.h"

#include "core/frontend.h"
#include "core/texts.h"

namespace zelsim {

namespace {
constexpr std::uint32_t highThreshold = 3500;
constexpr std::uint32_t lowThreshold = 1000;
} // namespace

void OPin::userSet(bool /*level*/) { showWarning(loadString(Text::UserError), loadString(Text::OutputPinRefused)); }

void IoPin::userSet(bool level) {
    if (output)
        OPin::userSet(level);
    else
        store(level);
}

void AIPin::set(std::uint32_t millivolts) {
    store(millivolts);
    if (millivolts > highThreshold)
        logicLevel.set(true);
    else if (millivolts < lowThreshold)
        logicLevel.set(false);
}

} // namespace zelsim
