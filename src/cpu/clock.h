// The E clock, the only source of simulated time. In each cycle it rises, the timer takes its step, it falls and the
// cycle counter counts. While nobody watches the clock or the counter, a run of cycles in which the timer has nothing
// to tell passes in one step. That is decided anew after each cycle that is not skipped, so an observer that attaches
// in the middle of an instruction misses nothing.
#pragma once

#include "core/frontend.h"
#include "core/values.h"

namespace zelsim {

inline constexpr std::uint32_t cyclesPerSecond = 2'000'000;

/// The timer, as the clock sees it.
class ClockedCircuit {
public:
    virtual ~ClockedCircuit() = default;
    virtual void cycle() = 0;
    /// Passes as many of `count` cycles as go by without a notification to anybody, and answers how many.
    virtual unsigned skipQuietCycles(unsigned count) = 0;
};

class EC final : public Bit {
public:
    class Counter final : public Long {
    public:
        void add(unsigned count) { store(value + count); }
    };

    void set(bool /*level*/) override { internalError(); }
    void pulse() override { internalError(); }

    void connect(ClockedCircuit* timer) { circuit = timer; }

    void tick(unsigned count) {
        count -= skip(count);
        if (count > 0)
            tickAloud(count);
    }

    /// E cycles since the last reset.
    Counter cycles;

private:
    unsigned skip(unsigned count) {
        if (isObserved() || cycles.isObserved())
            return 0;
        const unsigned quiet = circuit->skipQuietCycles(count);
        cycles.add(quiet);
        return quiet;
    }

    void tickAloud(unsigned count);

    ClockedCircuit* circuit = nullptr;
};

inline constinit EC eClock;

} // namespace zelsim
