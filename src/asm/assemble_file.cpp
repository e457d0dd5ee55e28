/*
 * Assembles a file with the options from the settings. The answer is empty on success and holds
 * the error text otherwise. The simulator's labels are removed first, so those of the previous
 * program are gone even when the assembly fails.
 */
#include "asm/assemble_file.h"

#include "asm/file_assem.h"
#include "cpu/memory.h"
#include "debug/label_table.h"
#include "platform/profile.h"

namespace zelsim {

namespace {

// The evaluator stays hexadecimal afterwards, for the commands too.
std::uint16_t startAddress(const Profile& settings) {
    // The text is read as hexadecimal, so C000 needs no dollar sign. Text that does not evaluate
    // gives the first ROM address, and of a larger value only the low sixteen bits remain.
    const std::string text = settings.getString("AssBeginAdres", "");
    theExpr.radix = Radix::Hexadecimal;
    theExpr.evaluate(text);
    return theExpr.nextError() ? theMemory->firstROMAddress() : theExpr.value;
}

// The second argument counts when the settings have no such entry: by default a list file is
// written, but no S19 file.
AssemblerOptions readOptions() {
    const Profile settings("Assembler");
    return {
        .listFile = settings.getFlag("Listfile", true),
        .listIncludes = settings.getFlag("ExpandInclude", true),
        .symbolsInList = settings.getFlag("LabelTable", true),
        .s19File = settings.getFlag("S19file", false),
        .copyLabels = settings.getFlag("AutomaticLoad", true),
        .radix = settings.getFlag("AssGetalIsHex", false) ? Radix::Hexadecimal : Radix::Decimal,
        .startAddress = startAddress(settings),
    };
}

} // namespace

std::optional<std::string> assembleFile(const Assembler& source, ListingReceiver& listing) {
    theLabelTable->removeAll();
    if (FileAssem(source, readOptions()).assemble(listing))
        return std::nullopt;
    return loadString(Text::CanNotLoadSource);
}

std::optional<std::string> assembleFile(const Assembler& source) {
    ListingReceiver nobody;
    return assembleFile(source, nobody);
}

} // namespace zelsim
