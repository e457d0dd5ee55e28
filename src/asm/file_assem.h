// One assembly of a source file, into memory, the list window and the files that the options ask for. The files are
// composed in memory and written at the end, also when lines had errors; after a fatal error the old ones stay.
#pragma once

#include "asm/assem.h"
#include "asm/assemble_file.h"
#include "asm/media/store_in_memory.h"

namespace zelsim {

struct AssemblerOptions {
    bool listFile;
    bool listIncludes;
    bool symbolsInList;
    bool s19File;
    bool copyLabels; // Into the simulator's table.
    Radix radix;
    std::uint16_t startAddress;
};

struct OutputKind {
    const char* extension;
    Text canNotCreate;
    Text canNotWrite;
};

class FileAssem {
public:
    FileAssem(const Assembler& source, const AssemblerOptions& wanted);

    /// Answers false after showing the fatal error or the number of errors.
    bool assemble(ListingReceiver& listing);

private:
    void runPasses(ListingReceiver& listing);
    [[nodiscard]] bool hasFailed() { return hasFatal() || !assem.errors().all().empty(); }
    [[nodiscard]] bool hasFatal() { return assem.errors().fatalText().has_value(); }
    [[nodiscard]] std::filesystem::path outputPath(const OutputKind& kind) const;
    void checkOutput(const OutputKind& kind);
    void writeOutput(const OutputKind& kind, const std::string& bytes);
    void reportErrors();

    AssemblerOptions options;
    std::filesystem::path file;     // What is read.
    std::filesystem::path document; // Where the source belongs: `file`, unless that is a temporary copy.
    std::string shownName;
    AssLabelTable labels;
    Assem assem;
    StoreInMemory memory;
};

} // namespace zelsim
