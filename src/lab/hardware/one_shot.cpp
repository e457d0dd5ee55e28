#include "lab/hardware/one_shot.h"

#include "chip/timer.h"

namespace zelsim {

OneShot::OneShot(timerlist& eventList, std::function<void()> due)
    : eventList(eventList), tickEdge(&tick, [this, due = std::move(due)] {
          if (!tick.get())
              return;
          // The list deletes the event that fired, and somebody else's may get its address.
          pendingEvent = nullptr;
          due();
      }) {}

void OneShot::start(std::uint32_t cycles) {
    cancel();
    pendingEvent = eventList.pulseAfter(cycles, tick);
}

void OneShot::cancel() { eventList.remove(std::exchange(pendingEvent, nullptr)); }

} // namespace zelsim
