// The capacity measurement: a 555 timer in astable mode, whose timing capacitor is 10 nF in parallel with the capacitor
// under test, Cx. Its square wave goes to PA7 (the pulse accumulator) and PA2 (input capture 1).
#pragma once

#include "lab/hardware/one_shot.h"

namespace zelsim {

class Oscillator {
public:
    /// Stands still until the first `recompute`.
    explicit Oscillator(timerlist& eventList);

    /// Takes Cx in nF, drops the half-period under way and begins the next.
    void recompute(std::uint32_t cx);

private:
    void toggleOutput();

    std::uint32_t lowCycles = 0;
    std::uint32_t highCycles = 0;
    OneShot halfPeriod;
};

} // namespace zelsim
