/*
 * Assembles one source in two passes: the first defines the labels, the second hands its lines to
 * the media, which put bytes in memory, feed the list window and compose the optional S19 and list
 * files. Problems gather in the assembler's errors, and the later stages ask there for a fatal one
 * before they go on. Ordinary errors let the work continue, so files are still written and symbols
 * still copied.
 */
#include "asm/file_assem.h"

#include "asm/media/store_as_list.h"
#include "asm/media/store_as_s19.h"
#include "asm/media/store_in_list_lijst.h"
#include "core/frontend.h"
#include "debug/label_table.h"
#include "platform/files.h"

namespace zelsim {

namespace fs = std::filesystem;

namespace {

constexpr OutputKind s19Output{".S19", Text::CanNotCreateS19, Text::CanNotWriteS19};
constexpr OutputKind listOutput{".LST", Text::CanNotCreateList, Text::CanNotWriteList};

void copyToSimulator(std::span<const Symbol> symbols) {
    for (const auto& [name, value] : symbols)
        theLabelTable->insertLabel(name, value);
    if (!symbols.empty())
        theLabelTable->labelsChanged.set(true);
}

} // namespace

FileAssem::FileAssem(const Assembler& source, const AssemblerOptions& wanted)
    : options(wanted), file(findFile(source.fileName)), document(file), shownName(source.fileName),
      assem(labels, options.startAddress, options.radix) {
    if (!source.document)
        return;
    shownName = source.document->name;
    // An untitled document has no path of its own, so no output name can be derived from it; hence
    // both files are switched off below.
    document = source.document->untitled ? "" : shownName;
    if (source.document->untitled)
        options.listFile = options.s19File = false;
}

bool FileAssem::assemble(ListingReceiver& listing) {
    runPasses(listing);
    // Set here too, because runPasses returns early after a fatal error.
    lastAssemblyFailed = hasFailed();
    reportErrors();
    memory.reportRefusal();
    return !hasFailed();
}

void FileAssem::runPasses(ListingReceiver& listing) {
    const BusyCursor busy;
    assem.assembleSource(file, document.parent_path());

    StoreInListLijst window(listing);
    StoreAsS19 s19;
    StoreAsList list(shownName, options.listIncludes);
    std::vector<StoreMedium*> media{&memory, &window};
    if (options.s19File) {
        checkOutput(s19Output);
        media.push_back(&s19);
    }
    if (options.listFile) {
        checkOutput(listOutput);
        media.push_back(&list);
    }
    // A fatal error of pass one or of the checks ends the run here, before the previous listing
    // and memory are touched.
    if (hasFatal())
        return;

    listing.begin(fs::path(shownName).replace_extension(listOutput.extension));
    assem.beginPassTwo(media);
    assem.assembleSource(file, document.parent_path());

    const std::vector<Symbol> symbols = labels.symbols();
    if (options.s19File)
        writeOutput(s19Output, s19.finish());
    if (options.listFile)
        writeOutput(listOutput, list.finish(options.symbolsInList ? symbols : std::span<const Symbol>()));
    if (hasFatal())
        return;
    if (options.copyLabels)
        copyToSimulator(symbols);
    // Must precede finish, whose receiver may read the flag.
    lastAssemblyFailed = hasFailed();
    window.finish();
}

// An existing prog.lst is replaced, rather than left to go stale beside a new prog.LST.
fs::path FileAssem::outputPath(const OutputKind& kind) const {
    const fs::path path = fs::path(document).replace_extension(kind.extension);
    // Only the extension may be spelled differently: for Prog.LST, an existing Prog.lst is taken
    // but PROG.lst is not.
    const fs::path existing = findFile(path);
    return existing.stem() == path.stem() ? existing : path;
}

// Before pass two, so that memory stays as it is.
void FileAssem::checkOutput(const OutputKind& kind) {
    const fs::path path = outputPath(kind);
    // Refuses an output that would overwrite the source itself or a file that pass one has read,
    // such as an include.
    if (hasExtension(document, kind.extension) || assem.hasRead(path) || !canCreateFile(path))
        assem.errors().setFatal(loadString(kind.canNotCreate));
}

void FileAssem::writeOutput(const OutputKind& kind, const std::string& bytes) {
    if (hasFatal())
        return;
    const WriteResult result = writeFile(outputPath(kind), bytes);
    if (result != WriteResult::Written)
        assem.errors().setFatal(loadString(result == WriteResult::CanNotCreate ? kind.canNotCreate : kind.canNotWrite));
}

void FileAssem::reportErrors() {
    const AssError& errors = assem.errors();
    if (const auto& fatal = errors.fatalText())
        showWarning(loadString(Text::AssemblerFatalError), *fatal);
    else if (!errors.all().empty())
        showWarning(loadString(Text::AssemblerError),
                    loadString(Text::NumberOfErrors) + std::to_string(errors.all().size()));
}

} // namespace zelsim
