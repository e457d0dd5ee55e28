// What a component model calls when it changes or goes away.
//
// A sink lasts while its proxy or the component holds it, and it knows when the proxy has gone. So a call that comes
// after a disconnection or after OnModelClosed is harmless.
#pragma once

#include "com/interfaces.h"

#include <memory>

namespace zelsim {

class SinkOwner {
public:
    virtual ~SinkOwner() = default;
    virtual void valueChanged() = 0;
    virtual void modelClosed() = 0;
};

/// There is one class for the pointer to each value interface; the program exports their IUnknown methods by name.
template <class ModelPointer>
class ModelNotifySink final : public IModelNotifySink,
                              public std::enable_shared_from_this<ModelNotifySink<ModelPointer>> {
public:
    explicit ModelNotifySink(std::weak_ptr<SinkOwner> owner) : owner(std::move(owner)) {}

    Status QueryInterface(const Guid& wanted, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    Status OnValueChanged() override { return tell(&SinkOwner::valueChanged); }
    Status OnModelClosed() override { return tell(&SinkOwner::modelClosed); }

private:
    Status tell(void (SinkOwner::*news)()) {
        if (const auto proxy = owner.lock())
            (*proxy.*news)();
        return Status::Ok;
    }

    std::uint32_t references = 0;
    /// Set while the component holds references.
    std::shared_ptr<ModelNotifySink> self;
    std::weak_ptr<SinkOwner> owner;
};

} // namespace zelsim
