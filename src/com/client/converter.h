// Mirrors a value of the chip (a U) as a model of the connection layer (a T), in both directions. It follows the chip
// only while it has views, so a node without components costs the simulation nothing.
#pragma once

#include "com/client/observer.h"

namespace zelsim {

template <class T, class U>
class ModelConverter final : public Model<T>, private V<U> {
public:
    explicit ModelConverter(U& chipValue) : chipValue(chipValue) {}

private:
    [[nodiscard]] T read() const { return static_cast<T>(chipValue.get()); }

    void observedChanged() override {
        this->observe(this->isObserved() ? &chipValue : nullptr);
        if (this->isObserved())
            this->stored = read();
    }

    void update() override {
        if (const T value = read(); value != this->stored)
            this->set(value);
    }

    void viewsTold() override {
        if (const auto value = static_cast<typename U::ValueType>(this->stored); value != chipValue.get())
            chipValue.set(value);
    }

    U& chipValue;
};

} // namespace zelsim
