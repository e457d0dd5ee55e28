// Creates components by class identifier, from the library that the registry names under CLSID\{...}\InprocServer32.
#pragma once

#include "platform/com/ref.h"

#include <filesystem>
#include <string>

namespace zelsim {

/// A component's shared library. Once loaded it stays until the process ends, because the toolkit may keep pointers
/// into its code and its constants long after its last object has gone.
class ServerLibrary {
public:
    /// Only an absolute path is loaded, so that neither the working directory nor a search path decides what runs.
    explicit ServerLibrary(const std::filesystem::path& path);

    [[nodiscard]] bool isLoaded() const { return handle != nullptr; }
    [[nodiscard]] const std::string& loadError() const { return error; }

    /// Null when the library is not loaded or has no such export.
    template <class Function>
    [[nodiscard]] Function* find(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    [[nodiscard]] void* address(const char* name) const;

    void* handle = nullptr;
    std::string error;
};

Status createInstance(const Guid& classId, IUnknown* outer, const Guid& wanted, void** object);

/// Empty after any failure.
template <class I>
Ref<I> createInstance(const Guid& classId) {
    return receive<I, void>([&](void** object) { return createInstance(classId, nullptr, I::iid, object); });
}

} // namespace zelsim
