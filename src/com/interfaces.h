// The contract between the simulator and a model component: see docs/components.md. A component shows one window and
// offers named models, each a value that the user can wire to a node of the chip. Everything happens on one thread.
#pragma once

#include "platform/com/interfaces.h"

class QWidget;

namespace zelsim {

struct IModelComponent : IUnknown {
    static constexpr Guid iid = "{ABA85A40-3349-11CF-AB6F-00001B1C56EE}"_guid;

    /// Makes the component's window a child of `parent`.
    virtual Status SetParentWindow(QWidget* parent) = 0;
    virtual Status GetWindowHandle(QWidget** window) = 0;
    /// The text lasts as long as the component.
    virtual const char* GetName() = 0;
    /// Enumerates the models that have the value interface `kind`.
    virtual Status EnumModels(Guid kind, IEnumUnknown** models) = 0;
};

/// Every model has this interface, with a connection point for IModelNotifySink.
struct IModelDescription : IConnectionPointContainer {
    static constexpr Guid iid = "{45A4EF60-3349-11CF-AB6F-00001B1C56EE}"_guid;
    using Extends = IConnectionPointContainer;

    /// Holds its slot; the simulator never calls it.
    virtual Status Reserved() = 0;
    /// The identifier of the model's value interface.
    virtual Guid GetIID() = 0;
    /// The text lasts as long as the model.
    virtual const char* GetName() = 0;
};

/// The simulator's side of a connection.
struct IModelNotifySink : IUnknown {
    static constexpr Guid iid = "{F05CA8E0-3348-11CF-AB6F-00001B1C56EE}"_guid;

    /// To be called after every change of the value, also one through SetValue.
    virtual Status OnValueChanged() = 0;
    /// The model goes away. No Unadvise follows: the component releases the sink.
    virtual Status OnModelClosed() = 0;
};

template <class T>
struct IValueModel : IUnknown {
    using Value = T;

    virtual Value GetValue() = 0;
    virtual Status SetValue(Value value) = 0;
};

struct IBoolModel : IValueModel<std::int16_t> {
    static constexpr Guid iid = "{26DF6240-17BF-11CF-AB6F-00001B1C56EE}"_guid;
};

struct IByteModel : IValueModel<std::uint8_t> {
    static constexpr Guid iid = "{2A2CB880-17BF-11CF-AB6F-00001B1C56EE}"_guid;
};

struct IWordModel : IValueModel<std::int16_t> {
    static constexpr Guid iid = "{2E0B0420-17BF-11CF-AB6F-00001B1C56EE}"_guid;
};

struct ILongModel : IValueModel<std::int32_t> {
    static constexpr Guid iid = "{BD339360-17BF-11CF-AB6F-00001B1C56EE}"_guid;
};

/// Simulated time: SetValue brings the frequency of the E clock in Hz, once for every cycle.
struct IFreqSyncModel : IValueModel<std::uint32_t> {
    static constexpr Guid iid = "{E3E25180-2A3F-11CF-AB6F-00001B1C56EE}"_guid;
};

/// An action in the window's system menu whose data() is a number in this range is the component's own command. It
/// reaches the component's window as an event of that type.
inline constexpr int firstComponentCommand = 24001;
inline constexpr int lastComponentCommand = 24100;

} // namespace zelsim
