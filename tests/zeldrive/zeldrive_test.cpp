/*
 * Runs the zeldrive program as a separate process on a script of commands and compares everything
 * it prints.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zelsim {
namespace {

// Both output streams go to one file, so error text would show up in the comparison. A missing
// output file reads as an empty string.
std::string drive(std::string_view input) {
    writeFile("input", input);
    EXPECT_EQ(std::system("'" ZELDRIVE "' <input >output 2>&1"), 0);
    return readFile("output").value_or("");
}

TEST(Zeldrive, PrintsLinesBoxesAndHelpAndStopsAtALeaveKeyword) {
    // Mixes both kinds of line end. The "A" after "quit" must print nothing, which proves that
    // execution stopped there.
    EXPECT_EQ(drive("A 100\r\nDL\nMEM ?\nMEM\nBR\nLFILE\nV B\r\nquit\nA\n"),
              "[ZEL simulator message] $00000100 does not fit in 8 bits (register A).\n"
              "[ZEL simulator question] Do you want to remove all labels\n"
              "[help] 0x421C\n"
              "View on register B is now set.\n"
              "register B = $98.\n");
}

TEST(Zeldrive, AssemblesAndRunsAProgramAndLoadsItsListFileBack) {
    writeFile("sum.asm", "        CLRA\n"
                         "        LDAB #10\n"
                         "again   ABA\n"
                         "        DECB\n"
                         "        BNE  again\n"
                         "done    BRA  done\n");
    // The loop adds 10 + 9 + ... + 1 = 55. CLRA takes one byte at $C000 and LDAB two, which puts
    // "again" at $C003.
    EXPECT_EQ(drive("LSRC sum\nGT DONE\nDEC A\nA\nDLA\nLLST sum\nPL again"), "Sourcefile sum.asm is loaded.\n"
                                                                             "register A = 55.\n"
                                                                             "Listfile sum.LST is loaded.\n"
                                                                             "AGAIN = $c003\n");
}

} // namespace
} // namespace zelsim
