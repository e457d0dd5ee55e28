#pragma once

#include "qvmdemo/machine.h"
#include "qvmdemo/script_builder.h"

#include <gmock/gmock.h>

namespace zelsim::qvm {

/// A built script in a machine, under a limit that turns an endless loop into a failure.
struct LoadedScript {
    explicit LoadedScript(const ScriptBuilder& script) {
        EXPECT_EQ(qvmInit(machine, script.build()), QvmError::None);
        machine.stepLimit = 10'000'000;
    }

    /// The error code, as the number that users see.
    int run(int index = mainEntryIndex, const std::vector<Cell>& arguments = {}) {
        return static_cast<int>(qvmExec(machine, result, index, arguments));
    }

    std::vector<Cell> cells(Cell address, std::size_t count) {
        std::vector<Cell> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = machine.program->load(address + i * cellSize);
        return values;
    }

    static constexpr Cell noResult = -999;

    QvmMachine machine;
    Cell result = noResult;
};

} // namespace zelsim::qvm
