// The clock of a piece of lab hardware: at most one event on the chip's event list, which calls a function when it
// falls due. The function may start the next one.
#pragma once

#include "core/values.h"
#include "core/watcher.h"

#include <functional>

namespace zelsim {

class timerevent;
class timerlist;

class OneShot {
public:
    OneShot(timerlist& eventList, std::function<void()> due);
    ~OneShot() { cancel(); }

    /// Takes the place of the event that is waiting. The delay is in E cycles, at least 1.
    void start(std::uint32_t cycles);
    void cancel();

private:
    timerlist& eventList;
    timerevent* pendingEvent = nullptr;
    Bit tick;
    Watcher<Bit> tickEdge;
};

} // namespace zelsim
