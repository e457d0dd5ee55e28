// The interrupt controller follows every flag and enable bit and keeps one request for each source. It never clears a
// flag and does not notice an interrupt being taken: the service routine clears the flag, and that withdraws the
// request. A request is worked out only when one of its own terms is written, and a reset withdraws them all.
#pragma once

#include "chip/peripherals.h"
#include "cpu/kern.h"

#include <deque>

namespace zelsim {

class Interupt final : public InterruptRequests, public ResetFollower<Input> {
public:
    explicit Interupt(const RegisterBlock& registers);

    [[nodiscard]] std::uint16_t vector() const override;

private:
    /// An input that knows whose condition it is a term of.
    struct Term final : Input {
        Term(Bit& signal, Interupt& owner, unsigned source) : Input(&signal, &owner), source(source) {}
        unsigned source;
    };

    void reset() override;
    void react(Input* input) override;

    const RegisterBlock& registers;
    std::deque<Term> terms;
    std::uint32_t pending = 0; // One bit for each source, the highest fixed priority lowest.
};

/// From initChip until exitChip.
inline constinit Interupt* theInterupt = nullptr;

} // namespace zelsim
