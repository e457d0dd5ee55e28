// The simulator's stand-in for one connected component model, whose value interface is I.
//
// In any call the component may close the model, and so end the proxy. Whoever calls a proxy therefore holds a
// shared_ptr to it, and a proxy that has let go of its model does nothing.
#pragma once

#include "com/client/observer.h"
#include "com/client/sink.h"
#include "platform/com/ref.h"

#include <functional>

namespace zelsim {

template <class I>
class COMModel final : public AbstractModel, public SinkOwner, public std::enable_shared_from_this<COMModel<I>> {
public:
    using Value = typename I::Value;

    /// The model's changes go to `node`; `closed` is called when the component ends the model.
    COMModel(Ref<I> model, Model<Value>& node, std::function<void()> closed)
        : model(std::move(model)), view(*this, node), closed(std::move(closed)) {}

    /// A model that refuses the sink still gets values; only its own changes are not heard of.
    CALLS_FOREIGN_OBJECTS void advise() {
        const auto description = query<IModelDescription>(*model);
        if (!description)
            return;
        const auto found = receive<IConnectionPoint>([&](IConnectionPoint** out) CALLS_FOREIGN_OBJECTS {
            return description->FindConnectionPoint(IModelNotifySink::iid, out);
        });
        sink = std::make_shared<ModelNotifySink<I*>>(this->weak_from_this());
        if (found && succeeded(found->Advise(sink.get(), &cookie)) && model)
            point = found;
    }

    CALLS_FOREIGN_OBJECTS void disconnect() {
        const Ref<I> leaving = std::move(model);
        if (const Ref<IConnectionPoint> advised = std::move(point))
            advised->Unadvise(cookie);
    }

    CALLS_FOREIGN_OBJECTS void send(Value value) const {
        if (const Ref<I> callee = model)
            callee->SetValue(value);
    }

private:
    /// Copies the component's value into the node.
    class COMView final : public AbstractView {
    public:
        COMView(COMModel& proxy, Model<Value>& node) : AbstractView(&proxy), proxy(proxy), node(node) {}

        CALLS_FOREIGN_OBJECTS void update() override {
            if (const Ref<I> callee = proxy.model)
                if (const Value value = callee->GetValue(); value != node.value())
                    node.set(value);
        }

    private:
        COMModel& proxy;
        Model<Value>& node;
    };

    void valueChanged() override { tellViews(); }

    void modelClosed() override {
        if (!model)
            return;
        point = {};
        closed();
    }

    Ref<I> model;
    COMView view;
    std::function<void()> closed;
    std::shared_ptr<ModelNotifySink<I*>> sink;
    Ref<IConnectionPoint> point;
    std::uint32_t cookie = 0;
};

} // namespace zelsim
