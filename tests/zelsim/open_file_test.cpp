// File Open on machine code, label files and command files.
#include "cpu/clock.h"
#include "cpu/kern.h"
#include "gui/editor/edit_window.h"
#include "gui/program/listing_window.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/app_fixture.h"

namespace zelsim {
namespace {

using namespace std::string_literals;

// The checksum is the complement of the sum of the bytes before it: 04+D0+00+01 is D5, which gives
// 2A. Count and checksum must be recalculated when a record is changed.
const std::string nopAtD000 = "S104D000012A\n";
// Puts D000 at $FFFE, where the 68HC11 finds the address to start from after a reset.
const std::string vectorToD000 = "S105FFFED0002D\n";
const std::string endRecord = "S9030000FC\n";
const std::string listWithLabelL = " Symbol Table \n\nL D000\n";
// The `s` suffix keeps the zeros at the end; as a plain literal the last piece would stop at the
// first of them.
const std::string mapWithLabelM = "IASM debug file ..M" + std::string(14, '\0') + "\x10\0\0\0"s;

struct OpenFile : AppFixture {
    OpenFile() { writeFile("prog.s19", nopAtD000 + endRecord); }

    /// `next` says what is expected after the file dialog.
    void open(
        const std::string& name, const std::function<void()>& next = [] {}) {
        // Expectations are set in the order in which the dialogs come, and before the command that
        // opens them.
        script.expectFileDialog(name);
        next();
        send(Cmd::Open);
    }

    /// Which of the labels L, M and PORTA exist.
    static std::string labels() {
        // Gives the first letters in a fixed order, so "LMP" means that all three exist. The P of
        // PORTA tells whether the standard labels are there.
        std::string present;
        for (const char* name : {"L", "M", "PORTA"})
            if (theLabelTable->find(name))
                present += name[0];
        return present;
    }
};

TEST_F(OpenFile, MachineCodeReplacesTheListingAndSetsThePcAndTheTitle) {
    writeFile("old.asm", " NOP\n");
    open("old.asm");
    send(Cmd::Assemble);
    ASSERT_TRUE(app->findWindow<ListWindow>());

    // The extension is in capitals here, which must make no difference.
    writeFile("Vector.S19", nopAtD000 + vectorToD000 + endRecord);
    open("Vector.S19");
    EXPECT_FALSE(app->findWindow<ListWindow>());
    EXPECT_EQ(theMemory->cell(0xD000).get(), 0x01);
    EXPECT_EQ(theKern->regPC.get(), 0xD000);
    EXPECT_THAT(app->frame().windowTitle().toStdString(),
                testing::MatchesRegex("ZEL 68HC11 simulator - /.*/Vector.S19"));

    writeFile("bad.s19", "text");
    open("bad.s19", [&] { script.expectBox("File is not in S19 format."); });
    // A failed load takes the previous file's name out of the title and gives the arrow cursor
    // back.
    EXPECT_EQ(app->frame().windowTitle(), "ZEL 68HC11 simulator");
    EXPECT_EQ(app->frame().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OpenFile, TheTitleOutlastsAMaximizedWindow) {
    // Qt puts the title of a maximized MDI window into that of the frame and restores the old one
    // afterwards. The name of a file opened in between must survive that.
    app->activeWindow()->showMaximized();
    open("prog.s19");
    app->activeWindow()->showNormal();
    EXPECT_TRUE(app->frame().windowTitle().endsWith("/prog.s19"));
}

TEST_F(OpenFile, WithoutAResetVectorThePcIsC000AlsoAfterAReset) {
    for (const bool reset : {false, true}) {
        if (reset)
            Profile("Simulator").writeFlag("ResetOnLoad", true);
        // Values that no load would produce, so that $C000 and 0 can't be left over from before.
        theKern->regPC.set(0x1234);
        eClock.cycles.set(7);
        open("prog.s19");
        EXPECT_EQ(theKern->regPC.get(), 0xC000);
        EXPECT_EQ(eClock.cycles.get(), reset ? 0 : 7);
    }
}

TEST_F(OpenFile, LabelsComeFromTheMapFileElseTheListFile) {
    writeFile("prog.lst", listWithLabelL);
    theLabelTable->removeAll();
    open("prog.s19");
    EXPECT_EQ(labels(), "LP");

    writeFile("prog.map", mapWithLabelM);
    open("prog.s19");
    EXPECT_EQ(labels(), "LMP");
    // Whatever the key's name suggests, it belongs to the box "Remove currently set labels before
    // loading". L and PORTA disappear, and L doesn't return although prog.lst still exists: the
    // map file alone is read.
    Profile("Simulator").writeFlag("LoadStandardLabels", true);
    open("prog.s19");
    EXPECT_EQ(labels(), "M");

    writeFile("prog.map", "text");
    open("prog.s19", [&] { script.expectBox("File is not an IASM MAP file."); });
    EXPECT_EQ(labels(), "P");
}

TEST_F(OpenFile, LabelsAreOfferedWhenTheyAreNotAutomatic) {
    Profile("Simulator").writeFlag("AutomaticLoadLabels", false);
    // There is no label file yet, so no question is expected.
    open("prog.s19");
    writeFile("prog.LST", listWithLabelL);
    open("prog.s19", [&] { script.expectBox("load LST file: Do you want to load the included labels?", "No"); });
    EXPECT_EQ(labels(), "P");
    writeFile("prog.MAP", mapWithLabelM);
    // Both label files exist now, but only the map file is offered.
    open("prog.s19", [&] { script.expectBox("load MAP file: Do you want to load the included labels?", "Yes"); });
    EXPECT_EQ(labels(), "MP");
}

TEST_F(OpenFile, ListAndCommandFilesAreUsedOrEdited) {
    writeFile("a.lst", listWithLabelL);
    writeFile("a.map", mapWithLabelM);
    writeFile("a.cmd", "A $42\n");
    const auto openAndPress = [&](const char* name, const char* title, const char* button) {
        open(name, [&] { script.expectDialog(title, [=](QDialog& dialog) { press(dialog, button); }); });
    };
    openAndPress("a.lst", "Open a list file", "Cancel");
    EXPECT_EQ(labels(), "P");
    openAndPress("a.lst", "Open a list file", "Load labels");
    // A map file loads its labels without asking what to do with it.
    open("a.map");
    EXPECT_EQ(labels(), "LMP");
    openAndPress("a.cmd", "Open a command file", "Execute");
    EXPECT_EQ(theKern->regA.get(), 0x42);
    // Executing the file must not open it in an editor as well; only the "Edit" button below does
    // that.
    EXPECT_FALSE(app->findWindow<EditWindow>());
    openAndPress("a.cmd", "Open a command file", "Edit");
    EXPECT_TRUE(app->findWindow<EditWindow>());
}

} // namespace
} // namespace zelsim
