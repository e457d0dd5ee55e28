#include "lab/hardware/divider.h"

#include "cpu/signals.h"

namespace zelsim {

namespace {

constexpr std::uint32_t driveMillivolts = 4400; // 5 V less the drop across the diode.

struct Branch {
    Bit& line;
    long double ohm;
    AIPin& tap;
};

constexpr std::array<Branch, 3> branches{{
    {pinPD3, 470, pinPE3},
    {pinPD4, 15'000, pinPE4},
    {pinPD5, 470'000, pinPE5},
}};

std::uint32_t nodeMillivolts(long double rx) {
    long double conductance = 0;
    for (const Branch& branch : branches)
        if (branch.line.get())
            conductance += 1 / branch.ohm;
    if (conductance == 0)
        return 0;
    const auto rParallel = static_cast<float>(1 / conductance);
    return static_cast<std::uint32_t>(driveMillivolts * rx / (rx + rParallel));
}

} // namespace

Divider::Divider(std::uint32_t rx)
    : rx(rx), pd3Watch(&pinPD3, this), pd4Watch(&pinPD4, this), pd5Watch(&pinPD5, this) {}

void Divider::recompute(std::uint32_t newRx) {
    rx = newRx;
    const std::uint32_t node = nodeMillivolts(rx);
    pinPE7.set(node);
    // Behind a diode that blocks no current flows, so that tap has the node's voltage.
    for (const Branch& branch : branches)
        branch.tap.set(branch.line.get() ? driveMillivolts : node);
}

} // namespace zelsim
