// A running program changes values millions of times a second; the screen needs the last one of each frame. All
// throttles share one clock, so that everything that changed is painted in one pass.
#pragma once

#include <functional>
#include <utility>

namespace zelsim {

class FrameThrottle {
public:
    /// The action typically looks at what changed and calls QWidget::update.
    explicit FrameThrottle(std::function<void()> action) : action(std::move(action)) {}
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;
    ~FrameThrottle() { cancel(); }

    /// Has the action called once, from the event loop, at the next frame. Repeating it costs one test.
    void request() {
        if (!requested)
            enqueue();
    }
    void cancel();

    /// Calls the requested actions now.
    static void flush();

private:
    void enqueue();

    std::function<void()> action;
    bool requested = false;
};

} // namespace zelsim
