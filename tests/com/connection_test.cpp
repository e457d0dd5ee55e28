/*
 * Connects fake component models to nodes of the simulated machine and checks what passes in each
 * direction. A value set on a node reaches every model connected to it; a change in a model goes
 * through its notify sink to the node and from there back to all connected models, the sender
 * included. Connections are grouped by window and end when the window is disconnected, the model
 * closes or the client goes. The later tests cover frequency models and the plan, which lists the
 * models of a component and changes their connections in one go.
 */
#include "com/connection_plan.h"
#include "com/fake_component.h"
#include "core/watcher.h"
#include "cpu/clock.h"
#include "cpu/signals.h"
#include "debug/machine.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>

namespace zelsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Connection : public testing::Test {
protected:
    // The order matters: the client must drop its references first and the fixture its own next,
    // or the count of locks could not be zero. Objects local to a test are gone by then.
    ~Connection() override {
        client.reset();
        component = {};
        EXPECT_EQ(serverLocks, 0) << "a reference on the component or on a model was not released";
    }

    static ModelRef node(const std::string& name) { return theUIModelManager->lookup(name); }

    // The kind and the node are used without a check, so the interface must be a known one and the
    // node name must exist.
    template <class I>
    void connect(FakeModel<I>& model, const std::string& nodeName, int window = 1) {
        client->connect(window, model.valueInterface(), *findModelKind(I::iid), *node(nodeName));
    }

    template <class I>
    FakeModel<I>& connected(const std::string& nodeName, int window = 1, const std::string& name = "Out") {
        auto& model = component->add<I>(name);
        connect(model, nodeName, window);
        // Throws away the value sent on connecting, so that a test sees just what comes later.
        model.takeReceived();
        return model;
    }

    template <class I>
    void expectBothWays(const std::string& nodeName, std::uint32_t fromChip, std::uint32_t fromComponent) {
        SCOPED_TRACE(nodeName);
        using Value = typename I::Value;
        // The node starts with the value that the component will send, so the first value received
        // proves that connecting passes the present state.
        node(nodeName)->set(fromComponent);
        auto& model = component->add<I>("Out");
        connect(model, nodeName);
        int writes = 0;
        const auto watcher = node(nodeName)->watch([&writes] { ++writes; });

        node(nodeName)->set(fromChip);
        node(nodeName)->set(fromChip);
        // The node reports both writes, yet the model is given the repeated value once.
        EXPECT_EQ(writes, 2);
        model.change(fromComponent);
        model.change(fromComponent);
        // The repeated change of the model does not reach the node, so one write is added, not
        // two.
        EXPECT_EQ(writes, 3);
        EXPECT_EQ(node(nodeName)->get(), fromComponent);
        // A change made by the model itself is not recorded. The last entry is that value coming
        // back from the node.
        EXPECT_THAT(model.takeReceived(), ElementsAre(Value(fromComponent), Value(fromChip), Value(fromComponent)));
    }

    ConnectionPlan plan() { return {*client, component->handle(), 1}; }

    ScriptedFrontend user;
    Machine machine;
    // Optional, so that the client can be destroyed while the component still lives.
    std::optional<COMComponentClient> client{std::in_place};
    Ref<FakeComponent> component = makeObject<FakeComponent>();
};

TEST_F(Connection, EveryKindStartsFromItsNodeAndPassesEachChangeOnce) {
    // Except for the single bit, the values from the chip have their top bit set, so a wrong
    // widening of the sign would show.
    expectBothWays<IBoolModel>("PA0", 0, 1);
    expectBothWays<IByteModel>("A", 0x90, 0xFE);
    expectBothWays<IByteModel>("CCR", 0xD1, 0x84);
    expectBothWays<IWordModel>("X", 0x8001, 0xFFFE);
    expectBothWays<ILongModel>("PE0", 0x80000001, 4200);
}

TEST_F(Connection, AnOutputPinRefusesAComponent) {
    connected<IBoolModel>("PB0").change(1);
    // The pin keeps its level and the user is told, once.
    EXPECT_FALSE(pinPB0.get());
    EXPECT_THAT(user.takeLines(), ElementsAre(testing::StartsWith("[User error]")));
}

TEST_F(Connection, DifferentModelsNeverShareAKey) {
    // Name and window run together would give "Out12" for both of the first two models. The third
    // has the same name and window as the second and differs only as an object.
    const std::array models{&connected<IByteModel>("A", 2, "Out1"), &connected<IByteModel>("A", 12, "Out"),
                            &connected<IByteModel>("A", 12, "Out")};
    models[0]->change(0x42);
    for (auto* model : models)
        EXPECT_THAT(model->takeReceived(), ElementsAre(0x42));

    client->disconnectWindow(2);
    models[2]->change(0x43);
    EXPECT_THAT(models[0]->takeReceived(), IsEmpty());
    EXPECT_THAT(models[1]->takeReceived(), ElementsAre(0x43));
}

TEST_F(Connection, AModelThatRefusesTheSinkStillGetsValues) {
    using Model = FakeModel<IByteModel>;
    // Three ways in which the sink fails to get attached. Each must be set before connecting, as
    // the attempt is made there.
    const std::vector<void (*)(Model&)> faults{
        [](Model& model) { model.refusedInterface = IModelDescription::iid; },
        [](Model& model) { model.hasConnectionPoint = false; },
        [](Model& model) { model.advise = [](IModelNotifySink&) { return Status::Failed; }; },
    };
    for (const auto& spoil : faults) {
        node("A")->set(1);
        Model& model = component->add<IByteModel>("Out");
        spoil(model);
        connect(model, "A");
        node("A")->set(2);
        model.change(3);
        // Values still flow from node to model, but the 3 does not get back.
        EXPECT_THAT(model.takeReceived(), ElementsAre(1, 2));
        EXPECT_EQ(node("A")->get(), 2U);
        client->disconnectWindow(1);
        // No sink was attached, so there is nothing to detach.
        EXPECT_EQ(model.unadvised, 0);
    }
}

TEST_F(Connection, AClosedModelIsNotUnadvisedAndItsSinkIsHarmless) {
    auto& model = connected<IByteModel>("A");
    // The copy outlives close(). Putting it back lets the model call a sink whose connection has
    // ended.
    const auto sinks = model.sinks;
    model.close();
    node("A")->set(1);
    model.sinks = sinks;
    model.change(2);
    EXPECT_EQ(node("A")->get(), 1U);

    connect(model, "A");
    // A late close through the old sink must not end the new connection of the same model.
    sinks.begin()->second->OnModelClosed();
    node("A")->set(3);
    EXPECT_THAT(model.takeReceived(), ElementsAre(1, 3));
    EXPECT_EQ(model.unadvised, 0);
}

TEST_F(Connection, ASinkThatIsKeptAfterDisconnectionIsHarmless) {
    auto& model = connected<IByteModel>("A");
    // The model goes on calling its sink after it was detached, and even after the client is gone.
    // None of these calls may reach the node or the destroyed client.
    model.keepsSinks = true;
    node("A")->set(1);
    client->disconnectWindow(1);
    EXPECT_EQ(model.unadvised, 1);
    model.change(2);
    client.reset();
    model.change(3);
    model.close();
    EXPECT_EQ(node("A")->get(), 1U);
}

TEST_F(Connection, ASinkWorksForAComponentThatTakesNoReference) {
    auto& model = component->add<IByteModel>("Out");
    IModelNotifySink* sink = nullptr;
    model.advise = [&sink](IModelNotifySink& given) {
        // Keeps a bare pointer without taking a reference. The sink is still alive below only if
        // the client holds a reference of its own.
        sink = &given;
        return Status::Ok;
    };
    connect(model, "A");
    model.change(0x21);
    sink->OnValueChanged();
    EXPECT_EQ(node("A")->get(), 0x21U);
}

TEST_F(Connection, ModelsMayCloseInTheMiddleOfAnyCall) {
    auto& early = component->add<IByteModel>("Early");
    // Reports the model as closed while the client is still attaching the sink, so no value may
    // follow.
    early.advise = [](IModelNotifySink& sink) { return sink.OnModelClosed(); };
    connect(early, "A");
    EXPECT_THAT(early.takeReceived(), IsEmpty());

    auto& first = connected<IByteModel>("A", 1);
    auto& second = connected<IByteModel>("A", 2);
    auto& third = connected<IByteModel>("A", 3);
    // Runs while 0x55 is being handed round to the models. The first model closes itself and the
    // second, which must then be passed over, while the third still gets the value. The check for
    // an empty list stops a repeated call from closing them again.
    first.onSet = [&](std::uint8_t /*value*/) {
        if (first.takeReceived().empty())
            return;
        first.close();
        second.close();
    };
    first.change(0x55);
    EXPECT_EQ(node("A")->get(), 0x55U);
    EXPECT_THAT(second.takeReceived(), IsEmpty());
    EXPECT_THAT(third.takeReceived(), ElementsAre(0x55));
    // Models that closed by themselves must not be detached afterwards.
    EXPECT_EQ(early.unadvised + first.unadvised + second.unadvised, 0);
}

TEST_F(Connection, FrequencyModelsGetTheBaseFrequencyOnEveryChangeOfTheCounter) {
    const auto other = makeObject<FakeComponent>();
    auto& first = component->add<IFreqSyncModel>("Clock");
    auto& unused = component->add<IFreqSyncModel>("Spare");
    auto& second = other->add<IFreqSyncModel>("Clock");
    client->connectFrequency(1, component->handle());
    client->connectFrequency(2, other->handle());
    // Connecting the second component sends the frequency to all listeners again, hence two values
    // here and one there.
    EXPECT_THAT(first.takeReceived(), ElementsAre(2000000, 2000000));
    EXPECT_THAT(second.takeReceived(), ElementsAre(2000000));

    first.change(50);
    // Writing the value the counter already has is no change. The two cycles that follow bring one
    // call each.
    eClock.cycles.set(eClock.cycles.get());
    eClock.tick(2);
    EXPECT_THAT(first.takeReceived(), ElementsAre(50, 2000000, 2000000));
    EXPECT_THAT(second.takeReceived(), ElementsAre(50, 2000000, 2000000));
    EXPECT_THAT(unused.takeReceived(), IsEmpty());

    const auto timeless = makeObject<FakeComponent>();
    client->connectFrequency(3, timeless->handle());
    // A component without a frequency model still causes a round of calls, but one that cannot
    // list its models does not.
    timeless->enumerates = false;
    client->connectFrequency(4, timeless->handle());
    EXPECT_THAT(first.takeReceived(), ElementsAre(2000000)) << "once, for the enumeration that succeeded";
}

TEST_F(Connection, TheCycleCounterIsWatchedOnlyWhileAModelListens) {
    client->connectFrequency(1, component->handle());
    EXPECT_FALSE(eClock.cycles.isObserved());

    auto& clock = component->add<IFreqSyncModel>("Clock");
    client->connectFrequency(1, component->handle());
    auto& counter = connected<ILongModel>("CLOCK", 2);
    clock.close();
    client->disconnectWindow(2);
    // Both ways of ending a connection, closing and disconnecting, must release the counter, as
    // the clock can pass cycles in bulk only while it is not observed.
    EXPECT_FALSE(eClock.cycles.isObserved());

    eClock.cycles.set(77);
    // The 77 was set while nobody listened, so it has to be read from the counter on connecting.
    connect(counter, "CLOCK");
    counter.change(0);
    EXPECT_THAT(counter.takeReceived(), ElementsAre(77, 0));
    EXPECT_EQ(eClock.cycles.get(), 0U);
}

TEST_F(Connection, ThePlanListsModelsByKindAndSkipsThoseWithoutADescription) {
    component->add<ILongModel>("A");
    component->add<IFreqSyncModel>("Clock");
    component->add<IWordModel>("Mute").refusedInterface = IModelDescription::iid;
    component->add<IWordModel>("Odd").reportedKind = IFreqSyncModel::iid;
    component->add<IWordModel>("W");
    connected<IByteModel>("B", 1, "Y");
    component->add<IBoolModel>("Z");
    // Ordered by the interface a model has, not by the order of adding: bit, byte, word, 32 bits.
    // Odd stands among the words although it reports another kind. Mute gives no description and
    // Clock is a frequency model, so neither is listed.
    EXPECT_THAT(plan().lines(),
                ElementsAre("Z <Bit> (Not connected)", "Y <Byte> register B", "Odd <Onbekend> (Not connected)",
                            "W <Word> (Not connected)", "A <32-bits> (Not connected)"));
    // Entry 2 is Odd, whose reported kind matches no node.
    EXPECT_THAT(plan().nodesFor(2), IsEmpty());

    component->enumerates = false;
    EXPECT_THAT(plan().lines(), IsEmpty());
}

TEST_F(Connection, ThePlanMovesAndDisconnectsOnlyWhenApplied) {
    auto& moved = connected<IByteModel>("A");
    auto& dropped = connected<IByteModel>("A");
    auto& untouched = connected<IByteModel>("A");
    node("B")->set(0x0B);
    ConnectionPlan edited = plan();
    edited.choose(0, node("B"));
    edited.choose(1, node("B"));
    // An empty reference means not connected, and the last choice for an entry counts.
    edited.choose(1, {});
    const auto planned = ElementsAre("Out <Byte> register B", "Out <Byte> (Not connected)", "Out <Byte> register A");
    EXPECT_THAT(edited.lines(), planned);
    // A fresh plan reads the real connections, which the edited one has not touched yet.
    EXPECT_THAT(plan().lines(), testing::Each("Out <Byte> register A"));

    edited.apply();
    node("A")->set(0x0A);
    EXPECT_THAT(plan().lines(), planned);
    EXPECT_THAT(moved.takeReceived(), ElementsAre(0x0B));
    EXPECT_THAT(dropped.takeReceived(), IsEmpty());
    // Connecting again would have sent the old value of A first. The single 0x0A shows that an
    // unchanged entry is left alone.
    EXPECT_THAT(untouched.takeReceived(), ElementsAre(0x0A));
}

TEST_F(Connection, AModelThatDoesNotAnswerForItsOwnKindIsLeftUnconnected) {
    // Listed as a byte because of what it reports, but it has no byte interface to connect. The
    // failure must not keep the next entry from being connected.
    component->add<IBoolModel>("Liar").reportedKind = IByteModel::iid;
    component->add<IByteModel>("Sound");
    ConnectionPlan edited = plan();
    edited.choose(0, node("A"));
    edited.choose(1, node("A"));
    edited.apply();
    EXPECT_THAT(plan().lines(), ElementsAre("Liar <Byte> (Not connected)", "Sound <Byte> register A"));
}

} // namespace
} // namespace zelsim
