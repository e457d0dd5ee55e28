// How a control follows a model of which only the latest value matters. After the first notification it stops
// listening until the next frame, so a program that writes the model in a tight loop pays for one call a frame.
#pragma once

#include "core/observer.h"
#include "gui/frame_throttle.h"

namespace zelsim {

template <class T>
class FrameView final : private V<T> {
public:
    FrameView(T& source, std::function<void()> show)
        : V<T>(&source), throttle([this, &source, show = std::move(show)] {
              this->observe(&source);
              show();
          }) {}

private:
    void update() override {
        this->observe(nullptr);
        throttle.request();
    }

    FrameThrottle throttle;
};

} // namespace zelsim
