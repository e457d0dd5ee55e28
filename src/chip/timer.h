// The main timer turns the E clock into everything derived from it. It steps TCNT through the prescaler; every other
// clock (output compares, real-time interrupt, serial rates) is an event on its list, made anew when the program
// changes the rate. While RESET is low it stands still.
#pragma once

#include "chip/event_list.h"
#include "chip/peripherals.h"
#include "cpu/clock.h"

#include <deque>

namespace zelsim {

class timer final : public timerlist, public ResetFollower<Input>, private ClockedCircuit {
public:
    explicit timer(const RegisterBlock& registers);

private:
    /// An input, and what the timer does about it.
    struct Control {
        Control(Bit& signal, timer& owner, void (timer::*action)()) : input(&signal, &owner), action(action) {}
        Input input;
        void (timer::*action)();
    };

    void cycle() override;
    unsigned skipQuietCycles(unsigned count) override;
    void reset() override;
    void react(Input* input) override;

    void follow(reg::Field field, void (timer::*action)());
    void restartPrescaler();
    void restartSciClocks();
    void restartRealTime();
    void restartCop();
    void restartCompares();
    void restartCompare(unsigned channel);
    void restart(timerevent*& event, std::uint32_t period, Bit& signal);

    const RegisterBlock& registers;
    TCNTreg& tcntLow;
    std::deque<Control> controls;
    std::deque<Rising> tocWrittenInputs;
    Rising tcntWrittenInput{&writtenTCNT, this};

    unsigned prescaleShift = 0; // The divisor is 1, 4, 8 or 16.
    unsigned prescaleCount = 0; // E cycles since TCNT last counted.
    std::array<timerevent*, ocMatches.size()> compareEvents{};
    timerevent* sciRateEvent = nullptr;
    timerevent* sciBitEvent = nullptr;
    timerevent* div32Event = nullptr;
    timerevent* div64Event = nullptr;
    timerevent* rtiEvent = nullptr;
    timerevent* copEvent = nullptr;
};

/// From initChip until exitChip.
inline constinit timer* theTimer = nullptr;

} // namespace zelsim
