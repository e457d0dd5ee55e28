/*
 * Tests the library as a COM server from outside: its exports, registry keys, class factory,
 * unload lock, aggregation and load errors, and then the zelreg command that registers it. The
 * Server tests start with the library registered by their fixture and must release every object
 * and lock before they end, or its closing check fails. The Zelreg tests do without the fixture
 * and run the command as a separate process, which shares the registry with the test through its
 * file.
 */
#include "platform/registry.h"
#include "support/shell.h"
#include "tintwell/server_fixture.h"

#include <thread>

extern "C" {
/// Made in plain_outer.c.
struct PlainOuter {
    // The layout has to match the C definition, with the table pointer first, because the linker
    // does not compare the two declarations.
    const void* table;
    std::uint32_t references;
};
extern PlainOuter plainOuter;
}

namespace zelsim {
namespace {

using testing::HasSubstr;

const std::string classId = "{76C8FF94-225A-11D2-A03A-00A0C95C721D}";
const std::string classKey = "CLSID\\" + classId;

class Server : public ServerFixture {
protected:
    // Asks the library's export directly, so it works without looking at the registry. A refused
    // request gives an empty reference.
    Ref<IClassFactory> factory(const Guid& id = consoleColorClassId) {
        auto* const getFactory = library.find<decltype(DllGetClassObject)>("DllGetClassObject");
        return receive<IClassFactory, void>([&](void** out) { return getFactory(id, IClassFactory::iid, out); });
    }
};

TEST_F(Server, ExportsItsFourFunctionsAndNothingElse) {
    // nm sorts by name and prints just the defined dynamic symbols, so an additional exported
    // symbol would change this text as surely as a lacking one.
    EXPECT_EQ(runShell("nm -D --defined-only --just-symbols '" TINTWELL "'").output,
              "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_F(Server, RegistersItsKeys) {
    // Pairs of a key and its default value. Named values and keys without text are checked
    // separately below.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"ConsoleColor.ConsoleColor.1", "ConsoleColor Class"},
        {"ConsoleColor.ConsoleColor.1\\CLSID", classId},
        {"ConsoleColor.ConsoleColor", "ConsoleColor Class"},
        {"ConsoleColor.ConsoleColor\\CLSID", classId},
        {"ConsoleColor.ConsoleColor\\CurVer", "ConsoleColor.ConsoleColor.1"},
        {classKey, "ConsoleColor Class"},
        {classKey + "\\ProgID", "ConsoleColor.ConsoleColor.1"},
        {classKey + "\\VersionIndependentProgID", "ConsoleColor.ConsoleColor"},
        {classKey + "\\InprocServer32", TINTWELL},
        {"TypeLib\\{76C8FF84-225A-11D2-A03A-00A0C95C721D}\\1.0", "Tintwell 1.0 Type Library"},
        {"TypeLib\\{76C8FF84-225A-11D2-A03A-00A0C95C721D}\\1.0\\409", TINTWELL},
        {"Interface\\{76C8FF93-225A-11D2-A03A-00A0C95C721D}", "IConsoleColor"},
    };
    const Registry registry = Registry::load();
    for (const auto& [key, text] : expected)
        EXPECT_EQ(registry.get(key), text) << key;
    EXPECT_EQ(registry.get(classKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_THAT(registry.subkeys(classKey), testing::Contains("Programmable"));
}

TEST_F(Server, UnregistersItsClassAndLeavesOthers) {
    Registry::update([](Registry& registry) { registry.set("CLSID\\{other}", "kept"); });
    // The second round shows that unregistering what is no longer registered also succeeds and
    // changes nothing.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(call("DllUnregisterServer"), Status::Ok);
        const std::string text = Registry::load().toText();
        // The two keys stand directly after one another, so nothing of the removed class remains
        // between them, while the other class keeps its text.
        EXPECT_THAT(text, HasSubstr("[CLSID]\n\n[CLSID\\{other}]\n@=kept\n"));
        EXPECT_THAT(text, Not(AnyOf(HasSubstr(classId), HasSubstr("ConsoleColor.ConsoleColor"))));
    }
    EXPECT_FALSE(create());
}

TEST_F(Server, IsLockedByObjectsAndByLockServerOnAnyThread) {
    std::vector<std::jthread> threads;
    Ref<IConsoleColor> shared = create();
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&shared, maker = factory()] {
            // Each round pairs a lock with an unlock and drops the references it receives, so it
            // adds nothing to the counts in the end. An update lost between threads would leave a
            // wrong count for the checks below.
            for (int round = 0; round < 5000; ++round) {
                maker->LockServer(1);
                query<IDispatch>(*shared);
                receive<IUnknown, void>([&](void** out) { return maker->CreateInstance(nullptr, IUnknown::iid, out); });
                maker->LockServer(0);
            }
        });
    // Destroying a jthread joins it, so the threads have finished and their factories are gone
    // before the counts are checked. Just `shared` still holds the library.
    threads.clear();
    EXPECT_EQ(call("DllCanUnloadNow"), Status::False);
    // detach gives up the reference without releasing it, so that the result of this last Release
    // can be seen. Zero shows that the queries on the threads were balanced.
    EXPECT_EQ(shared.detach()->Release(), 0U);
    EXPECT_EQ(call("DllCanUnloadNow"), Status::Ok);

    // The factory is a temporary and is gone after this statement; the lock has to outlast it
    // until another factory takes it back.
    factory()->LockServer(1);
    EXPECT_EQ(call("DllCanUnloadNow"), Status::False);
    factory()->LockServer(0);
}

TEST_F(Server, RefusesOtherClassesAndInterfaces) {
    // An interface id stands here where a class id is wanted.
    EXPECT_FALSE(factory(IConsoleColor::iid));
    // Starts out non-null, pointing at itself, so that the check below proves that a failed call
    // clears it.
    void* object = &object;
    EXPECT_EQ(createInstance(consoleColorClassId, nullptr, IEnumUnknown::iid, &object), Status::NoInterface);
    EXPECT_EQ(object, nullptr);
}

TEST_F(Server, CanBeAggregatedByAnObjectInCppOrC) {
    // Merely counts references and refuses every query, so a NotImplemented seen later can be
    // traced to this object.
    struct Outer final : IUnknown {
        Status QueryInterface(const Guid& /*wanted*/, void** /*object*/) override { return Status::NotImplemented; }
        std::uint32_t AddRef() override { return ++references; }
        std::uint32_t Release() override { return --references; }
        std::uint32_t references = 0;
    } cppOuter;
    const std::vector<std::tuple<const char*, IUnknown*, const std::uint32_t*>> outers{
        {"C++", &cppOuter, &cppOuter.references},
        {"C", reinterpret_cast<IUnknown*>(&plainOuter), &plainOuter.references},
    };
    for (const auto& [language, outer, references] : outers) {
        SCOPED_TRACE(language);
        void* object = nullptr;
        // While being aggregated, an object may be asked for nothing but IUnknown, since the outer
        // object needs the inner one's own IUnknown to control it.
        EXPECT_EQ(createInstance(consoleColorClassId, outer, IConsoleColor::iid, &object), Status::NoAggregation);
        ASSERT_EQ(createInstance(consoleColorClassId, outer, IUnknown::iid, &object), Status::Ok);
        // Takes over the reference that createInstance returned, without adding another.
        const auto inner = Ref<IUnknown>::adopt(static_cast<IUnknown*>(object));
        // The inner object must not count a reference on its outer: the outer normally owns the
        // inner, and a cycle would keep both alive.
        EXPECT_EQ(*references, 0U);

        const auto color = query<IConsoleColor>(*inner);
        // Interfaces other than the inner IUnknown pass their reference counting to the outer
        // object, so this one raises its count from 0 to 1. It falls back when `color` goes out of
        // scope.
        EXPECT_EQ(*references, 1U);
        // Queries through such an interface go to the outer object too, hence its answer; the
        // inner IUnknown below still answers for itself.
        EXPECT_EQ(color->QueryInterface(IUnknown::iid, &object), Status::NotImplemented);
        EXPECT_EQ(query<IUnknown>(*inner).get(), inner.get());
    }
}

TEST_F(Server, ADamagedEntryGivesTheReason) {
    // In order: a path that does not exist, a file that is no library, the right library by a
    // relative path, which is refused, and a loadable library without the needed export. For the
    // last, ldd finds the C library that this one uses.
    const std::vector<std::pair<std::string, Status>> cases{
        {"/no/such/library.so", Status::LibraryNotLoaded},
        {registryFileName(), Status::LibraryNotLoaded},
        {std::filesystem::relative(TINTWELL), Status::LibraryNotLoaded},
        {runShell("ldd '" TINTWELL "' | grep -o '/[^ ]*/libc\\.so[^ ]*' | tr -d '\\n'").output, Status::ExportMissing},
    };
    void* object = nullptr;
    for (const auto& entry : cases) {
        // Replaces just the library path, so the class stays registered and the failure comes from
        // loading.
        Registry::update([&entry](Registry& registry) { registry.set(classKey + "\\InprocServer32", entry.first); });
        EXPECT_EQ(createInstance(consoleColorClassId, nullptr, IUnknown::iid, &object), entry.second) << entry.first;
    }
    EXPECT_EQ(createInstance(Guid{}, nullptr, IUnknown::iid, &object), Status::ClassNotRegistered);
}

// Quotes the program's path but not the arguments, so callers must quote names with blanks
// themselves.
ShellResult zelreg(const std::string& arguments) { return runShell("'" ZELREG "' " + arguments); }

TEST(Zelreg, RegistersByFullPathAndUnregisters) {
    // The blank in the name tests the quoting.
    std::filesystem::copy(TINTWELL, "a b.so");
    EXPECT_EQ(zelreg("'a b.so'"), (ShellResult{0, "DllRegisterServer in a b.so succeeded.\n"}));
    // Given a relative name, the command still registers the absolute path, whereas its message
    // repeats the name as typed.
    EXPECT_EQ(Registry::load().get(classKey + "\\InprocServer32"), std::filesystem::absolute("a b.so"));
    EXPECT_EQ(zelreg("-u 'a b.so'"), (ShellResult{0, "DllUnregisterServer in a b.so succeeded.\n"}));
    EXPECT_EQ(Registry::load().get(classKey), std::nullopt);
}

TEST(Zelreg, ReportsEachFailure) {
    // Wrong usage exits with 2, a failed operation with 1.
    EXPECT_EQ(zelreg("").exitCode, 2);
    EXPECT_EQ(zelreg("-x a.so").exitCode, 2);
    EXPECT_THAT(zelreg("missing.so"), testing::FieldsAre(1, testing::StartsWith("zelreg: can't load /")));

    std::filesystem::create_symlink(TINTWELL, "t.so");
    // A directory in the place of the registry file makes registering fail after the library
    // itself has loaded.
    std::filesystem::create_directories(registryFileName());
    EXPECT_EQ(zelreg("t.so"), (ShellResult{1, "zelreg: DllRegisterServer in t.so failed with status 0x80040151.\n"}));
    EXPECT_EQ(zelreg("-u t.so").exitCode, 0);
}

} // namespace
} // namespace zelsim
