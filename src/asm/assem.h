// The two passes over a source, with its include files. Pass one sizes the lines and defines the labels; pass two reads
// the same lines again and hands their bytes and errors to the media. Only the errors of pass two are kept.
#pragma once

#include "asm/context.h"
#include "asm/source_reader.h"

#include <filesystem>
#include <map>

namespace zelsim {

class Assem {
public:
    Assem(AssLabel& labels, std::uint16_t startAddress, Radix radix);

    void beginPassTwo(std::vector<StoreMedium*> media);

    /// Its include files are looked for in `folder`, and then in the working directory.
    void assembleSource(const std::filesystem::path& file, const std::filesystem::path& folder);
    void assembleLine(std::string_view text);

    [[nodiscard]] std::uint16_t locationCounter() const { return context.destination.locationCounter; }
    [[nodiscard]] AssError& errors() { return context.errors; }
    /// Whether this is one of the files that were assembled, under whatever name.
    [[nodiscard]] bool hasRead(const std::filesystem::path& file) const;

private:
    void assemble(SourceLine& line, std::string_view fileName, const std::filesystem::path& folder);
    void include(const std::string& name, const std::filesystem::path& folder);
    const std::string* load(const std::filesystem::path& file, const std::string& name);
    void assembleText(const std::string& bytes, const std::filesystem::path& file, const std::filesystem::path& folder);
    void failToOpen(const std::string& name);

    AssContext context;
    std::uint16_t startAddress;
    std::map<std::filesystem::path, std::string> files; // Read once, so that both passes see the same text.
    int includeDepth = 0;
    int includeCount = 0;
    bool stopped = false;
};

} // namespace zelsim
