/*
 * Writes and removes the registry entries through which COM clients find the ConsoleColor class of
 * this library. The two exported functions hand a worker function to Registry::update, which calls
 * it with the registry to change. Registration first clears the class keys, then writes them again
 * and adds the type library and interface entries. The identifiers, names and help texts come from
 * tintwellLib, so both descriptions of the server agree.
 */
#include "platform/com/server.h"
#include "platform/registry.h"
#include "tintwell/type_library.h"

#include <sstream>

namespace zelsim {

namespace {

// Shown by `readelf -p .version_info libtintwell.so`.
[[gnu::used, gnu::section(".version_info")]] constexpr char versionBlock[] = "ProjectName=Tintwell\0"
                                                                             "FileDescription=Tintwell Module\0"
                                                                             "FileVersion=1.0.0.1\0"
                                                                             "InternalName=TINTWELL\0"
                                                                             "OriginalFilename=libtintwell.so\0"
                                                                             "ProductName=Tintwell Module\0"
                                                                             "ProductVersion=1.0.0.1\0"
                                                                             "OLESelfRegister=";

// The name with the version number leads to this very class; the one without it also gets a CurVer
// entry that points back here.
constexpr const char* programId = "ConsoleColor.ConsoleColor.1";
constexpr const char* anyVersionId = "ConsoleColor.ConsoleColor";

std::string classKey() { return "CLSID\\" + toString(consoleColorClassId); }

// Takes out the two program names and the class key, the same three that addClass fills. The keys
// written by addTypeLibrary are not touched.
void removeClass(Registry& registry) {
    registry.remove(programId);
    registry.remove(anyVersionId);
    registry.remove(classKey());
}

void addClass(Registry& registry) {
    // The loop variable is a std::string, not a const char*, so that the subkey can be appended
    // with +.
    for (const std::string key : {programId, anyVersionId}) {
        registry.set(key, tintwellLib.creatableClass.help);
        registry.set(key + "\\CLSID", toString(consoleColorClassId));
    }
    registry.set(std::string(anyVersionId) + "\\CurVer", programId);

    const std::string key = classKey();
    registry.create("CLSID");
    registry.set(key, tintwellLib.creatableClass.help);
    registry.set(key + "\\ProgID", programId);
    registry.set(key + "\\VersionIndependentProgID", anyVersionId);
    registry.create(key + "\\Programmable");
    // A set without a third argument writes the default value of the key; the third argument names
    // a value, as ThreadingModel in the next call.
    registry.set(key + "\\InprocServer32", serverPath());
    registry.set(key + "\\InprocServer32", "Apartment", "ThreadingModel");
}

// With version 1.0 and locale 0x0409 the server path goes under a key that ends in \1.0\409:
// std::hex writes the locale without prefix or leading zero.
void addTypeLibrary(Registry& registry) {
    const std::string libraryId = toString(tintwellLib.self.id);
    const std::string version =
        std::to_string(tintwellLib.majorVersion) + '.' + std::to_string(tintwellLib.minorVersion);
    const std::string versionKey = "TypeLib\\" + libraryId + '\\' + version;
    std::ostringstream localeKey;
    localeKey << versionKey << '\\' << std::hex << tintwellLib.locale;
    registry.set(versionKey, tintwellLib.self.help);
    registry.set(localeKey.str(), serverPath());

    const std::string interfaceKey = "Interface\\" + toString(tintwellLib.dualInterface.id);
    registry.set(interfaceKey, tintwellLib.dualInterface.name);
    registry.set(interfaceKey + "\\TypeLib", libraryId);
    registry.set(interfaceKey + "\\TypeLib", version, "Version");
}

// Removal comes first, so that no value of an earlier registration stays behind under the class
// keys.
void addServer(Registry& registry) {
    removeClass(registry);
    addClass(registry);
    addTypeLibrary(registry);
}

} // namespace

} // namespace zelsim

zelsim::Status DllRegisterServer() {
    return zelsim::Registry::update(zelsim::addServer) ? zelsim::Status::Ok : zelsim::Status::RegistryNotWritten;
}

zelsim::Status DllUnregisterServer() {
    zelsim::Registry::update(zelsim::removeClass);
    return zelsim::Status::Ok;
}
