/*
 * Checks how watchers of a model are told of changes, how a notify sink counts its references, and
 * which sink methods the built simulator exports. The first two work on objects in the test
 * process; the last reads the simulator's symbol table through the shell.
 */
#include "com/client/observer.h"
#include "com/client/sink.h"
#include "core/watcher.h"
#include "platform/com/ref.h"
#include "support/shell.h"

#include <gmock/gmock.h>

namespace zelsim {
namespace {

TEST(ConnectionModel, TellsEachViewOnceNewestFirstAlsoWhenAViewSetsItAgain) {
    Model<int> model;
    std::string told;
    const Watcher<AbstractModel> first(&model, [&] { told += " first" + std::to_string(model.value()); });
    const Watcher<AbstractModel> second(&model, [&] { model.set(7); });
    const Watcher<AbstractModel> third(&model, [&] { told += " third" + std::to_string(model.value()); });
    model.set(1);
    model.set(7);
    // In set(1), third hears 1, then second sets 7 without starting another round, so first hears
    // 7. Setting 7 again tells them all once more.
    EXPECT_EQ(told, " third1 first7 third7 first7");
}

TEST(Sink, CountsItsReferencesAndGoesWithTheLast) {
    auto made = std::make_shared<ModelNotifySink<IByteModel*>>(std::weak_ptr<SinkOwner>());
    const std::weak_ptr life = made;
    IModelNotifySink* sink = made.get();
    EXPECT_EQ(query<IUnknown>(*sink).detach(), sink);
    EXPECT_EQ(query<IModelNotifySink>(*sink).detach(), sink);
    // The two detached queries hold the object from here on.
    made.reset();

    void* object = sink;
    EXPECT_EQ(sink->QueryInterface(IByteModel::iid, &object), static_cast<Status>(0x80000004));
    EXPECT_EQ(object, nullptr);
    // Those two references and this one make 3; the shared_ptr was not part of the count.
    EXPECT_EQ(sink->AddRef(), 3U);
    EXPECT_EQ(sink->Release(), 2U);
    EXPECT_EQ(sink->Release(), 1U);
    EXPECT_EQ(sink->Release(), 0U);
    EXPECT_TRUE(life.expired());
}

TEST(Sink, TheSimulatorExportsFifteenMethodsByName) {
    std::string expected;
    for (const char* kind : {"IBoolModel", "IByteModel", "IFreqSyncModel", "ILongModel", "IWordModel"})
        for (const char* method : {"AddRef()", "QueryInterface(zelsim::Guid const&, void**)", "Release()"})
            expected += std::string("zelsim::ModelNotifySink<zelsim::") + kind + "*>::" + method + '\n';
    // Sorting by bytes matches the alphabetical order of the loops above: five kinds with three
    // methods each.
    EXPECT_EQ(runShell("nm -DC --defined-only --just-symbols '" ZELSIM "' | grep NotifySink | LC_ALL=C sort").output,
              expected);
}

} // namespace
} // namespace zelsim
