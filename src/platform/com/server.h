// For the library that serves a component: its four exports, and the counting that every object and factory needs.
#pragma once

#include "platform/com/ref.h"

#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <type_traits>

#pragma GCC visibility push(default)
extern "C" {
zelsim::Status DllCanUnloadNow();
zelsim::Status DllGetClassObject(const zelsim::Guid& classId, const zelsim::Guid& wanted, void** object);
zelsim::Status DllRegisterServer();
zelsim::Status DllUnregisterServer();
}
#pragma GCC visibility pop

namespace zelsim {

/// The living objects and the LockServer calls of this library. Hidden, so that each library has its own.
[[gnu::visibility("hidden")]] inline std::atomic<std::int32_t> serverLocks = 0;

[[gnu::visibility("hidden")]] inline Status canUnloadServer() { return serverLocks == 0 ? Status::Ok : Status::False; }

/// The full path of this library.
[[gnu::visibility("hidden")]] inline std::string serverPath() {
    Dl_info info{};
    std::error_code error;
    return ::dladdr(&serverLocks, &info) ? std::filesystem::absolute(info.dli_fname, error).lexically_normal() : "";
}

/// Implements IUnknown for an object with the given interfaces. It starts without references: see makeObject.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object() { ++serverLocks; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The whole may be an outer object in C.
    CALLS_FOREIGN_OBJECTS Status QueryInterface(const Guid& wanted, void** object) override {
        return whole->QueryInterface(wanted, object);
    }
    CALLS_FOREIGN_OBJECTS std::uint32_t AddRef() override { return whole->AddRef(); }
    CALLS_FOREIGN_OBJECTS std::uint32_t Release() override { return whole->Release(); }

    /// Makes the object a part of `outer`, when there is one, whose identity and count its interfaces then share.
    /// Answers the object's own IUnknown, which alone decides how long it lives.
    Ref<IUnknown> becomePartOf(IUnknown* outer) {
        if (outer)
            whole = outer;
        return Ref<IUnknown>(&own);
    }

protected:
    virtual ~Object() { --serverLocks; }

private:
    class OwnUnknown final : public IUnknown {
    public:
        explicit OwnUnknown(Object& owner) : owner(owner) {}

        Status QueryInterface(const Guid& wanted, void** object) override {
            if (!object)
                return Status::NullPointer;
            IUnknown* found = wanted == IUnknown::iid ? this : nullptr;
            ((found = found ? found : match<Interfaces>(&owner, wanted)), ...);
            *object = Ref(found).detach();
            return found ? Status::Ok : Status::NoInterface;
        }

        std::uint32_t AddRef() override { return ++references; }

        std::uint32_t Release() override {
            const std::uint32_t left = --references;
            if (left == 0)
                delete &owner;
            return left;
        }

    private:
        template <class I>
        static IUnknown* match(I* candidate, const Guid& wanted) {
            if constexpr (std::is_same_v<I, IUnknown>)
                return nullptr;
            else
                return wanted == I::iid ? candidate : match<typename I::Extends>(candidate, wanted);
        }

        Object& owner;
        std::atomic<std::uint32_t> references = 0;
    };

    OwnUnknown own{*this};
    IUnknown* whole = &own;
};

template <class Class, class... Arguments>
Ref<Class> makeObject(Arguments&&... arguments) {
    return Ref<Class>(new Class(std::forward<Arguments>(arguments)...));
}

template <class Class>
class ClassFactory final : public Object<IClassFactory> {
public:
    Status CreateInstance(IUnknown* outer, const Guid& wanted, void** object) override {
        if (!object)
            return Status::NullPointer;
        *object = nullptr;
        if (outer && wanted != IUnknown::iid)
            return Status::NoAggregation;
        return (new Class)->becomePartOf(outer)->QueryInterface(wanted, object);
    }

    Status LockServer(std::int32_t lock) override {
        serverLocks += lock ? 1 : -1;
        return Status::Ok;
    }
};

/// DllGetClassObject for a library whose one class has a constant `classId`.
template <class Class>
Status getClassObject(const Guid& classId, const Guid& wanted, void** object) {
    if (!object)
        return Status::NullPointer;
    *object = nullptr;
    if (classId != Class::classId)
        return Status::ClassNotAvailable;
    return makeObject<ClassFactory<Class>>()->QueryInterface(wanted, object);
}

} // namespace zelsim
