/*
 * Checks the label table as commands and label files change it. Labels give names to addresses,
 * and a label also keeps the model of its byte alive, so adding, moving or removing one decides
 * which models exist. The file tests run list and map files through one shared check, which
 * compares the labels left, the error returned and the number of change signals.
 */
#include "core/watcher.h"
#include "debug/debug_test.h"
#include "platform/files.h"

namespace zelsim {
namespace {

using LabelTest = DebugTest;
using namespace std::string_literals;

TEST_F(LabelTest, Commands) {
    // One answer for two questions: ASKED gets $0020 and CANCELLED is never made. The dialog
    // offers the last address entered, first $1000 and then $0020.
    user.values = {0x20};
    // DL alone asks and is refused here, while DL * removes everything without a question. DSL
    // takes away the standard labels but leaves ASKED.
    expectTranscript(R"(
> SL loop $1000
> SL Loop
LOOP = $1000.
> PL loop
LOOP = $1000
> SL asked
[Expression input] &Value for address (hexadecimal): $1000
> SL cancelled
[Expression input] &Value for address (hexadecimal): $0020
> PL cancelled
Error: unknown label "CANCELLED".
> SL 5 6
Error: Identifier expected.
> DL loop asked
> DL loop
Error: unknown label "LOOP".
> DL
[ZEL simulator question] Do you want to remove all labels
> DSL
> PL
ASKED = $0020
> SSL
> PL CONFIG
CONFIG = $103f
> PL ADR4
ADR4 = $1034
> DL *
> PLA
)");
    EXPECT_EQ(execute("SSL"), Lines{});
    EXPECT_EQ(execute("PL *").size(), 64);
    user.saysYes = true;
    execute("DL");
    EXPECT_EQ(theLabelTable->first(), nullptr);
}

TEST_F(LabelTest, LabelsNameTheirByteAndKeepItsModel) {
    // Names of one byte are listed with the newest first. Setting LOOP again moves it to $0021, so
    // deleting ST and STORE leaves $0020 without a label, and its model goes.
    expectTranscript(R"(
> SL STORE 20
> SL LOOP 20
> SL ST 20
> store
ST, LOOP, STORE, M $0020 = $ff.
> SL LOOP 21
> DL ST
> M 20
STORE, M $0020 = $ff.
> loop
LOOP, M $0021 = $ff.
> DL STORE
)");
    EXPECT_FALSE(hasModelOf(0x20));
    EXPECT_TRUE(hasModelOf(0x21));
}

// The labels are written as PL prints them, in no particular order; an empty error means that the
// file loads.
struct FileCase {
    std::string contents;
    Lines labels;
    std::string error{};
};

class LabelFileTest : public DebugTest {
protected:
    // The pointer type is taken from loadMap but also fits loadList, so both loaders share this
    // check.
    void check(decltype(&LabelTable::loadMap) load, std::initializer_list<FileCase> cases) {
        EXPECT_EQ((theLabelTable->*load)("absent"), "File can not be opened.");
        for (const FileCase& each : cases) {
            SCOPED_TRACE(testing::PrintToString(each.contents));
            // Must come before the watcher is made, or clearing the table could count as a signal
            // of the load.
            theLabelTable->removeAll();
            int signals = 0;
            const Watcher<Bit> watcher(&theLabelTable->labelsChanged, [&] { ++signals; });
            writeFile("labels", each.contents);
            EXPECT_EQ((theLabelTable->*load)("labels").value_or(""), each.error);
            EXPECT_THAT(execute("PL"), testing::UnorderedElementsAreArray(each.labels));
            // A load signals once however many labels it adds, even if it fails halfway. Only a
            // file refused by its header leaves the table untouched and sends nothing.
            EXPECT_EQ(signals, each.error == "File is not an IASM MAP file." ? 0 : 1);
        }
    }
};

TEST_F(LabelFileTest, ListFile) {
    const std::string table = "  C000 01  NOP\r\n Symbol Table \r\n\r\n";
    const std::string illegalValue = "List file does contain a label with an illegal value.";
    // The heading counts only with its blanks around it. A form feed starts a page whose two
    // heading lines are skipped, or ends the table. Values run from -8000 to FFFF; one step lower,
    // -8001, is refused. Labels read before an error stay, as ONE does.
    check(&LabelTable::loadList,
          {{table + "start   C000\r\n\f ADDR B1 PAGE 2\r\nPROG.ASM\r\nTOP FFFF\r\nLOW -8000\r\n\f",
            {"START = $c000", "TOP = $ffff", "LOW = $8000"}},
           {"Symbol Table\nSTART C000\n", {}, "List file does not contain a symbol table."},
           {table + "\f", {}, "List file does contain an empty symbol table."},
           {table + "ONE 1\nT-WO 2\n", {"ONE = $0001"}, "List file does contain a label with an illegal character."},
           {table + "WIDE 12345\n", {}, illegalValue},
           {table + "LOW -8001\n", {}, illegalValue},
           {table + "ALONE\n", {}, illegalValue}});
}

TEST_F(LabelFileTest, MapFile) {
    const auto record = [](std::string name, const std::string& value) {
        // Pads the name with zero bytes to its fixed 15, so a record is 19 bytes with its four of
        // value.
        name.resize(15);
        return name + value;
    };
    const std::string header = "IASM debug file ??";
    // The s suffix keeps the zero bytes inside these literals; a plain literal would end at the
    // first one.
    const std::string loop1 = record("\x03\x00\x1F\x61\x11"s, "\x63\x73\x01\x77"); // LOOP1 at C01F
    const std::string underscore = record("\x38\x22\x7F", "\x10\x00\x00\x09"s);    // g and two codes above z, at 0009
    const std::string illegalName = "List file does contain a label with an illegal character.";
    const std::string cutShort = "File is not in IASM MAP format.";
    // One byte separates records and promises another, so a file that ends behind it is cut short,
    // though LOOP1 stays loaded. The header needs all its 18 characters: with 17 the file is not
    // recognised.
    check(&LabelTable::loadMap, {{header + loop1 + '?' + underscore, {"LOOP1 = $c01f", "G__ = $0009"}},
                                 {header + loop1 + '?', {"LOOP1 = $c01f"}, cutShort},
                                 {header + loop1.substr(1), {}, cutShort},
                                 {header + record("\x6C\x61\x41", "abcd"), {}, illegalName},
                                 {header + record("", "abcd"), {}, illegalName},
                                 {header.substr(0, 17), {}, "File is not an IASM MAP file."},
                                 {"Some other file, long enough", {}, "File is not an IASM MAP file."}});
}

} // namespace
} // namespace zelsim
