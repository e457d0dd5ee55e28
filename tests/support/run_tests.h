/*
 * Runs the linked GoogleTest tests and empties the sandbox before each, so that files left by one
 * cannot reach the next.
 */
#pragma once

#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace zelsim {

/// Runs the tests, each in an emptied sandbox.
inline int runTests(const Sandbox& sandbox, int argc, char** argv) {
    struct Sweeper : testing::EmptyTestEventListener {
        explicit Sweeper(const Sandbox& sandbox) : sandbox(sandbox) {}
        void OnTestStart(const testing::TestInfo& /*test*/) override { sandbox.clear(); }
        const Sandbox& sandbox;
    };
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Sweeper(sandbox));
    return RUN_ALL_TESTS();
}

} // namespace zelsim
