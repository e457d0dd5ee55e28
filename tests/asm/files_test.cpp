// Where sources are found and outputs go, and what happens when a file lets the assembler down.
#include "asm_fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace zelsim {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Files : public AsmTest {
protected:
    Files() { option("S19file", "1"); }
};

/// A disk on which no file grows beyond `size` bytes.
class FullDisk {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the destructor
    // raise the soft one again without privileges.
    explicit FullDisk(rlim_t size) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{size, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns; the other way round, a write in between
    // could still raise the signal.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Member initializers run before the constructor's body, so the signal is ignored before the
    // limit applies. With its default action SIGXFSZ ends the process; ignored, the write fails
    // with an error that the assembler can report.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Files, IncludedLinesFollowTheirIncludeLine) {
    write("one.inc", "#INCLUDE 'TWO.INC'\n INX");
    write("two.inc", "\n FOO\n DEX");
    const std::string source = "#INCLUDE 'ONE.INC'\n NOP";
    assemble(source);
    const Lines rows = {"|#INCLUDE 'ONE.INC'",
                        "|#INCLUDE 'TWO.INC'",
                        "|",
                        "| FOO",
                        "1^Unknown instruction or directive.",
                        "$c000 09| DEX",
                        "$c001 08| INX",
                        "$c002 01| NOP"};
    EXPECT_EQ(listing.rows, rows);
    // Lines count from 0 within their own file: FOO is the second line of two.inc, hence 1. The
    // name is the one found on disk, not the 'TWO.INC' that the source wrote.
    EXPECT_THAT(listing.errors, ElementsAre(testing::FieldsAre(1, 1, "two.inc", testing::_)));
    EXPECT_THAT(read("prog.LST"), HasSubstr("DEX"));

    // Without expansion the list file drops the included lines, but their code still counts: NOP
    // stays at $C002 and the S19 file holds all three bytes. The recorded listing does not depend
    // on this option.
    option("ExpandInclude", "0");
    assemble(source);
    EXPECT_EQ(listing.rows, rows);
    EXPECT_THAT(read("prog.LST"),
                testing::EndsWith("1\r\n\r\n                   #INCLUDE 'ONE.INC'\r\n  C002 01           NOP\r\n\f"));
    EXPECT_THAT(read("prog.S19"), HasSubstr("C000090801"));
}

// Neither the INX behind END nor the NOP of the including file gets a row.
TEST_F(Files, EndInAnIncludeFileEndsEverything) {
    write("end.inc", " END\n INX");
    EXPECT_TRUE(assemble("#INCLUDE 'END.INC'\n NOP"));
    EXPECT_EQ(listing.rows, (Lines{"|#INCLUDE 'END.INC'", "| END"}));
}

TEST_F(Files, AnIncludeIsLookedForBesideItsIncluderAndThenInTheWorkingDirectory) {
    write("src/lib/a.inc", "#INCLUDE 'B.INC'\n#INCLUDE 'C.INC'");
    write("src/lib/b.inc", " FCB 1");
    write("src/b.inc", " FCB 2");
    write("b.inc", " FCB 3");
    write("c.inc", " FCB 4");
    // A.INC finds B.INC beside itself (1) and C.INC only in the working directory (4). The main
    // source then finds the B.INC beside itself (2), so the one with 3 is not used. Names match
    // regardless of case, and a backslash separates directories.
    EXPECT_TRUE(assemble("#INCLUDE 'LIB\\A.INC'\n#INCLUDE 'B.INC'", "src/prog.asm"));
    EXPECT_EQ(memoryAt(0xC000, 3), "01 04 02");
}

TEST_F(Files, ASourceThatCanNotBeReadIsFatal) {
    expectFatal(assemble(Assembler{"none.asm"}), "The file \"none.asm\" can not be opened.");
    expectFatal(assemble(Assembler{"/dev/zero"}), "The file \"/dev/zero\" can not be opened.");
    // This file opens, but a read at its start fails, so the assembly gets as far as the second
    // message.
    fs::create_symlink("/proc/self/mem", "unreadable.asm");
    expectFatal(assemble(Assembler{"unreadable.asm"}), "Can not read from source file.");

    EXPECT_TRUE(assemble(" NOP"));
    const std::string list = read("prog.LST");
    // The first missing include ends the assembly before anything is loaded: $C000 keeps the 01 of
    // the earlier NOP instead of the 08 of INX, and the old list file survives.
    expectFatal(assemble(" INX\n#INCLUDE 'NONE.INC'\n#INCLUDE 'OTHER.INC'"),
                "The file \"NONE.INC\" can not be opened.");
    EXPECT_EQ(memoryAt(0xC000, 1), "01");
    EXPECT_EQ(read("prog.LST"), list);
}

TEST_F(Files, IncludesWithoutEndAreFatal) {
    expectFatal(assemble(repeated("#INCLUDE 'PROG.ASM'\n", 2)), "The file \"PROG.ASM\" can not be opened.");

    // Each file includes the next one twice, so without a limit on the depth F40 would be read
    // 2^40 times. The single message shows that the first refusal ends everything, rather than
    // each level going on with its second line.
    for (int i = 0; i < 40; ++i)
        write('F' + std::to_string(i), repeated("#INCLUDE 'F" + std::to_string(i + 1) + "'\n", 2));
    write("F40", "");
    EXPECT_FALSE(assemble(Assembler{"F0"}));
    EXPECT_THAT(user.takeLines(), ElementsAre(testing::EndsWith("can not be opened.")));
}

TEST_F(Files, OutputsLieBesideTheSource) {
    // The dot in the directory name must not be taken for the start of an extension, which would
    // give a.S19.
    EXPECT_TRUE(assemble(" NOP", "a.b/prog"));
    EXPECT_TRUE(fs::exists("a.b/prog.S19") && fs::exists("a.b/prog.LST"));
    EXPECT_FALSE(fs::exists("a.S19") || fs::exists("a.LST"));

    write("Mixed.asm", " NOP");
    write("Mixed.lst", "old");
    // The outputs take their name from the file as found on disk, not as asked for. An existing
    // list file that differs only in the case of its extension is rewritten instead of getting a
    // twin.
    EXPECT_TRUE(assemble(Assembler{"MIXED.ASM"}));
    EXPECT_TRUE(fs::exists("Mixed.S19"));
    EXPECT_FALSE(fs::exists("Mixed.LST"));
    EXPECT_THAT(read("Mixed.lst"), HasSubstr("NOP"));
}

TEST_F(Files, AnOutputNeverReplacesASource) {
    expectFatal(assemble(" NOP", "x.LST"), "Can not create LST file");
    expectFatal(assemble(" NOP", "y.s19"), "Can not create S19 file");
    // Here the list file would overwrite an included file, not the main source.
    write("prog.lst", " NOP");
    expectFatal(assemble("#INCLUDE 'PROG.LST'"), "Can not create LST file");
    // The names differ, but the link makes the S19 file the source itself, so comparing names
    // would not be enough.
    fs::create_symlink("link.asm", "link.S19");
    expectFatal(assemble(" NOP", "link.asm"), "Can not create S19 file");
    for (const char* source : {"x.LST", "y.s19", "prog.lst", "link.asm"})
        EXPECT_EQ(read(source), " NOP");
}

TEST_F(Files, AnOutputThatCanNotBeCreatedStopsTheAssemblyBeforeItLoads) {
    fs::create_directory("prog.LST");
    expectFatal(assemble(" NOP"), "Can not create LST file");
    // $FF is what the byte held before the assembly, so the NOP was not loaded.
    EXPECT_EQ(memoryAt(0xC000, 1), "FF");
    EXPECT_EQ(read("prog.S19"), "(no file)");
}

TEST_F(Files, AFullDiskIsFatalAndLeavesTheOldFiles) {
    ASSERT_TRUE(assemble("L NOP"));
    const std::string s19 = read("prog.S19");
    const std::string list = read("prog.LST");
    // The new source is as long as the old one and so are its outputs; a limit one byte below an
    // old size is therefore just too small for the new file.
    write("prog.asm", "M INX");
    const auto assembleWithRoomFor = [this](std::size_t size) {
        // The limit ends with this function, before expectFatal and the reads that follow.
        const FullDisk disk(size);
        return assemble(Assembler{"prog.asm"});
    };

    expectFatal(assembleWithRoomFor(s19.size() - 1), "Can not write to S19 file (disk is full or file is read only)");
    EXPECT_EQ(read("prog.S19"), s19);
    // The S19 file is far shorter than the list file and fits, so this time the list file is the
    // one that fails.
    expectFatal(assembleWithRoomFor(list.size() - 1), "Can not write to LST file (disk is full or file is read only)");
    EXPECT_EQ(read("prog.LST"), list);
    EXPECT_EQ(label("M"), -1);
}

TEST_F(Files, ATemporaryCopyStandsInForItsDocument) {
    write("work/prog.asm", " NOP");
    write("work/defs.inc", " INX");
    write("private/defs.inc", " DEX");
    write("private/copy.tmp", "#INCLUDE 'DEFS.INC'\n FOO");
    // The text comes from the copy, but includes are looked for beside the document: 08 is the INX
    // from work, not the DEX from private. Outputs and their header also go by the document, while
    // errors name the copy that was read.
    assemble({"private/copy.tmp", {{"work/prog.asm"}}});
    EXPECT_EQ(memoryAt(0xC000, 1), "08");
    EXPECT_EQ(listing.title, "work/prog.LST");
    EXPECT_EQ(listing.errors.at(0).fileName, "private/copy.tmp");
    EXPECT_THAT(read("work/prog.LST"), HasSubstr("B4 work/prog.asm "));
    EXPECT_THAT(read("work/prog.S19"), HasSubstr("C00008"));

    write("defs.inc", " ABA");
    // With the flag set the document has no place on disk: includes come from the working
    // directory (1B is ABA), and the listing has a title but no output file is written.
    assemble({"private/copy.tmp", {{"Untitled1", true}}});
    EXPECT_EQ(memoryAt(0xC000, 1), "1B");
    EXPECT_EQ(listing.title, "Untitled1.LST");
    for (const char* stray : {"Untitled1.LST", "Untitled1.S19", ".LST", "private/copy.LST", "private/copy.S19"})
        EXPECT_FALSE(fs::exists(stray)) << stray;
}

} // namespace
} // namespace zelsim
