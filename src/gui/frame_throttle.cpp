/*
 * Collects the throttles that asked for a frame in one queue and runs their actions together from
 * a single timer, which is started by the first request and spaced from the last flush.
 */
#include "gui/frame_throttle.h"

#include "core/frontend.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>

namespace zelsim {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Painting takes its time from the simulation, so a run gets fewer frames.
constexpr auto idleFrame = 16ms;
constexpr auto runningFrame = 33ms;

struct Frames {
    std::deque<FrameThrottle*> waiting;
    Clock::time_point last;
    bool timerStarted = false;
};

Frames& frames() {
    static Frames shared;
    return shared;
}

} // namespace

void FrameThrottle::enqueue() {
    requested = true;
    frames().waiting.push_back(this);
    if (std::exchange(frames().timerStarted, true))
        return;
    // With the last flush 10 ms ago and no run, the delay is 6 ms; after 50 ms it would be
    // negative and becomes 0.
    const Clock::time_point due = frames().last + (runningFlag.get() ? runningFrame : idleFrame);
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    QTimer::singleShot(std::max(delay, 0ms), Qt::PreciseTimer, QCoreApplication::instance(), [] {
        // Cleared before the flush, so that a request made by an action can start the next timer.
        frames().timerStarted = false;
        flush();
    });
}

void FrameThrottle::cancel() {
    if (std::exchange(requested, false))
        std::erase(frames().waiting, this);
}

void FrameThrottle::flush() {
    frames().last = Clock::now();
    std::deque<FrameThrottle*>& waiting = frames().waiting;
    // Counted, so that an action that requests itself again waits for the next frame.
    for (std::size_t left = waiting.size(); left > 0 && !waiting.empty(); --left) {
        FrameThrottle* throttle = waiting.front();
        waiting.pop_front();
        // Reset before the call, or the action could not request itself again.
        throttle->requested = false;
        throttle->action();
    }
}

} // namespace zelsim
