/*
 * Counts E cycles into steps of TCNT and keeps one repeating event for each other clock. `cycle`
 * does a single cycle: prescaler first, then the event list. `skipQuietCycles` covers many cycles
 * at once and must leave the same counts behind as that many calls of `cycle`. Changes to the rate
 * bits and writes to TCNT or a compare register arrive in `react`, which replaces the events they
 * affect. Compare events are timed from TCNT, the compare register and the prescaler together, so
 * a change to any of these calls for new ones.
 */
#include "chip/timer.h"

#include "chip/register_bits.h"

#include <algorithm>

namespace zelsim {

namespace {

constexpr std::array prescaleShifts{0U, 2U, 3U, 4U};
constexpr std::array sciPrescales{1U, 3U, 4U, 13U};
constexpr std::uint32_t slowestSciRate = 13 * 128;
constexpr std::uint32_t samplesPerBit = 16;
constexpr std::uint32_t fastestRealTime = 8192;
constexpr std::uint32_t fastestCop = 32768;
constexpr std::uint32_t fullTurn = 65536;

/// Counter steps until TCNT next equals the compare register.
std::uint32_t ocDelay(std::uint16_t toc, std::uint16_t tcnt) {
    // Equal values mean a whole turn, not zero steps. The cast handles wrapping: from 0xFFF0 to
    // 0x0010 is 32 steps.
    return toc == tcnt ? fullTurn : static_cast<std::uint16_t>(toc - tcnt);
}

} // namespace

timer* makeTimer(Peripherals& peripherals, const RegisterBlock& registers) {
    makeTimerFlags(peripherals, registers);
    return peripherals.add<timer>(registers);
}

timer::timer(const RegisterBlock& registers)
    : registers(registers), tcntLow(static_cast<TCNTreg&>(registers[reg::TCNT + 1])) {
    eClock.connect(this);
    follow(reg::PR, &timer::restartPrescaler);
    follow(reg::SCP, &timer::restartSciClocks);
    follow(reg::SCR, &timer::restartSciClocks);
    follow(reg::RTR, &timer::restartRealTime);
    follow(reg::CR, &timer::restartCop);
    for (Bit* written : writtenTOCs)
        tocWrittenInputs.emplace_back(written, this);

    // Started here and not in `reset`, which must not disturb their phase. Until SCP or SCR
    // changes the periods are 13 * 128 = 1664 cycles and 16 times that, 26624.
    restart(sciRateEvent, slowestSciRate, sciRateClock);
    restart(sciBitEvent, slowestSciRate * samplesPerBit, sciBitClock);
    restart(div32Event, 32, eDiv32);
    reset();
}

// Makes one control for each bit of the field. If several bits change, the action may run more
// than once, which does no harm because it reads the whole field each time. The deque keeps
// earlier inputs in place as it grows, and `react` relies on their addresses.
void timer::follow(reg::Field field, void (timer::*action)()) {
    for (unsigned k = 0; k < field.width; ++k)
        controls.emplace_back(registers.bit(field.address, field.bit + k), *this, action);
}

void timer::cycle() {
    if (!pinRESET.get())
        return;
    // With a shift of 2, the fourth cycle makes the count 4, and 4 >> 2 is the first nonzero
    // result.
    if (++prescaleCount >> prescaleShift != 0) {
        prescaleCount = 0;
        tcntClock.strobe();
    }
    tick();
}

// A cycle is quiet when no event falls due and TCNT at most counts within its low byte, unseen. The counter's own
// input is always a view of tcntClock.
unsigned timer::skipQuietCycles(unsigned count) {
    if (!pinRESET.get())
        return count;
    // Another view must see every single step, so then the skip has to stop before TCNT counts at
    // all.
    const bool watched = tcntLow.isObserved() || tcntClock.hasSeveralViews();
    const unsigned quietSteps = watched ? 0 : 0xFF - tcntLow.stored();
    // Stops one cycle short of the step that would carry into the high byte. With a low byte of
    // 0xFD, a shift of 2 and a count of 1 the limit is (3 << 2) - 1 - 1 = 10 cycles: two steps to
    // 0xFF, with 3 cycles left in the prescaler.
    count = std::min(count, ((quietSteps + 1) << prescaleShift) - 1 - prescaleCount);
    count = std::min<std::uint64_t>(count, idleCycles());

    skipIdleCycles(count);
    prescaleCount += count;
    if (const unsigned steps = prescaleCount >> prescaleShift; steps > 0) {
        prescaleCount -= steps << prescaleShift;
        tcntLow.count(steps);
    }
    return count;
}

// The serial clocks and the 32-cycle clock keep their phase through a reset.
void timer::reset() {
    for (unsigned channel = 0; channel < compareEvents.size(); ++channel)
        restart(compareEvents[channel], fullTurn, *ocMatches[channel]);
    prescaleShift = 0;
    prescaleCount = 0;
    restart(rtiEvent, fastestRealTime, rtiTick);
    restart(div64Event, 64, eDiv64);
    restart(copEvent, fastestCop, copTick);
}

void timer::react(Input* input) {
    if (input == &tcntWrittenInput)
        return restartCompares();
    for (unsigned channel = 0; channel < tocWrittenInputs.size(); ++channel)
        if (input == &tocWrittenInputs[channel])
            return restartCompare(channel);
    for (const Control& control : controls)
        if (input == &control.input)
            return (this->*control.action)();
}

void timer::restartPrescaler() {
    // The shift must be stored before `restartCompares`, which converts steps to cycles with it.
    prescaleShift = prescaleShifts[registers.valueOf(reg::PR)];
    prescaleCount = 0;
    restartCompares();
}

void timer::restartSciClocks() {
    // SCP 3 with SCR 2 gives 13 << 2 = 52 cycles, and 832 for the bit clock.
    const std::uint32_t rate = sciPrescales[registers.valueOf(reg::SCP)] << registers.valueOf(reg::SCR);
    restart(sciRateEvent, rate, sciRateClock);
    restart(sciBitEvent, rate * samplesPerBit, sciBitClock);
}

void timer::restartRealTime() { restart(rtiEvent, fastestRealTime << registers.valueOf(reg::RTR), rtiTick); }

// Each step of CR makes the period four times as long: CR 2 gives 32768 << 4 = 524288 cycles.
void timer::restartCop() { restart(copEvent, fastestCop << 2 * registers.valueOf(reg::CR), copTick); }

void timer::restartCompares() {
    for (unsigned channel = 0; channel < compareEvents.size(); ++channel)
        restartCompare(channel);
}

// The prescaler's phase is not counted in, so a match may come up to one prescale period after TCNT got there.
void timer::restartCompare(unsigned channel) {
    // Compare registers are two bytes each, hence `2 * channel`. Three steps at a shift of 2
    // become 12 cycles.
    const std::uint32_t steps = ocDelay(registers.word(reg::TOC1 + 2 * channel), registers.word(reg::TCNT));
    remove(compareEvents[channel]);
    compareEvents[channel] =
        insert(std::make_unique<OCtimercircle>(steps << prescaleShift, 1U << prescaleShift, ocMatches[channel]));
}

// The event is passed by reference so that the member names the new one once the old one is
// removed. On the first call it is still null.
void timer::restart(timerevent*& event, std::uint32_t period, Bit& signal) {
    remove(event);
    event = insert(std::make_unique<timercircle>(period, &signal));
}

} // namespace zelsim
