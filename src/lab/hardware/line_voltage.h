#pragma once

#include "core/pins.h"
#include "core/watcher.h"

namespace zelsim {

/// The voltage on a digital line in whole volts, 0 or 5. It follows the line only while it is observed itself.
class LineVoltage final : public Analogline {
public:
    explicit LineVoltage(Bit& line) : line(line) {}

    [[nodiscard]] std::uint32_t get() const override { return line.get() ? supplyVolts : 0; }

private:
    static constexpr std::uint32_t supplyVolts = 5;

    void observedChanged() override { lineWatch.observe(isObserved() ? &line : nullptr); }

    Bit& line;
    Watcher<Bit> lineWatch{nullptr, [this] { notify(); }};
};

} // namespace zelsim
