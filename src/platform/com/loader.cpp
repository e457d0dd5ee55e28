/*
 * Creates an object in three steps: the registry gives the library's path, the library its class
 * factory, and the factory the object. Each step that fails has its own status.
 */
#include "platform/com/loader.h"

#include "platform/com/server.h"
#include "platform/registry.h"

#include <dlfcn.h>

namespace zelsim {

ServerLibrary::ServerLibrary(const std::filesystem::path& path) {
    if (!path.is_absolute()) {
        error = path.string() + ": not an absolute path";
        return;
    }
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_LOCAL keeps
    // the equally named exports of different components apart.
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        error = ::dlerror();
}

void* ServerLibrary::address(const char* name) const { return handle ? ::dlsym(handle, name) : nullptr; }

CALLS_FOREIGN_OBJECTS Status createInstance(const Guid& classId, IUnknown* outer, const Guid& wanted, void** object) {
    *object = nullptr;
    const auto path = Registry::load().get("CLSID\\" + toString(classId) + "\\InprocServer32");
    if (!path)
        return Status::ClassNotRegistered;
    // Going out of scope does not unload the library, so the new object keeps its code.
    const ServerLibrary library(*path);
    auto* const getFactory = library.find<decltype(DllGetClassObject)>("DllGetClassObject");
    if (!getFactory)
        return library.isLoaded() ? Status::ExportMissing : Status::LibraryNotLoaded;
    const auto factory =
        receive<IClassFactory, void>([&](void** out) { return getFactory(classId, IClassFactory::iid, out); });
    return factory ? factory->CreateInstance(outer, wanted, object) : Status::ClassNotAvailable;
}

} // namespace zelsim
