#pragma once

#include "platform/com/loader.h"
#include "platform/com/server.h"
#include "tintwell/console_color.h"

#include <gmock/gmock.h>

namespace zelsim {

/// The real library, loaded and registered. No test may leave it locked.
class ServerFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(call("DllRegisterServer"), Status::Ok); }
    void TearDown() override { EXPECT_EQ(call("DllCanUnloadNow"), Status::Ok); }

    Status call(const char* name) const { return library.find<Status()>(name)(); }
    static Ref<IConsoleColor> create() { return createInstance<IConsoleColor>(consoleColorClassId); }

    const ServerLibrary library{TINTWELL};
};

} // namespace zelsim
