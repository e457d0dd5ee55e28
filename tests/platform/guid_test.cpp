#include "platform/com/guid.h"

#include <gtest/gtest.h>

namespace zelsim {
namespace {

TEST(Guid, ReadsEitherCaseIntoTheUsualLayoutAndWritesUpperCase) {
    const Guid expected{0x76C8FF94, 0x025A, 0x11D2, {0xA0, 0x3A, 0x00, 0xA0, 0xC9, 0x5C, 0x72, 0x1D}};
    EXPECT_EQ(parseGuid("{76c8ff94-025a-11D2-A03A-00A0C95C721D}"), expected);
    EXPECT_EQ(toString(expected), "{76C8FF94-025A-11D2-A03A-00A0C95C721D}");
}

TEST(Guid, RefusesAnyOtherForm) {
    for (const char* text : {"", "76C8FF94-225A-11D2-A03A-00A0C95C721D", "{76C8FF94-225A-11D2-A03A-00A0C95C721D} ",
                             "{76C8FF94-225A-11D2-A03A-00A0C95C721G}", "{76C8FF942-25A-11D2-A03A-00A0C95C721D}",
                             "(76C8FF94-225A-11D2-A03A-00A0C95C721D)"})
        EXPECT_EQ(parseGuid(text), std::nullopt) << text;
}

} // namespace
} // namespace zelsim
