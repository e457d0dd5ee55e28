// Simulated time for components: the base frequency ("basisfrequentie") is sent again on every change of the cycle
// counter. A component may set another value, which holds for all of them until the next change.
#pragma once

#include "com/client/converter.h"
#include "cpu/clock.h"

namespace zelsim {

class ControlBasisFrequentie final : public Model<std::uint32_t>, private AbstractView {
public:
    ControlBasisFrequentie() : Model(cyclesPerSecond) {}
    ~ControlBasisFrequentie() override { observe(nullptr); }

private:
    // A watched counter makes the clock take every cycle by itself, so it is watched only for a component that listens.
    void observedChanged() override { observe(isObserved() ? &clockCycleConverter : nullptr); }
    void update() override { set(cyclesPerSecond); }

    ModelConverter<std::uint32_t, Long> clockCycleConverter{eClock.cycles};
};

} // namespace zelsim
