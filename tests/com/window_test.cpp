/*
 * Tests component support as a user meets it: menu entries read from the registry, the window
 * around a component, the connect dialog, and values passing between component models and
 * simulator nodes. One fixture writes registry text, one registers the Probe library, and one
 * wraps a FakeComponent that the test can make misbehave. Boxes and dialogs are scripted before
 * the action that opens them, so those expectations stand ahead of their cause. Where a test
 * closes a window, settle() comes before it checks what was released.
 */
#include "com/fake_component.h"
#include "com/mdicomp.h"
#include "cpu/clock.h"
#include "cpu/kern.h"
#include "cpu/memory.h"
#include "debug/ui_model_manager.h"
#include "platform/com/loader.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "support/app_fixture.h"
#include "support/shell.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>

namespace zelsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Numbers start at 1, so the first registry entry is command 24001. Incomplete entries use up a
// number too.
constexpr Cmd componentCommand(int number) { return static_cast<Cmd>(24000 + number); }

QListWidget& nodeList(QDialog& dialog) { return field<QListWidget>(dialog, "MC68HC11 nodes:"); }
QListWidget& modelList(QDialog& dialog) { return field<QListWidget>(dialog, "Component nodes:"); }

std::vector<std::string> linesOf(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(list.item(row)->text().toStdString());
    return lines;
}

// Matches part of a line, but exactly one line must match. A failed ASSERT leaves just this
// function; the caller goes on with the selection as it was.
void select(QListWidget& list, const QString& text) {
    const auto found = list.findItems(text, Qt::MatchContains | Qt::MatchCaseSensitive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.setCurrentItem(found[0]);
}

// The model comes first, because the node list shows the nodes that fit the selected model.
void wire(QDialog& dialog, const QString& model, const QString& node) {
    select(modelList(dialog), model);
    select(nodeList(dialog), node);
    press(dialog, "Connect");
}

class ComponentMenu : public AppFixture {
protected:
    void startWith(const std::string& registry) {
        std::filesystem::create_directories(dataDirectory());
        // Written before the restart, so that the new run finds it.
        writeFile(registryFileName(), registry);
        restart();
    }

    /// What follows the View menu's last fixed item.
    std::vector<std::string> addedItems() {
        QMenu& view = *app->frame().menuBar()->actions()[3]->menu();
        // Emitted by hand, so that the menu does its work for opening without being shown.
        Q_EMIT view.aboutToShow();
        const std::vector<std::string> items = itemsOf(view);
        const auto last = std::ranges::find_if(items, [](auto& item) { return item.starts_with("Serial &Trans"); });
        // The fixed item must be in the menu, since the result starts one past it.
        return {last + 1, items.end()};
    }

    // For example, key A, value Name and text A give a section [ModelComponents\A\Name] followed
    // by the line @=A.
    static std::string entry(const std::string& key, const char* value, const std::string& text) {
        return "[ModelComponents\\" + key + '\\' + value + "]\n@=" + text + '\n';
    }
    // The default identifier is no valid one. It is enough for the menu, which needs a value there
    // but does not check it.
    static std::string component(const std::string& name, const std::string& classId = "?") {
        return entry(name, "Name", name) + entry(name, "CLSID", classId);
    }
};

TEST_F(ComponentMenu, OffersTheCompleteEntries) {
    EXPECT_THAT(addedItems(), IsEmpty());
    // Malformed text must act like a registry without components: no entries, no separator, no
    // Connect item.
    startWith("\xFF\xFE[ModelComponents\n\x01=");
    EXPECT_THAT(addedItems(), IsEmpty());

    // B lacks a CLSID and is not offered, yet it keeps its number: C stays command 3 and command 2
    // is disabled.
    startWith(component("A") + entry("B", "Name", "B") + component("C"));
    EXPECT_THAT(addedItems(), ElementsAre("-", "A", "C", "-", "Co&nnect [off]"));
    EXPECT_FALSE(app->isEnabled(componentCommand(2)));
    EXPECT_TRUE(app->isEnabled(componentCommand(3)));

    // With an incomplete entry in first place, the expected items have no separator ahead of B.
    startWith(entry("A", "CLSID", "?") + component("B"));
    EXPECT_THAT(addedItems(), ElementsAre("B", "-", "Co&nnect [off]"));
}

TEST_F(ComponentMenu, OffersTwentyAndWarnsOfMore) {
    std::string registry;
    // The braces make a string of the single character.
    for (char name = 'A'; name <= 'T'; ++name)
        registry += component({name});
    startWith(registry);
    const std::vector<std::string> twenty = addedItems();
    // Twenty components, two separators and the Connect item.
    EXPECT_EQ(twenty.size(), 23U);

    script.expectBox("COM Error: COM components overflow. To many (over 20) ModelComponents are installed.");
    startWith(registry + component("U"));
    // The twenty-first entry brings the warning and is dropped; the others stay as they were.
    EXPECT_EQ(addedItems(), twenty);
}

TEST_F(ComponentMenu, ReportsAComponentThatCanNotBeCreated) {
    const std::string lost = "{00000000-0000-0000-0000-000000000001}";
    const std::string wrongClass = "{00000000-0000-0000-0000-000000000002}";
    // Four ways to fail: text that is no identifier, a class without a library entry, a library
    // file that does not exist, and a real library that does not know the class. They share one
    // message, and none may leave a window behind.
    startWith(component("A", "no identifier") + component("B", toString(Guid{})) + component("C", lost) +
              component("D", wrongClass) + "[CLSID\\" + lost + "\\InprocServer32]\n@=/no/such.so\n" + "[CLSID\\" +
              wrongClass + "\\InprocServer32]\n@=" PROBE "\n");
    const auto titles = windowTitles();
    for (int number = 1; number <= 4; ++number) {
        script.expectBox("COM Error: Can't create COM component. Probably this component isn't correct installed.");
        send(componentCommand(number));
    }
    EXPECT_EQ(windowTitles(), titles);
}

TEST_F(ComponentMenu, AComponentInPlainCFindsEverySlotIdentifierAndWidth) {
    const std::string classId = toString(Guid{});
    startWith(component("Plain", classId) + "[CLSID\\" + classId + "\\InprocServer32]\n@=" PLAIN_COMPONENT "\n");
    // Loads the same file that the simulator loads. Both must share one instance, because the test
    // reads and drives the component through its static data.
    const ServerLibrary library(PLAIN_COMPONENT);
    auto* const takeCalls = library.find<const char*()>("takeCalls");
    auto* const changeModel = library.find<std::int32_t(int, std::int64_t)>("changeModel");

    send(componentCommand(1));
    // The clock is connected on opening, without the dialog, and gets its value before the
    // component is given a parent window.
    EXPECT_STREQ(takeCalls(), "clock.SetValue(2000000) Plain.SetParentWindow(1) Plain.GetWindowHandle(0) ");

    const std::array<std::string, 4> nodes{"PA0", "B", "Y", "PE1"};
    // The high bit is set at 8, 16 and 32 bits, so a wrong width or sign shows. The byte gets 0x90
    // = 144, the word 0x8090 = -32624, and the long all 32 bits = -2147450736.
    for (const std::string& node : nodes)
        theUIModelManager->lookup(node)->set(node == "PA0" ? 1 : 0x80008090);
    script.expectDialog("Connect COM component: Plain", [](QDialog& dialog) {
        wire(dialog, "bit <Bit>", "PA0");
        wire(dialog, "byte <Byte>", "register B");
        wire(dialog, "word <Word>", "register Y");
        wire(dialog, "long <32-bits>", "PE1");
        press(dialog, "OK");
    });
    send(Cmd::Connect);
    EXPECT_STREQ(takeCalls(), "bit.SetValue(1) byte.SetValue(144) word.SetValue(-32624) long.SetValue(-2147450736) ");

    // The way back must not extend the sign: the word model returns 0xFEDC as the int16_t -292,
    // and the node must still hold 0xFEDC.
    const std::array<std::uint32_t, 4> values{0, 0xFE, 0xFEDC, 0xFEDCBA98};
    for (int model = 0; model < std::ssize(nodes); ++model) {
        EXPECT_EQ(changeModel(model, values.at(model)), 0);
        EXPECT_EQ(theUIModelManager->lookup(nodes.at(model))->get(), values.at(model));
    }
    // Drops what the changes above have logged.
    takeCalls();
    // Too large for a signed 32-bit number, so it arrives intact only if the clock's slots are
    // unsigned. The component that made the change is told of it as well.
    changeModel(4, 4'000'000'000);
    EXPECT_STREQ(takeCalls(), "clock.SetValue(4000000000) ");

    // The byte model ends on its own and gives back its sink, so closing the window must unadvise
    // just the other four. The 0 in each note means that the sink's last reference went.
    EXPECT_EQ(library.find<std::int32_t(int)>("closeModel")(1), 0);
    app->activeWindow()->close();
    settle();
    EXPECT_THAT(splitWords(takeCalls()), testing::UnorderedElementsAre("clock.Unadvise(0)", "bit.Unadvise(0)",
                                                                       "word.Unadvise(0)", "long.Unadvise(0)"));
    EXPECT_EQ(library.find<Status()>("DllCanUnloadNow")(), Status::Ok);
}

/// The real library, registered as a user does it.
class ProbeWindow : public AppFixture {
protected:
    // Registers through the separate program, then restarts so that the simulator reads the new
    // entry.
    ProbeWindow() {
        EXPECT_EQ(runShell("'" ZELREG "' '" PROBE "'").exitCode, 0);
        restart();
    }
    ~ProbeWindow() override {
        // The simulator must let go of its components first, or the library would still report
        // objects in use.
        quit();
        EXPECT_TRUE(allReleased());
    }

    static bool allReleased() { return ServerLibrary(PROBE).find<Status()>("DllCanUnloadNow")() == Status::Ok; }

    // The reference is good until that window closes. Each call opens another Probe, numbered in
    // its title.
    zelsimMDIChild& openProbe() {
        send(componentCommand(1));
        return *app->activeWindow();
    }

    // The scripted lambda refers to this call's arguments, so the dialog must open and finish
    // within send().
    void inDialog(const std::function<void(QDialog&)>& action, const std::string& button = "OK") {
        script.expectDialog("Connect COM component: Probe", [&](QDialog& dialog) {
            action(dialog);
            press(dialog, button);
        });
        send(Cmd::Connect);
    }

    static QSpinBox& value(QWidget& probe, const std::string& model) { return field<QSpinBox>(probe, model); }
};

TEST_F(ProbeWindow, ExchangesValuesWithARunningProgram) {
    zelsimMDIChild& probe = openProbe();
    EXPECT_EQ(probe.windowTitle(), "Probe(1)");
    inDialog([](QDialog& dialog) {
        wire(dialog, "Switch", "PA0");
        wire(dialog, "Data", "PORTB");
        wire(dialog, "Address", "register Y");
        wire(dialog, "Voltage", "PE1");
    });
    value(probe, "Address").setValue(0x1234);
    value(probe, "Voltage").setValue(5000);

    // Waits for PA0, copies port E to port B, counts Y up and stays.
    const std::vector<std::uint8_t> program{0xB6, 0x10, 0x00, 0x44, 0x24, 0xFA, 0xB6, 0x10,
                                            0x0A, 0xB7, 0x10, 0x04, 0x18, 0x08, 0x20, 0xFE};
    for (std::size_t i = 0; i < program.size(); ++i)
        theMemory->cell(i).set(program[i]);
    theKern->regPC.set(0);
    // Arranged before GO, because the program waits for this switch and the change has to come
    // while it runs.
    duringNextRun([&] { value(probe, "Switch").setValue(1); });
    command("GO");
    EXPECT_EQ(value(probe, "Data").value(), 0);
    theCommandManager->runUntil(0x000E);

    // Voltage drives PE1 with 5000, so port E reads with bit 1 set, which is 0x02, and the program
    // copies that to port B.
    EXPECT_EQ(value(probe, "Data").value(), 0x02);
    // The field's 0x1234 went into Y, and the program counted it up once.
    EXPECT_EQ(value(probe, "Address").value(), 0x1235);
    EXPECT_EQ(value(probe, "Frequency").value(), 2000000);
    // One call for each cycle, and one for the value that was passed when the window opened.
    const QString calls = QString::number(eClock.cycles.get() + 1);
    // The label is refreshed by a timer, so the count may appear a little later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.findChild<QLabel*>("calls")->text() == calls; }));
}

TEST_F(ProbeWindow, TwoComponentsMeetInANewNodeAndPartCleanly) {
    zelsimMDIChild& first = openProbe();
    inDialog([](QDialog& dialog) {
        // A new node takes the kind of the selected model, so the selection must come before the
        // button.
        select(modelList(dialog), "Address");
        press(dialog, "New node");
        wire(dialog, "Address", "Node (1)");
    });
    value(first, "Address").setValue(-5);

    zelsimMDIChild& second = openProbe();
    EXPECT_EQ(second.windowTitle(), "Probe(2)");
    const auto joinNode = [](QDialog& dialog) { wire(dialog, "Address", "Node (1)"); };
    inDialog(joinNode);
    // Connecting hands the node's present value to the newcomer; -5 was set before this window
    // existed.
    EXPECT_EQ(value(second, "Address").value(), -5);
    // Both Frequency models hang on the simulator's one clock without being wired in the dialog,
    // so a change in one shows in the other.
    value(second, "Frequency").setValue(1000);
    EXPECT_EQ(value(first, "Frequency").value(), 1000);

    // Opens for the second window, the active one. Its Address is cut from the node, so the 6 set
    // below must not reach the first window.
    inDialog([](QDialog& dialog) {
        EXPECT_EQ(linesOf(modelList(dialog))[2], "Address <Word> Node (1)");
        select(modelList(dialog), "Address");
        press(dialog, "Disconnect");
    });
    value(second, "Address").setValue(6);
    EXPECT_EQ(value(first, "Address").value(), -5);
    inDialog(joinNode);
    value(second, "Address").setValue(7);
    EXPECT_EQ(value(first, "Address").value(), 7);

    first.close();
    settle();
    // The node has lost one of its two models, and a change from the remaining one must still go
    // through.
    value(second, "Address").setValue(8);
    second.close();
    settle();
    // Checked while the simulator is still running: closing the windows has to be enough, without
    // the quit in the destructor.
    EXPECT_TRUE(allReleased());
}

TEST_F(ProbeWindow, TheDialogOffersTheNodesOfTheSelectedKindAndCancelKeepsOnlyNewNodes) {
    openProbe();
    const auto edit = [](QDialog& dialog) {
        // Nothing has been selected yet, and the list already shows the nodes for the first model,
        // a bit.
        EXPECT_THAT(linesOf(nodeList(dialog)), Contains("Pin PA0/IC3"));
        // No node is selected, so the button must change nothing.
        press(dialog, "Connect");
        EXPECT_EQ(linesOf(modelList(dialog))[0], "Switch <Bit> (Not connected)");

        select(modelList(dialog), "Data");
        const std::vector<std::string> bytes = linesOf(nodeList(dialog));
        EXPECT_THAT(bytes, IsSupersetOf({uiModel(ModelIndex::A).name(), uiModel(ModelIndex::CC).name(),
                                         theUIModelManager->modelOfAddress(0x1004)->name()}));
        // X is a 16-bit register and does not fit a byte model.
        EXPECT_THAT(bytes, testing::Not(Contains("register X")));
        // Sorted without regard to case: the names are compared in capitals.
        EXPECT_TRUE(std::ranges::is_sorted(bytes, {}, [](const std::string& name) { return toUpper(name); }));

        select(modelList(dialog), "Voltage");
        press(dialog, "New node");
        press(dialog, "New node");
        wire(dialog, "Voltage", "Node (2)");
        EXPECT_EQ(linesOf(modelList(dialog))[3], "Voltage <32-bits> Node (2)");
    };
    inDialog(edit, "Cancel");
    inDialog([](QDialog& dialog) {
        // Cancel has undone the connection of Voltage. The two nodes made in that dialog remain,
        // and are listed once a model of their kind is selected.
        EXPECT_THAT(linesOf(modelList(dialog)), testing::Each(testing::EndsWith("(Not connected)")));
        select(modelList(dialog), "Voltage");
        EXPECT_THAT(linesOf(nodeList(dialog)), IsSupersetOf({"Node (1)", "Node (2)"}));
    });
}

class ComponentWindow : public AppFixture {
protected:
    // Stands for the component's own window and writes down the type of each custom event, which
    // is where forwarded command numbers arrive.
    struct Face : QWidget {
        using QWidget::QWidget;
        void customEvent(QEvent* event) override { commands.push_back(event->type()); }
        std::vector<int> commands;
    };

    ComponentWindow() {
        component->makeWindow = [this](QWidget* parent) {
            // The parent given by the simulator owns the widget, so the fixture must not delete
            // it.
            face = new Face(parent);
            face->resize(333, 111);
            return face;
        };
    }

    // The handle shares the component with the fixture, so the component outlives the closing of
    // its window.
    TMDICOMComponent& open() {
        auto& opened = app->open(std::make_unique<TMDICOMComponent>(app->comClient(), component->handle()));
        settle();
        return opened;
    }

    Ref<FakeComponent> component = makeObject<FakeComponent>();
    Face* face = nullptr;
};

TEST_F(ComponentWindow, FitsTheComponentsWindowAndThenMakesItFollow) {
    TMDICOMComponent& window = open();
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(face->size(), QSize(333, 111));
    window.resize(window.size() + QSize(40, 30));
    settle();
    // The outer window grew by 40 and 30, and the inner one follows: 333 + 40 = 373 and 111 + 30 =
    // 141.
    EXPECT_EQ(face->size(), QSize(373, 141));
}

TEST_F(ComponentWindow, OffersConnectInItsMenusUnlessIconized) {
    TMDICOMComponent& window = open();
    // Called anew before each attempt, since one script entry serves one menu or dialog.
    const auto expectConnect = [this] {
        script.expectMenuChoice("Connect...");
        script.expectDialog("Connect COM component: Fake");
    };
    expectConnect();
    key(Qt::Key_F10);
    expectConnect();
    // Sent to the component's widget itself, where a real click would land, and not to the
    // simulator's window around it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, face->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(face, &click);
    script.expectDialog("Connect COM component: Fake");
    // Triggered directly, so a dialog is expected here but no menu choice.
    window.systemMenu()->actions().last()->trigger();
    EXPECT_TRUE(script.done());

    // Nothing is scripted for this key press, so no menu may open while the window is an icon.
    window.showMinimized();
    QTest::keyClick(&window, Qt::Key_F10);
}

TEST_F(ComponentWindow, ShowsTheComponentInItsIconWhileIconized) {
    TMDICOMComponent& window = open();
    const auto icon = [&window] { return window.windowIcon().pixmap(16).toImage(); };
    const QImage usual = icon();
    // Qt does not paint a child widget's background from its palette unless this is on, and the
    // red would not show.
    face->setAutoFillBackground(true);
    face->setPalette(QColor(Qt::red));
    window.showMinimized();
    settle();
    ASSERT_FALSE(icon().isNull());
    EXPECT_EQ(icon().pixelColor(icon().rect().center()), QColor(Qt::red));
    window.showNormal();
    settle();
    // Restoring brings back the usual icon, and the time as an icon must not have changed the size
    // of the component's window.
    EXPECT_EQ(icon(), usual);
    EXPECT_EQ(face->size(), QSize(333, 111));
}

TEST_F(ComponentWindow, ForwardsTheComponentsOwnSystemCommands) {
    TMDICOMComponent& window = open();
    // The first two numbers reach the component and 24101 does not, so the forwarded range ends at
    // 24100.
    for (const int command : {24001, 24100, 24101}) {
        QAction* action = window.systemMenu()->addAction("Own");
        action->setData(command);
        action->trigger();
    }
    settle();
    EXPECT_THAT(face->commands, ElementsAre(24001, 24100));
}

TEST_F(ComponentWindow, LetsGoOfModelsThatNeverReportTheirEnd) {
    auto& clock = component->add<IFreqSyncModel>("Clock");
    auto& data = component->add<IByteModel>("Data");
    // Both models refuse Unadvise() and keep their sinks, so they can still call them after the
    // window is gone.
    clock.keepsSinks = data.keepsSinks = true;
    TMDICOMComponent& window = open();
    app->comClient().connect(1, data.valueInterface(), *findModelKind(IByteModel::iid), uiModel(ModelIndex::A));
    window.close();
    settle();

    theKern->regA.set(1);
    // Goes to the sink that the model kept. The connection is over, so register A must hold its 1.
    data.change(2);
    EXPECT_EQ(theKern->regA.get(), 1);
    eClock.tick(1);
    // The single value dates from the opening; the tick after closing must not add another.
    EXPECT_THAT(clock.takeReceived(), ElementsAre(2000000));
    // Drops the fixture's reference. `clock` and `data` refer to models that the component held,
    // so they must not be used from here on.
    component = {};
    EXPECT_EQ(serverLocks, 0);
}

TEST_F(ComponentWindow, BearsAComponentThatFailsEveryCall) {
    int noWidget = 0;
    // With no makeWindow, SetParentWindow() leaves the pointer below in place. It is not null but
    // leads to an int, so using it as a widget would be fatal.
    component->makeWindow = nullptr;
    component->window = reinterpret_cast<QWidget*>(&noWidget);
    // A null name must count as an empty one: the title is left with its number, and the dialog's
    // title ends after the colon.
    component->name = nullptr;
    component->enumerates = false;
    TMDICOMComponent& window = open();
    EXPECT_EQ(window.windowTitle(), "(1)");
    script.expectDialog("Connect COM component: ", [](QDialog& dialog) {
        // The buttons must bear having nothing selected. OK comes last, because it ends the
        // dialog.
        for (const char* button : {"Connect", "Disconnect", "New node", "OK"})
            press(dialog, button);
        EXPECT_EQ(nodeList(dialog).count() + modelList(dialog).count(), 0);
    });
    send(Cmd::Connect);
    // Iconizing and moving are further occasions to reach for the component's window, which does
    // not exist here.
    window.showMinimized();
    window.move(50, 50);
    settle();
}

} // namespace
} // namespace zelsim
