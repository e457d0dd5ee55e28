// A breakpoint is a view on the chip value behind a model, so it is tested on every write, whoever makes it. A hit only
// clears the running flag: the run loop stops after the instruction under way.
#pragma once

#include "core/numbers.h"
#include "core/observer.h"

#include <string_view>

namespace zelsim {

class AUIModel;

/// In the order of the breakpoint dialog's list. The comparisons are unsigned; BS holds when a bit of the mask is 0 in
/// the value, BC when one is 1.
enum class Comparison { EQ, NE, HI, HS, LS, LO, BS, BC };

/// Takes the operator off the front of the text; EQ when there is none.
Comparison parseOperator(std::string_view& text);

/// A breakpoint's condition.
struct ABreakpointSpecs {
    std::uint32_t value = 0;
    Comparison type = Comparison::EQ;
    /// The breakpoint hits each time that the test has held this often; 0 stands for 65536.
    std::uint16_t count = 1;

    bool operator==(const ABreakpointSpecs& other) const = default;

    [[nodiscard]] bool test(std::uint32_t actual) const {
        if (type == Comparison::EQ) [[likely]]
            return actual == value;
        return testOther(actual);
    }
    [[nodiscard]] std::string_view operatorText() const;

private:
    [[nodiscard]] bool testOther(std::uint32_t actual) const;
};

class ABreakpoint {
public:
    ABreakpoint(AUIModel& model, const ABreakpointSpecs& condition)
        : model(model), condition(condition), countdown(condition.count) {}
    ABreakpoint(const ABreakpoint&) = delete;
    virtual ~ABreakpoint() = default;

    /// "register A <> $05 init=3 count=1"
    [[nodiscard]] std::string asText(Radix radix, bool withName) const;
    /// In the model's own radix.
    [[nodiscard]] std::string asModelText(bool withName) const;

    AUIModel& model;
    const ABreakpointSpecs condition;
    /// The last test was a hit.
    bool hitFlag = false;
    /// Set by a run-until, and not asked for by the user since.
    bool temporary = false;

protected:
    void check(std::uint32_t actual) {
        hitFlag = false;
        if (condition.test(actual)) [[unlikely]]
            countPass();
    }

private:
    void countPass();

    std::uint16_t countdown;
};

template <class T>
class Breakpoint final : public V<T>, public ABreakpoint {
public:
    Breakpoint(AUIModel& owner, T* observed, const ABreakpointSpecs& specs)
        : V<T>(observed), ABreakpoint(owner, specs) {}

    void update() override { check(V<T>::model->get()); }
};

} // namespace zelsim
