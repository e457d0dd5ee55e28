/*
 * Takes a source through the parser line by line and passes each result to the destination.
 * assembleSource loads a file and assembleText walks its lines; assemble handles one line and, for
 * an include, leads back to assembleText one level deeper. The owner assembles the source once,
 * calls beginPassTwo and assembles it again. The file texts, the labels and the notes of pass one
 * stay, while the errors and counters start afresh. END or a fatal error ends the loops at every
 * level.
 */
#include "asm/assem.h"

#include "asm/include_parser.h"
#include "asm/parser.h"
#include "platform/ascii.h"
#include "platform/files.h"

#include <algorithm>

namespace zelsim {

namespace fs = std::filesystem;

namespace {

// The depth stops a file that includes itself; the count stops a chain of files that each include the next one twice.
constexpr int deepestInclude = 100;
constexpr int mostIncludes = 10000;

// Looks beside the including file first and then in the working directory. An absolute name
// replaces the folder. With the error argument, a missing file answers false instead of throwing.
fs::path findInclude(std::string_view name, const fs::path& folder) {
    std::string path(trim(name));
    std::ranges::replace(path, '\\', '/');
    std::error_code error;
    const fs::path beside = findFile(folder / path);
    return fs::is_regular_file(beside, error) ? beside : findFile(path);
}

} // namespace

Assem::Assem(AssLabel& labels, std::uint16_t startAddress, Radix radix) : context(labels), startAddress(startAddress) {
    context.destination.locationCounter = startAddress;
    context.evaluator.radix = radix;
}

// The media are only borrowed and must live until the pass is over. A fatal error of pass one
// survives the clearing, and then pass two reads no lines.
void Assem::beginPassTwo(std::vector<StoreMedium*> media) {
    context.passOne = false;
    // The notes of pass one are found by this number, so a line must get the same one again.
    context.linesRead = 0;
    context.errors.clear();
    context.destination = {startAddress, std::move(media)};
    // The limit holds for each pass: 6000 includes would otherwise count as 12,000 in pass two and
    // fail.
    includeCount = 0;
    stopped = false;
}

void Assem::assembleSource(const fs::path& file, const fs::path& folder) {
    if (const std::string* bytes = load(file, file))
        assembleText(*bytes, file, folder);
}

void Assem::assembleLine(std::string_view text) {
    SourceLine line{std::string(text)};
    assemble(line, loadString(Text::NamelessSource), {});
}

bool Assem::hasRead(const fs::path& file) const {
    std::error_code error;
    // Compares the files on disk and not their names, so a link or another spelling matches too. A
    // file that no longer exists matches nothing.
    return std::ranges::any_of(files, [&](const auto& entry) { return fs::equivalent(entry.first, file, error); });
}

void Assem::assembleText(const std::string& bytes, const fs::path& file, const fs::path& folder) {
    SourceReader reader(bytes);
    for (auto line = reader.readLine(); line && !stopped && !errors().fatalText(); line = reader.readLine())
        assemble(*line, file.native(), folder);
}

void Assem::assemble(SourceLine& line, std::string_view fileName, const fs::path& folder) {
    ++context.linesRead;
    errors().beginLine(fileName, line.number);
    if (line.tooLong)
        errors().add(0, Text::LineTooLong);

    // Taken before parsing, because the parser works on the same context and may move the counter.
    const std::uint16_t address = locationCounter();
    const bool includes = isIncludeLine(line.text);
    const auto includeName = includes ? parseInclude(line.text, errors()) : std::nullopt;
    const auto statement = includes ? std::nullopt : Parser(line.text, context).parse();
    // The line is stored before its include is followed, so the media get it ahead of the included
    // lines. Its errors are a view into the record list, which later errors may move in memory.
    context.destination.store({
        .text = line.text,
        .address = address,
        .bytes = statement ? statement->bytes : std::span<const std::uint8_t>(),
        .errors = errors().ofLine(),
        .isInstruction = statement && statement->key.isInstruction(),
        .isIncluded = includeDepth > 0,
    });

    // END in an include file ends the files that included it as well.
    stopped = statement && statement->key.keyClass == KeyClass::End;
    // Comes after `stopped` is set, because an END in the included file must leave it true for the
    // calling loop.
    if (includeName)
        include(*includeName, folder);
}

void Assem::include(const std::string& name, const fs::path& folder) {
    // The source itself has depth 0, so 100 nested files are accepted and the next one is refused.
    if (includeDepth == deepestInclude || ++includeCount > mostIncludes)
        return failToOpen(name);
    const fs::path file = findInclude(name, folder);
    if (const std::string* bytes = load(file, name)) {
        ++includeDepth;
        assembleText(*bytes, file, file.parent_path());
        --includeDepth;
    }
}

// The pointer stays valid while nested includes add files, since a map does not move its entries.
// Null means that a fatal error has been set.
const std::string* Assem::load(const fs::path& file, const std::string& name) {
    if (const auto known = files.find(file); known != files.end())
        return &known->second;
    if (auto bytes = readFile(file))
        return &files.emplace(file, std::move(*bytes)).first->second;
    // Tells a file that opens but could not be read from one that cannot be opened.
    if (canReadFile(file))
        errors().setFatal(loadString(Text::CanNotReadSource));
    else
        failToOpen(name);
    return nullptr;
}

void Assem::failToOpen(const std::string& name) {
    errors().setFatal(loadString(Text::TheFile) + name + loadString(Text::CanNotBeOpened));
}

} // namespace zelsim
