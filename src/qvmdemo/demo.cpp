#include "qvmdemo/demo.h"

#include "platform/keyboard.h"
#include "qvmdemo/core_module.h"

#include <cstdlib>
#include <iostream>

namespace zelsim::qvm {

int qvmDemoRun(QvmMachine& machine, std::string_view name, std::ostream& out, KeySource keys) {
    const std::pair<std::string_view, ModuleLookup> modules[] = {
        {"core", coreModule()},
        {"console", consoleModule(out, std::move(keys))},
    };
    // A module that lacks a native stays unregistered, which the check reports.
    for (const auto& [library, lookup] : modules)
        qvmRegisterModule(machine, library, lookup);

    Cell result = 0;
    QvmError error = qvmCheckLibraries(machine);
    if (error == QvmError::None)
        error = qvmExec(machine, result, mainEntryIndex);

    if (error != QvmError::None)
        out << "Run time error " << static_cast<Cell>(error) << " on line " << machine.currentLine << '\n';
    else if (result != 0)
        out << name << " returns " << result << '\n';

    for (const auto& [library, lookup] : modules)
        qvmUnregisterModule(machine, library, lookup);
    qvmRelease(machine);
    return error == QvmError::None ? EXIT_SUCCESS : EXIT_FAILURE;
}

int qvmDemoMain(int argc, const char* const* argv) {
    QvmMachine machine;
    if (argc != 2 || !qvmLoadProgram(machine, argv[1])) {
        std::cout << "Usage: qvmdemo <filename>\n\nThe filename must include the extension\n";
        return EXIT_FAILURE;
    }
    Keyboard keyboard;
    return qvmDemoRun(machine, argv[1], std::cout, [&] { return keyboard.readKey(); });
}

} // namespace zelsim::qvm
