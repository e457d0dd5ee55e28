// A user-visible model wraps one observable value of the chip and offers all that the debugger does with a named value:
// showing it, setting it from an expression, watching it and keeping its breakpoints. The model itself observes
// nothing, so one without breakpoints and watchers costs the simulation no time.
//
// A function that takes `std::string_view& text` reads from the front of the text and leaves the rest in it. A text
// that is missing, wrong or too wide for the model brings up a dialog; failure means that the user cancelled it.
#pragma once

#include "core/values.h"
#include "debug/breakpoint.h"
#include "debug/model_ref.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace zelsim {

/// Calls a function on every write to a model's value, whatever the value's type; made by AUIModel::watch.
class ModelWatcher {
public:
    virtual ~ModelWatcher() = default;
    /// Stops or resumes the calls; cheap, and allowed from within the function.
    virtual void listen(bool on) = 0;
};

class AUIModel {
public:
    /// The newest first.
    using Breakpoints = std::vector<std::unique_ptr<ABreakpoint>>;

    AUIModel(std::string text, Radix radix) : radix(radix), text(std::move(text)) {}
    AUIModel(const AUIModel&) = delete;
    virtual ~AUIModel() = default;

    [[nodiscard]] virtual std::uint32_t get() const = 0;
    /// Keeps the low bits that the width holds.
    virtual void set(std::uint32_t value) = 0;
    /// The description, such as "register A" or "LOOP, M $c000".
    [[nodiscard]] virtual std::string name() const { return text; }
    /// 1, 8, 16 or 32.
    [[nodiscard]] virtual int bitWidth() const = 0;
    [[nodiscard]] virtual bool inMillivolts() const { return false; }

    /// The watcher starts out listening. It holds no reference on this model.
    [[nodiscard]] virtual std::unique_ptr<ModelWatcher> watch(std::function<void()> reaction) = 0;

    [[nodiscard]] std::string valueText() const { return valueTextInRadix(radix); }
    [[nodiscard]] std::string valueTextInRadix(Radix base) const { return numberToString(get(), bitWidth(), base); }
    /// " mV" or nothing.
    [[nodiscard]] std::string unit() const;
    void print() const;

    bool setFromText(std::string_view& source) { return setFromTextInRadix(source, radix); }
    bool setFromText(std::string_view&& source) { return setFromText(source); }
    bool setFromTextInRadix(std::string_view& source, Radix base);
    bool setFromTextInRadix(std::string_view&& source, Radix base) { return setFromTextInRadix(source, base); }

    [[nodiscard]] const Breakpoints& breakpoints() const { return breakpointList; }
    [[nodiscard]] bool hasBreakpoints() const { return !breakpointList.empty(); }
    [[nodiscard]] int breakpointCount() const { return static_cast<int>(breakpointList.size()); }
    [[nodiscard]] ABreakpoint* findBreakpoint(const ABreakpointSpecs& condition) const;
    [[nodiscard]] bool hasBreakpoint(const ABreakpointSpecs& condition) const { return findBreakpoint(condition); }
    [[nodiscard]] bool hasBreakpointAt(std::uint32_t value) const { return hasBreakpoint({value}); }
    [[nodiscard]] bool isBreakpointHit() const;
    void clearBreakpointHits();
    void printBreakpoints() const;

    /// Reads [operator] value [init[=]] [count].
    [[nodiscard]] std::optional<ABreakpointSpecs> conditionFromText(std::string_view source) const {
        return readCondition(source, true);
    }

    // These answer the breakpoint with that condition, new or present already; null after a failure.
    ABreakpoint* addBreakpoint(const ABreakpointSpecs& condition);
    ABreakpoint* addBreakpointAt(std::uint32_t value) { return addBreakpoint({value}); }
    ABreakpoint* addBreakpointFromText(std::string_view source);
    ABreakpoint* addBreakpointWithOperator(std::string_view valueSource, Comparison type, std::string_view countSource);

    // A memory model on which nobody holds a ModelRef may be gone after these.
    void removeBreakpoint(ABreakpointSpecs condition);
    void removeBreakpointAt(std::uint32_t value) { removeBreakpoint({value}); }
    /// An empty text removes all.
    void removeBreakpointFromText(std::string_view source);
    void removeAllBreakpoints();

    /// The numeral system in which the value is shown and read.
    Radix radix;

private:
    friend class ModelRef;

    virtual void addReference() {}
    virtual void release() {}
    virtual std::unique_ptr<ABreakpoint> createBreakpoint(const ABreakpointSpecs& condition) = 0;
    [[nodiscard]] AUIModel& valueParser() const;
    std::optional<std::uint32_t> readValue(std::string_view& source, Radix base) const;
    std::optional<std::uint32_t> readConditionValue(std::string_view& source) const;
    [[nodiscard]] std::optional<ABreakpointSpecs> readCondition(std::string_view source, bool allowInit) const;

    std::string text;
    Breakpoints breakpointList;
};

template <class T>
class UIModel : public AUIModel {
public:
    UIModel(std::string text, Radix radix, T& model) : AUIModel(std::move(text), radix), model(model) {}

    [[nodiscard]] std::uint32_t get() const override { return model.get(); }
    void set(std::uint32_t value) override {
        model.set(static_cast<Number>(value & std::numeric_limits<Number>::max()));
    }
    [[nodiscard]] int bitWidth() const override { return std::numeric_limits<Number>::digits; }
    [[nodiscard]] std::unique_ptr<ModelWatcher> watch(std::function<void()> reaction) override;

    /// The chip's value.
    T& model;

private:
    using Number = typename T::ValueType;

    std::unique_ptr<ABreakpoint> createBreakpoint(const ABreakpointSpecs& condition) override;
};

extern template class UIModel<Bit>;
extern template class UIModel<Byte>;
extern template class UIModel<Word>;
extern template class UIModel<Long>;
extern template class UIModel<Ccreg>;

using UIModelBit = UIModel<Bit>;
using UIModelByte = UIModel<Byte>;
using UIModelWord = UIModel<Word>;
using UIModelLong = UIModel<Long>;

class UIModelAnalogline final : public UIModelLong {
public:
    using UIModelLong::UIModelLong;

    [[nodiscard]] bool inMillivolts() const override { return true; }
};

template <class T>
struct NodeValue {
    T ownValue;
};

/// A model with a value of its own, which starts at 0, instead of one of the chip's.
template <class T>
class UIModelNode final : private NodeValue<T>, public UIModel<T> {
public:
    UIModelNode(std::string text, Radix radix) : UIModel<T>(std::move(text), radix, this->ownValue) {}
};

/// One memory byte; made by UIModelManager::modelOfAddress.
class UIModelMem final : public UIModelByte {
public:
    explicit UIModelMem(std::uint16_t address);

    [[nodiscard]] std::string name() const override;
    /// The newest first, as in the name.
    [[nodiscard]] const std::vector<std::string>& labels() const { return labelNames; }
    [[nodiscard]] bool isReferenced() const { return references > 0; }

    const std::uint16_t address;

private:
    friend class LabelTable;

    void addLabel(std::string_view label);
    void removeLabel(std::string_view label);
    void addReference() override { ++references; }
    void release() override;

    int references = 0;
    std::vector<std::string> labelNames;
};

/// Null for a model of anything else.
inline UIModelMem* asMemoryModel(AUIModel& model) { return dynamic_cast<UIModelMem*>(&model); }

} // namespace zelsim
