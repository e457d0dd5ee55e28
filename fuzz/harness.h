// What the fuzzers share. Each defines `fuzz`, which gets one input at a time inside a sandbox.
#pragma once

#include "core/frontend.h"
#include "support/sandbox.h"

#include <fstream>

namespace zelsim {

void fuzz(std::string_view input);

inline std::string asFile(std::string_view bytes, const std::filesystem::path& name = "input") {
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
}

/// Stops every run at the first chance, and says Yes.
struct HastyUser final : Frontend {
    void processEvents() override { runningFlag.set(false); }
    bool askYesNo(const std::string& /*caption*/, const std::string& /*text*/) override { return true; }
};

} // namespace zelsim

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const zelsim::Sandbox sandbox;
    const zelsim::HastyUser user;
    sandbox.clear();
    zelsim::fuzz({data, size});
    return 0;
}
