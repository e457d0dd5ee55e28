// Assembles a source file into the simulator, with the options of the settings file.
#pragma once

#include "asm/listing.h"

#include <optional>
#include <string>

namespace zelsim {

/// What to assemble.
struct Assembler {
    /// The document in the editor of which the source file is a temporary copy.
    struct Document {
        std::string name;      // Its path, or the title of one that has none.
        bool untitled = false; // Then no list file and no S19 file are written.
    };

    std::string fileName;
    /// The document names the listing; include files are looked for, and output files written, beside it.
    std::optional<Document> document{};
};

/// Shows its own boxes for a fatal error and for the number of errors, and then answers "Can not load source file.".
/// An output file replaces the old one only when it is complete.
std::optional<std::string> assembleFile(const Assembler& source, ListingReceiver& listing);

/// The same, for a caller without a list window.
std::optional<std::string> assembleFile(const Assembler& source);

} // namespace zelsim
