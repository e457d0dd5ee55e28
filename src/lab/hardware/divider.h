// The resistance measurement: PD3, PD4 and PD5 each feed a reference resistor through a diode, and the resistor under
// test, Rx, ties their common node to ground. PE7 carries the node's voltage; PE3, PE4 and PE5 tap the three lines
// between diode and resistor.
#pragma once

#include "core/inputs.h"

namespace zelsim {

class Divider final : private Component {
public:
    /// Leaves the analog pins alone until a line changes or `recompute` is called.
    explicit Divider(std::uint32_t rx);

    /// Takes Rx in ohm.
    void recompute(std::uint32_t newRx);

private:
    void update(Input* /*input*/) override { recompute(rx); }

    std::uint32_t rx;
    Input pd3Watch, pd4Watch, pd5Watch;
};

} // namespace zelsim
