#include "platform/files.h"
#include "platform/registry.h"

#include <gmock/gmock.h>

#include <thread>

namespace zelsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Registry, IsOneReadableFileWhoseNamesMatchInAnyCase) {
    EXPECT_EQ(Registry::load(), Registry());
    ASSERT_TRUE(Registry::update([](Registry& registry) {
        registry.set("Top\\b\\Name", " a=b [c] ");
        registry.set("TOP\\B\\name", "Apartment", "Model");
        registry.create("Top\\A");
    }));

    EXPECT_EQ(readFile("zelsim/registry"), "[Top\\A]\n\n[Top\\b\\Name]\n@= a=b [c] \nModel=Apartment\n");
    const Registry registry = Registry::load();
    EXPECT_EQ(registry.get("top\\B\\NAME"), " a=b [c] ");
    EXPECT_EQ(registry.get("top\\B\\NAME", "MODEL"), "Apartment");
    EXPECT_EQ(registry.get("Top\\A"), std::nullopt);
    EXPECT_THAT(registry.subkeys("top"), ElementsAre("A", "b"));
}

TEST(Registry, RemovesAKeyWithItsSubkeysAndSparesKeysThatBeginAlike) {
    Registry registry = Registry::parse("[T\\Lamp]\n[T\\Lamp\\Name]\n[T\\Lamp.1]\n[T\\Lamps\\Name]\n");
    registry.remove("t\\lamp");
    EXPECT_THAT(registry.subkeys("T"), ElementsAre("Lamp.1", "Lamps"));
    EXPECT_THAT(registry.subkeys("T\\Lamp"), IsEmpty());
}

TEST(Registry, KeepsWhatIsSoundInADamagedFile) {
    using namespace std::string_view_literals;
    const Registry registry = Registry::parse("@=no section\n[A]\r\n@=one\r\nnonsense\n=nameless\nz=a\0b\n"
                                              "[Broken\n@=not for A\n[\n[]\n[B\\\\C]\n@=x\n[\\]\n[D]\n@=two"sv);
    EXPECT_EQ(registry.toText(), "[A]\n@=one\n\n[D]\n@=two\n");
}

TEST(Registry, ReportsAnUpdateThatCanNotBeStored) {
    ASSERT_TRUE(Registry::update([](Registry& registry) { registry.set("A", "one"); }));
    EXPECT_FALSE(Registry::update([](Registry& registry) { registry.set("A", "two\n[B]"); }));
    EXPECT_EQ(Registry::load().toText(), "[A]\n@=one\n");

    std::filesystem::remove(registryFileName());
    std::filesystem::create_directory(registryFileName());
    EXPECT_FALSE(Registry::update([](Registry& registry) { registry.set("A", "one"); }));
}

TEST(Registry, LosesNoneOfSeveralUpdatesAtOnce) {
    std::vector<std::jthread> writers;
    for (const char* key : {"T\\1", "T\\2", "T\\3", "T\\4"})
        writers.emplace_back([key] { Registry::update([key](Registry& registry) { registry.create(key); }); });
    writers.clear();
    EXPECT_THAT(Registry::load().subkeys("T"), ElementsAre("1", "2", "3", "4"));
}

} // namespace
} // namespace zelsim
