/*
 * Keeps pending events sorted by due cycle, latest first, so the next to fire comes off the back.
 * Each change to the list refreshes nextDue. The firing loop runs until that lies in the future.
 */
#include "chip/event_list.h"

namespace zelsim {

timerevent* timerlist::insert(std::unique_ptr<timerevent> event) {
    timerevent* handle = event.get();
    if (handle) {
        handle->due = now + handle->delay;
        events.push_back(std::move(event));
        sortLastEvent();
    }
    return handle;
}

timerevent* timerlist::pulseAfter(std::uint32_t delay, Bit& signal) {
    // Empty until a one-shot has fired, and again once its storage is reused.
    if (!spare)
        return insert(std::make_unique<timerevent>(delay, &signal));
    *spare = timerevent(delay, &signal);
    return insert(std::move(spare));
}

void timerlist::remove(const timerevent* event) {
    if (event == firing)
        firing = nullptr;
    std::erase_if(events, [event](const auto& pending) { return pending.get() == event; });
    noteNextDue();
}

// New events are due later than now, so the one that fires keeps the last place for as long as it is on the list.
void timerlist::fireDueEvents() {
    while (nextDue <= now) {
        timerevent* event = events.back().get();
        firing = event;
        event->signal->pulse();
        // Null means an observer removed this event during its pulse, so `event` dangles.
        if (!firing)
            continue;
        if (event->period > 0) {
            event->due += event->period;
            sortLastEvent();
        } else {
            spare = std::move(events.back());
            events.pop_back();
            noteNextDue();
        }
    }
}

// Moves past equal dues too: adding 5 to 9, 5 gives 9, new 5, old 5, so the older fires first.
void timerlist::sortLastEvent() {
    const std::uint64_t due = events.back()->due;
    for (std::size_t i = events.size() - 1; i > 0 && events[i - 1]->due <= due; --i)
        events[i].swap(events[i - 1]);
    noteNextDue();
}

} // namespace zelsim
