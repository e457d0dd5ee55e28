// Composes the list file: pages of 79 columns that show every source line with its bytes and errors, and at the end the
// symbol table, which LabelTable::loadList reads back.
//
//   ADDR B1 B2 B3 B4 PROG.ASM                                        PAGE       1
//
//   C000 01 02 03 04 TABLE FCB 1,2,3,4,5
// . C004 05
//                          LDAA #256
// E                              ^ The value of this expression must fit in 8
// .                                bits.
#pragma once

#include "asm/dest_prog.h"
#include "asm/labels.h"

namespace zelsim {

class StoreAsList final : public StoreMedium {
public:
    StoreAsList(std::string_view sourceName, bool listIncludes);

    void store(const AssembledLine& line) override;
    /// The whole file; it has a symbol table unless there are no symbols.
    std::string finish(std::span<const Symbol> symbols);

private:
    void listError(std::string_view message, std::size_t markerColumn);
    void writeRow(std::string_view row);
    void writeLine(std::string_view text);
    void beginPage();

    std::string header;
    bool listIncludes;
    std::string file;
    std::size_t linesWritten = 0;
};

} // namespace zelsim
