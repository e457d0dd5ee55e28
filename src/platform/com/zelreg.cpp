// zelreg: has a component's library enter itself in this user's registry, or remove itself from it.
#include "platform/com/loader.h"
#include "platform/com/server.h"

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

namespace {

using namespace zelsim;

constexpr std::string_view usage = "Usage: zelreg [-u] LIBRARY...\n"
                                   "Registers component libraries for this user; with -u, unregisters them.\n";

bool callExport(std::string_view file, const char* name) {
    // Takes no exception path: a library that fails to load, lacks the export or answers a failing
    // status gets a message on standard error and false, so the caller can go on with the next
    // file.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    const ServerLibrary library(path);
    if (!library.isLoaded()) {
        std::cerr << "zelreg: can't load " << library.loadError() << '\n';
        return false;
    }
    // The type of DllRegisterServer serves for either name, so both exports must take no arguments
    // and return a Status.
    auto* const function = library.find<decltype(DllRegisterServer)>(name);
    if (!function) {
        std::cerr << "zelreg: " << file << " does not export " << name << ".\n";
        return false;
    }
    // Status::False (1) still counts as success; 0x80004005 is negative as a signed number and is
    // printed as a failure.
    if (const Status status = function(); !succeeded(status)) {
        std::cerr << "zelreg: " << name << " in " << file << " failed with status 0x" << std::hex << std::uppercase
                  << static_cast<std::uint32_t>(status) << ".\n";
        return false;
    }
    std::cout << name << " in " << file << " succeeded.\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const char* name = "DllRegisterServer";
    std::vector<std::string_view> files;
    for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
        if (argument == "-h" || argument == "--help") {
            std::cout << usage;
            return 0;
        }
        // The exports are called only after all arguments are read, so -u holds for files named
        // before it too.
        if (argument == "-u") {
            name = "DllUnregisterServer";
        } else if (argument.starts_with('-')) {
            std::cerr << "zelreg: unknown option " << argument << '\n' << usage;
            return 2;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty()) {
        std::cerr << usage;
        return 2;
    }
    bool allDone = true;
    // The &= calls the export for each file, even after an earlier one has failed.
    for (const std::string_view file : files)
        allDone &= callExport(file, name);
    return allDone ? 0 : 1;
}
