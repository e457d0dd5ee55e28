// A component that lives in the test program, with models that remember what they get and misbehave on request.
#pragma once

#include "com/client/component.h"
#include "com/probe/value_model.h"

namespace zelsim {

// Each override records a call or consults one of the public fields, then falls through to
// ValueModel. The fields may be turned between calls, as they are read anew on each one.
template <class I>
class FakeModel final : public ValueModel<I> {
public:
    using Base = ValueModel<I>;
    using Value = typename I::Value;
    using Base::Base;

    /// A change from within the component.
    void change(Value value) { Base::SetValue(value); }
    // Empties the list as it returns it, so a second call gives just the values set since the
    // first.
    std::vector<Value> takeReceived() { return std::exchange(received, {}); }
    I& valueInterface() { return *this; }

    // Records values that arrive through the interface. change() goes straight to the base and so
    // leaves no entry here.
    Status SetValue(Value value) override {
        received.push_back(value);
        return Base::SetValue(value);
    }
    Status QueryInterface(const Guid& wanted, void** object) override {
        return wanted == refusedInterface ? Status::NoSuchInterface : Base::QueryInterface(wanted, object);
    }
    Status FindConnectionPoint(const Guid& sinkInterface, IConnectionPoint** point) override {
        return hasConnectionPoint ? Base::FindConnectionPoint(sinkInterface, point) : Status::Failed;
    }
    // With the hook set, the sink is neither stored nor given a cookie. The cast needs a caller
    // that passes an IModelNotifySink.
    Status Advise(IUnknown* sink, std::uint32_t* cookie) override {
        return advise ? advise(*static_cast<IModelNotifySink*>(sink)) : Base::Advise(sink, cookie);
    }
    // Counts refused calls too. With keepsSinks the sink stays in the map, so a later change()
    // still reaches it.
    Status Unadvise(std::uint32_t cookie) override {
        ++unadvised;
        return keepsSinks ? Status::Failed : Base::Unadvise(cookie);
    }
    Guid GetIID() override { return reportedKind; }

    Guid refusedInterface;
    Guid reportedKind = I::iid;
    bool hasConnectionPoint = true;
    bool keepsSinks = false;
    std::function<Status(IModelNotifySink&)> advise;
    int unadvised = 0;

private:
    std::vector<Value> received;
};

class FakeComponent final : public Object<IModelComponent> {
public:
    template <class I>
    FakeModel<I>& add(const std::string& modelName) {
        const auto model = makeObject<FakeModel<I>>(modelName);
        // The list's reference keeps the model alive after the local one ends, so the returned
        // reference is good while the component lives.
        models.emplace_back(&model->valueInterface());
        return *model;
    }

    COMComponent handle() { return COMComponent(Ref<IModelComponent>(this)); }

    Status SetParentWindow(QWidget* parent) override {
        // Without makeWindow, `window` stays as the test set it, even if it points at no widget.
        if (makeWindow)
            window = makeWindow(parent);
        return Status::Ok;
    }
    Status GetWindowHandle(QWidget** handle) override {
        *handle = window;
        return Status::Ok;
    }
    const char* GetName() override { return name; }
    Status EnumModels(Guid kind, IEnumUnknown** enumerator) override {
        // detach() passes the reference on to the caller. When enumeration is refused, the out
        // pointer is left untouched.
        if (enumerates)
            *enumerator = makeObject<ModelEnumerator>(models, kind).detach();
        return enumerates ? Status::Ok : Status::Failed;
    }

    const char* name = "Fake";
    bool enumerates = true;
    std::function<QWidget*(QWidget*)> makeWindow;
    QWidget* window = nullptr;

private:
    std::vector<Ref<IUnknown>> models;
};

} // namespace zelsim
