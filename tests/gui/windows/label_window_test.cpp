/*
 * Checks the label window against the label table in both directions: commands change the table
 * and the list follows, edits in the list change the table. The window lives only as long as there
 * are labels, so the fixture fills the table before it opens the window. The menu command is
 * disabled both for an empty table and while the window is open.
 */
#include "gui/windows/label_window.h"

#include "cpu/memory.h"
#include "debug/label_table.h"
#include "support/list_fixture.h"

namespace zelsim {
namespace {

using testing::ElementsAre;

class LabelWindowTest : public ListFixture {
protected:
    LabelWindowTest() {
        command("dal");
        EXPECT_FALSE(app->isEnabled(Cmd::LabelList));
        for (const char* line : {"label start c000", "label loop c004", "label count 10"})
            command(line);
        send(Cmd::LabelList);
    }
};

TEST_F(LabelWindowTest, FollowsTheTableAndEditsIt) {
    EXPECT_FALSE(app->isEnabled(Cmd::LabelList));
    command("label done c010");
    EXPECT_THAT(linesOf(activeList()), ElementsAre("COUNT|$0010", "DONE|$c010", "LOOP|$c004", "START|$c000"));

    click(2);
    // Row 2 is LOOP, as the list is sorted by name; $c000 + 2 gives $c002.
    type("start+2\n");
    EXPECT_EQ(*theLabelTable->find("LOOP"), 0xC002);
    script.expectSystemBox("does not fit in 16 bits");
    script.expectDialog("Expression input");
    // Read as hexadecimal, this needs 17 bits. It is refused, the input dialog gets no new value,
    // and $c002 stays.
    type("12345\n");
    EXPECT_EQ(activeList().current()->valueText(), "$c002");

    script.expectInput("Set label", "again");
    key(Qt::Key_Insert);
    EXPECT_EQ(linesOf(activeList()).front(), "AGAIN|$c002");
    EXPECT_THAT(menuItems(), ElementsAre("Add &label..."));
}

TEST_F(LabelWindowTest, RemovalSignalsOnceAlsoWhenItClosesTheWindow) {
    int signals = 0;
    const Watcher<Bit> counter(&theLabelTable->labelsChanged, [&] { ++signals; });
    click(0);
    // Selects COUNT and START together; removing both must still give a single signal.
    click(2, Qt::ControlModifier);
    EXPECT_THAT(menuItems(), ElementsAre("Add &label...", "&Remove labels"));
    key(Qt::Key_Delete);
    EXPECT_THAT(namesOf(activeList()), ElementsAre("LOOP"));
    EXPECT_EQ(signals, 1);

    click(0);
    key(Qt::Key_Delete);
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(theLabelTable->first(), nullptr);
    EXPECT_EQ(app->findWindow<LabelWindow>(), nullptr);
}

TEST_F(LabelWindowTest, AnEmptiedTableClosesTheWindowAndStopsTheRun) {
    theMemory->setWord(0xC000, 0x20FE); // BRA *
    duringNextRun([&] {
        // The program branches to itself, so the run has no end of its own; emptying the table has
        // to stop it.
        command("dal");
        EXPECT_FALSE(runningFlag.get());
        EXPECT_EQ(app->findWindow<LabelWindow>(), nullptr);
    });
    command("run c000");
}

} // namespace
} // namespace zelsim
