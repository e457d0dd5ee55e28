/*
 * Counts the references that a component takes on a sink. While the count is above zero the sink
 * holds a shared_ptr to itself, so it can outlive its proxy.
 */
#include "com/client/sink.h"

namespace zelsim {

template <class ModelPointer>
Status ModelNotifySink<ModelPointer>::QueryInterface(const Guid& wanted, void** object) {
    if (wanted != IUnknown::iid && wanted != IModelNotifySink::iid) {
        *object = nullptr;
        return Status::NoSuchInterface;
    }
    *object = static_cast<IModelNotifySink*>(this);
    AddRef();
    return Status::Ok;
}

template <class ModelPointer>
std::uint32_t ModelNotifySink<ModelPointer>::AddRef() {
    self = this->shared_from_this();
    return ++references;
}

template <class ModelPointer>
std::uint32_t ModelNotifySink<ModelPointer>::Release() {
    if (references > 1)
        return --references;
    references = 0;
    // The sink may be destroyed when this local goes out of scope, after its members were last
    // used.
    const auto last = std::move(self);
    return 0;
}

template class ModelNotifySink<IBoolModel*>;
template class ModelNotifySink<IByteModel*>;
template class ModelNotifySink<IWordModel*>;
template class ModelNotifySink<ILongModel*>;
template class ModelNotifySink<IFreqSyncModel*>;

} // namespace zelsim
