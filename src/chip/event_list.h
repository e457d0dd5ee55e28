// Everything that must happen some E cycles from now is an event on this list. An event does one thing when it falls
// due: it pulses a signal, and whoever observes that signal does the work. Events that are due in the same cycle fire
// in the order in which they were put on the list. Observers may insert and remove events, also the one that is firing.
#pragma once

#include "core/values.h"

#include <memory>
#include <vector>

namespace zelsim {

/// Fires once, `delay` cycles after its insertion, and then leaves the list. A delay or period of 0 counts as 1.
class timerevent {
public:
    timerevent(std::uint32_t delay, Bit* signal) : signal(signal), delay(delay > 0 ? delay : 1) {}
    virtual ~timerevent() = default;

protected:
    std::uint32_t period = 0; // 0 for a one-shot event

private:
    friend class timerlist;

    Bit* signal;
    std::uint32_t delay;
    std::uint64_t due = 0;
};

/// Fires every `cycles` cycles until it is removed.
class timercircle : public timerevent {
public:
    timercircle(std::uint32_t cycles, Bit* signal) : timercircle(cycles, cycles, signal) {}

protected:
    timercircle(std::uint32_t delay, std::uint32_t cycles, Bit* signal) : timerevent(delay, signal) {
        period = cycles > 0 ? cycles : 1;
    }
};

/// An output compare: after its first match it comes round with every full turn of the prescaled counter.
class OCtimercircle final : public timercircle {
public:
    OCtimercircle(std::uint32_t delay, std::uint32_t prescale, Bit* signal)
        : timercircle(delay, prescale << 16, signal) {}
};

class timerlist {
public:
    /// Answers the handle for `remove`. That of a one-shot event must be forgotten when the event fires.
    timerevent* insert(std::unique_ptr<timerevent> event);

    /// Inserts a one-shot event, in the storage of the last one that fired: a store to PORTB makes one every time.
    timerevent* pulseAfter(std::uint32_t delay, Bit& signal);

    /// Destroys the event when it is on the list; null is allowed.
    void remove(const timerevent* event);

    /// Advances by one E cycle and fires what falls due in it.
    void tick() {
        if (++now >= nextDue)
            fireDueEvents();
    }

    [[nodiscard]] std::size_t pendingEvents() const { return events.size(); }

protected:
    /// The number of coming cycles in which nothing falls due.
    [[nodiscard]] std::uint64_t idleCycles() const { return nextDue - now - 1; }
    void skipIdleCycles(unsigned count) { now += count; }

private:
    static constexpr std::uint64_t never = UINT64_MAX;

    void fireDueEvents();
    void sortLastEvent();
    void noteNextDue() { nextDue = events.empty() ? never : events.back()->due; }

    std::vector<std::unique_ptr<timerevent>> events; // The next to fire stands last.
    std::unique_ptr<timerevent> spare;
    const timerevent* firing = nullptr;
    std::uint64_t now = 0;
    std::uint64_t nextDue = never;
};

} // namespace zelsim
