/*
 * Checks observer notification, level-sensitive inputs, pins, the symbol table and number
 * formatting. The notification tests write to a model value and let its observers append a letter
 * to a string, so one comparison shows who was told, how often and in what order. In Observers the
 * views share one model and one string, and a callback armed in a view changes the set of
 * observers while a notification is under way.
 */
#include "core/inputs.h"
#include "core/numbers.h"
#include "core/pins.h"
#include "core/symbol_table.h"
#include "core/watcher.h"
#include "support/scripted_frontend.h"

#include <gmock/gmock.h>
#include <memory>

namespace zelsim {
namespace {

using testing::ElementsAre;

struct Observers : testing::Test {
    struct View : V<Byte> {
        View(Observers& test, char name) : V(test.model.get()), test(test), name(name) {}
        void update() override {
            test.told += name;
            // Moving the action into a local disarms it before it runs, so a nested notification
            // can't run it again, and keeps it alive when it destroys its own View.
            if (const auto action = std::exchange(once, nullptr))
                action();
        }
        Observers& test;
        char name;
        std::function<void()> once;
    };

    // The value is usually unchanged, yet the views are expected to be told: a write counts, not a
    // change. Emptying the string lets each call report on its own write.
    std::string write() {
        model->set(0);
        return std::exchange(told, "");
    }

    std::string told;
    std::unique_ptr<Byte> model = std::make_unique<Byte>();
    std::unique_ptr<View> a = std::make_unique<View>(*this, 'a');
    std::unique_ptr<View> b = std::make_unique<View>(*this, 'b');
    std::unique_ptr<View> c = std::make_unique<View>(*this, 'c');
};

TEST_F(Observers, AreToldNewestFirstAndANewcomerFromTheNextWriteOn) {
    std::unique_ptr<View> d;
    b->once = [&] { d = std::make_unique<View>(*this, 'd'); };
    EXPECT_EQ(write(), "cba");
    EXPECT_EQ(write(), "dcba");
}

TEST_F(Observers, MayDestroyThemselvesAndOthersInANestedNotification) {
    c->once = [&] {
        // The outer write tells c, whose nested write tells c, b and a; b's action removes b and c
        // in between. Back in the outer round only a is left, which gives "c" + "cba" + "a".
        b->once = [&] { b.reset(), c.reset(); };
        model->set(1);
    };
    EXPECT_EQ(write(), "ccbaa");
    EXPECT_EQ(write(), "a");
}

TEST_F(Observers, MayDestroyTheModel) {
    b->once = [&] { model.reset(); };
    EXPECT_EQ(write(), "cb");
    EXPECT_EQ(a->model, nullptr);
}

TEST(Inputs, TestTheLevelAfterEveryWrite) {
    struct Owner : Component {
        void update(Input* input) override { calls += input == &rising ? 'r' : input == &falling ? 'f' : '.'; }
        Bit signal;
        Input any{&signal, this};
        Rising rising{&signal, this};
        Falling falling{&signal, this};
        std::string calls;
    } owner;
    owner.signal.set(false);
    owner.signal.set(true);
    owner.signal.set(true);
    owner.signal.pulse();
    // The newest input is told first, so the letter comes before the dot of the plain input. The
    // second write of true gives another 'r', as the level is tested and not an edge, and the
    // pulse shows up as a low and then a high write.
    EXPECT_EQ(owner.calls, "f.r.r.f.r.");
}

TEST(Pins, OnlyTheSideThatOwnsAPinChangesIt) {
    ScriptedFrontend user;
    IoPin pin;
    pin.set(true);
    pin.drive(false);
    EXPECT_TRUE(pin.get());

    // From here on the pin is an output: drive() takes effect, while set() is refused, reports an
    // error and stops the run.
    pin.setDirection(true);
    pin.drive(false);
    runningFlag.set(true);
    pin.set(true);
    EXPECT_FALSE(pin.get());
    EXPECT_FALSE(runningFlag.get());
    EXPECT_THAT(user.takeLines(),
                ElementsAre("[User error] This OUTPUT pin can only be changed from within a program."));
}

TEST(Pins, TheLogicLevelOfAVoltageHasHysteresis) {
    AIPin pin;
    std::string levels;
    const Watcher<Bit> watcher(&pin.logicLevel, [&] { levels += pin.logicLevel.get() ? '1' : '0'; });
    // The level rises above 3500 and falls below 1000, so 3500, 1000 and 2000 change nothing. The
    // largest unsigned value must count as high, not as a negative voltage.
    for (const std::uint32_t millivolts : {3500U, 3501U, 1000U, 999U, 2000U, 0xFFFFFFFFU})
        pin.set(millivolts);
    EXPECT_EQ(levels, "101");
}

TEST(SymbolTable, ListsByBucketAndNewestFirst) {
    SymbolTable<int> table(10);
    // The expected order fits a bucket of the character sum modulo 10: 200 gives 0, 65 + 66 = 131
    // gives 1, and A, K and U (65, 75, 85) share 5. So removing K has to keep its neighbours
    // linked.
    for (const char* name : {"A", "AB", "K", "U", "\xC8"})
        EXPECT_TRUE(table.insert(name, name[0]));
    EXPECT_FALSE(table.insert("A", 0));
    EXPECT_EQ(*table.find("A"), 'A');
    EXPECT_EQ(table.find("a"), nullptr);
    EXPECT_TRUE(table.remove("K"));
    EXPECT_FALSE(table.remove("K"));

    std::vector<std::string> names;
    for (const auto* element : table.elements())
        names.push_back(element->name);
    EXPECT_THAT(names, ElementsAre("\xC8", "AB", "U", "A"));
}

TEST(Numbers, CarryTheirPrefixAndWidth) {
    EXPECT_EQ(numberToString(255, 16, Radix::Hexadecimal), "$00ff");
    // A value too wide for its width keeps its leading digits. Decimal, tested last, has neither
    // prefix nor padding and ignores the width.
    EXPECT_EQ(numberToString(0x12345, 16, Radix::Hexadecimal), "$1234");
    EXPECT_EQ(numberToString(5, 8, Radix::Binary), "%00000101");
    EXPECT_EQ(numberToString(65535, 16, Radix::Octal), "@177777");
    EXPECT_EQ(numberToString(0xFFFFFFFF, 8, Radix::Decimal), "4294967295");
}

} // namespace
} // namespace zelsim
