/*
 * Produces a square wave on two pins by having each half-period start the next. recompute derives
 * both durations from the capacitance and flips the output at once, which also replaces the
 * waiting event.
 */
#include "lab/hardware/oscillator.h"

#include "cpu/clock.h"
#include "cpu/signals.h"

#include <algorithm>
#include <limits>

namespace zelsim {

namespace {

constexpr long double r1 = 12'000; // Ohm, from the supply to the discharge input.
constexpr long double r2 = 12'000; // Ohm, from there to the capacitors.
constexpr long double c = 10;      // nF
constexpr double ln2 = 0.693;
constexpr double nano = 1e-9;

std::uint32_t toCycles(long double seconds) {
    constexpr long double longestDelay = std::numeric_limits<std::uint32_t>::max();
    // OneShot needs at least one cycle, and the upper limit keeps the conversion within 32 bits.
    return static_cast<std::uint32_t>(std::clamp(seconds * cyclesPerSecond, 1.0L, longestDelay));
}

} // namespace

Oscillator::Oscillator(timerlist& eventList) : halfPeriod(eventList, [this] { toggleOutput(); }) {}

void Oscillator::recompute(std::uint32_t cx) {
    const long double farad = c * nano + static_cast<long double>(cx) * nano;
    // With Cx at 0 the 10 nF alone give about 166 µs high and 83 µs low.
    highCycles = toCycles((r1 + r2) * ln2 * farad);
    lowCycles = toCycles(farad * (r2 * ln2));
    toggleOutput();
}

void Oscillator::toggleOutput() {
    const bool level = !pinPA7.get();
    pinPA7.set(level);
    pinPA2.set(level);
    halfPeriod.start(level ? highCycles : lowCycles);
}

} // namespace zelsim
