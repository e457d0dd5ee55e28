// The observable values. `set` always notifies, also when the value stays the same; a view that cares about changes
// compares for itself.
#pragma once

#include "core/observer.h"

#include <cstdint>

namespace zelsim {

/// What Bit, Byte, Word and Long share. `Self` is the class that derives from it.
template <class Self, class Number>
class Value : public M<Self> {
public:
    using ValueType = Number;

    [[nodiscard]] virtual Number get() const { return value; }
    virtual void set(Number newValue) { store(newValue); }

protected:
    constexpr Value() = default;
    constexpr explicit Value(Number start) : value(start) {}

    /// Stores and notifies, whatever a subclass makes of `set`.
    void store(Number newValue) {
        value = newValue;
        this->notify();
    }

    Number value{};
};

class Bit : public Value<Bit, bool> {
public:
    [[nodiscard]] bool get() const final { return value; }

    /// Inverts the value and inverts it back, notifying each time.
    virtual void pulse() {
        store(!value);
        store(!value);
    }

    /// Sets 1 and then 0.
    void strobe() {
        set(true);
        set(false);
    }
};

class Byte : public Value<Byte, std::uint8_t> {
public:
    constexpr Byte() = default;
    constexpr explicit Byte(std::uint8_t start) : Value(start) {}
};

class Word : public Value<Word, std::uint16_t> {
public:
    std::uint16_t increment() {
        store(value + 1);
        return value;
    }
};

class Long : public Value<Long, std::uint32_t> {};

/// The observable face of the condition-code byte, which the ALU owns.
class Ccreg : public M<Ccreg> {
public:
    using ValueType = std::uint8_t;

    constexpr explicit Ccreg(std::uint8_t* ccr) : ccr(ccr) {}

    [[nodiscard]] std::uint8_t get() const { return *ccr; }
    void set(std::uint8_t value) {
        *ccr = value;
        notify();
    }

private:
    std::uint8_t* ccr;
};

} // namespace zelsim
