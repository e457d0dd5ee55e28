#include "harness.h"
#include "qvmdemo/demo.h"
#include "qvmdemo/script_builder.h"

namespace zelsim::qvm {
namespace {

void run(const ScriptBuilder::Bytes& image) {
    QvmMachine machine;
    if (qvmInit(machine, image) != QvmError::None)
        return;
    machine.stepLimit = 2000;
    qvmBrowse(machine);
    std::ostream nowhere(nullptr);
    qvmDemoRun(machine, "input", nowhere, [] { return std::nullopt; });
}

} // namespace
} // namespace zelsim::qvm

// The input is tried as a whole file, and as the code of a sound one that has every native.
void zelsim::fuzz(std::string_view input) {
    qvm::run({input.begin(), input.end()});

    qvm::ScriptBuilder script;
    for (const char* name : {"getvalue", "print", "printf"})
        script.native("console", name);
    for (const char* name : {"numargs", "getarg", "setarg", "heapspace", "pack", "unpack", "strlen", "strpacked",
                             "strpack", "strunpack", "getproperty", "setproperty", "deleteproperty", "existproperty"})
        script.native("core", name);
    script.text("%d %s %c %%");
    for (const char byte : input)
        script.byte(byte);
    qvm::run(script.build());
}
