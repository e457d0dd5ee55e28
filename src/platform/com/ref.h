// One counted reference to an interface, released when the Ref goes.
#pragma once

#include "platform/com/interfaces.h"

#include <utility>

namespace zelsim {

template <class I>
class Ref {
public:
    Ref() = default;
    /// Adds a reference of its own.
    CALLS_FOREIGN_OBJECTS explicit Ref(I* shared) : pointer(shared) {
        if (pointer)
            pointer->AddRef();
    }
    Ref(const Ref& other) : Ref(other.pointer) {}
    Ref(Ref&& other) noexcept : pointer(other.detach()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        return *this;
    }
    CALLS_FOREIGN_OBJECTS ~Ref() {
        if (pointer)
            pointer->Release();
    }

    /// Takes over a reference that has been counted already.
    static Ref adopt(I* counted) {
        Ref ref;
        ref.pointer = counted;
        return ref;
    }

    /// Gives the reference away without releasing it.
    [[nodiscard]] I* detach() { return std::exchange(pointer, nullptr); }

    [[nodiscard]] I* get() const { return pointer; }
    I* operator->() const { return pointer; }
    I& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }

private:
    I* pointer = nullptr;
};

/// The interface that `call` hands out through its argument, an `Out**`. What a failing call leaves there is ignored.
template <class I, class Out = I, class Call>
Ref<I> receive(Call call) {
    Out* out = nullptr;
    return succeeded(call(&out)) ? Ref<I>::adopt(static_cast<I*>(out)) : Ref<I>();
}

/// Another interface of the same object; empty when it has none such.
template <class I>
Ref<I> query(IUnknown& object, const Guid& iid = I::iid) {
    return receive<I, void>([&](void** out) CALLS_FOREIGN_OBJECTS { return object.QueryInterface(iid, out); });
}

} // namespace zelsim
