#pragma once

#include "core/observer.h"

#include <functional>
#include <utility>

namespace zelsim {

/// A view that calls a function: for an owner that follows a model and needs no view class of its own.
template <class T>
class Watcher final : public V<T> {
public:
    Watcher(T* observed, std::function<void()> reaction) : V<T>(observed), reaction(std::move(reaction)) {}

    void update() override { reaction(); }

private:
    std::function<void()> reaction;
};

} // namespace zelsim
