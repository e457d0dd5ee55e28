// A component's model of any of the five kinds, and the enumerator that hands such models out.
#pragma once

#include "com/interfaces.h"
#include "platform/com/server.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zelsim {

/// It is its own connection point.
template <class I>
class ValueModel : public Object<I, IModelDescription, IConnectionPoint> {
public:
    using Value = typename I::Value;

    explicit ValueModel(std::string name) : name(std::move(name)) {}

    Value GetValue() override { return value; }

    // Stores first, so a sink that calls GetValue() from its notification reads the new value.
    // Setting an equal value still tells everyone.
    Status SetValue(Value newValue) override {
        value = newValue;
        if (onSet)
            onSet(newValue);
        // A copy: a sink may be unadvised while it is told.
        for (const auto& [cookie, sink] : std::map(sinks))
            sink->OnValueChanged();
        return Status::Ok;
    }

    void close() {
        // The map is emptied before the first sink is told. An Unadvise() from within
        // OnModelClosed() therefore finds nothing and returns NoConnection, and a second close()
        // tells nobody.
        for (const auto& [cookie, sink] : std::exchange(sinks, {}))
            sink->OnModelClosed();
    }

    Guid GetIID() override { return I::iid; }
    // The pointer leads into the model's own string, so it must not be used once the model is
    // gone.
    const char* GetName() override { return name.c_str(); }

    // A match adds a reference for the caller; any other interface sets the out pointer to null.
    Status FindConnectionPoint(const Guid& sinkInterface, IConnectionPoint** point) override {
        *point = sinkInterface == IModelNotifySink::iid ? Ref<IConnectionPoint>(this).detach() : nullptr;
        return *point ? Status::Ok : Status::NoConnection;
    }

    // Keeps the reference gained by the query, not the pointer passed in. Cookies count up from 1
    // and a returned one is not given out next: after 1 and 2, with 2 unadvised, comes 3.
    Status Advise(IUnknown* object, std::uint32_t* cookie) override {
        Ref<IModelNotifySink> sink = query<IModelNotifySink>(*object);
        if (!sink)
            return Status::NoInterface;
        *cookie = ++lastCookie;
        sinks[*cookie] = std::move(sink);
        return Status::Ok;
    }

    // Erasing the entry also drops the model's reference to the sink; an unknown or already erased
    // cookie gives NoConnection.
    Status Unadvise(std::uint32_t cookie) override { return sinks.erase(cookie) ? Status::Ok : Status::NoConnection; }

    // The simulator calls none of these.
    Status Reserved() override { return Status::NotImplemented; }
    Status EnumConnectionPoints(IUnknown** /*enumerator*/) override { return Status::NotImplemented; }
    Status GetConnectionInterface(Guid* /*sinkInterface*/) override { return Status::NotImplemented; }
    Status GetConnectionPointContainer(IConnectionPointContainer** /*out*/) override { return Status::NotImplemented; }
    Status EnumConnections(IUnknown** /*enumerator*/) override { return Status::NotImplemented; }

    // Runs before the sinks are told, on every SetValue(), whoever calls it. May be empty.
    std::function<void(Value)> onSet;
    std::map<std::uint32_t, Ref<IModelNotifySink>> sinks;

private:
    std::string name;
    Value value{};
    std::uint32_t lastCookie = 0;
};

// Takes its own references at construction, so later changes to the component's list do not affect
// a running enumeration.
class ModelEnumerator final : public Object<IEnumUnknown> {
public:
    /// Of `all`, the models that have the interface `kind`.
    ModelEnumerator(const std::vector<Ref<IUnknown>>& all, const Guid& kind) {
        for (const Ref<IUnknown>& model : all)
            if (query<IUnknown>(*model, kind))
                models.push_back(model);
    }

    // With three models and a count of 2, the first call gives two and Ok, the second gives one
    // and False. Each object carries a reference for the caller, and `fetched` may be null.
    Status Next(std::uint32_t count, IUnknown** objects, std::uint32_t* fetched) override {
        std::uint32_t given = 0;
        while (given < count && position < models.size())
            objects[given++] = Ref(models[position++]).detach();
        if (fetched)
            *fetched = given;
        return given == count ? Status::Ok : Status::False;
    }

    // The simulator calls none of these.
    Status Skip(std::uint32_t /*count*/) override { return Status::NotImplemented; }
    Status Reset() override { return Status::NotImplemented; }
    Status Clone(IEnumUnknown** /*copy*/) override { return Status::NotImplemented; }

private:
    std::vector<Ref<IUnknown>> models;
    std::size_t position = 0;
};

} // namespace zelsim
