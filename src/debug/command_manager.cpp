/*
 * Interprets command lines, whether typed or read from a file. The first word is looked up among
 * the keywords; one that is not there is tried as a model's name, to print or set that model.
 * Files feed their lines through the same execute, so they can nest, and fileDepth and
 * filesAbandoned are shared by all the files under way.
 */
#include "debug/command_manager.h"

#include "debug/commands/keyword_table.h"
#include "debug/expr.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace zelsim {

namespace {

constexpr std::uint16_t keywordBuckets = 107;
constexpr int maxFileDepth = 64;

void printOrSetModel(std::string_view line) {
    const ModelRef model = theUIModelManager->modelOfName(line);
    if (!model)
        return;
    if (line.empty())
        model->print();
    else
        model->setFromText(line);
}

} // namespace

bool askYesNo(const std::string& text) {
    return frontend().askYesNo(loadString(Text::SimulatorQuestion), loadString(Text::DoYouWantTo) + text);
}

CommandManager::CommandManager(AssembleFunction assembleFile)
    : assembleFile(std::move(assembleFile)), keywords(keywordBuckets) {
    for (const KeywordRow& row : keywordTable()) {
        // The commands vector owns the object. The keyword table only borrows the pointer, and
        // several keywords may lead to the same command.
        Command* command = commands.emplace_back(row.make()).get();
        command->topic = row.topic;
        for (const std::string_view keyword : splitWords(row.keywords))
            keywords.insert(keyword, command);
    }
    for (const std::string_view keyword : splitWords(leaveKeywords))
        keywords.insert(keyword, nullptr);
}

bool CommandManager::execute(std::string_view line) {
    if (line.empty())
        return true;
    const std::string_view args = theExpr.identifier(line);
    // Errors are printed, with positions counted from 1, but do not by themselves end the
    // execution of the line.
    while (const auto error = theExpr.nextError())
        commandOutput(loadString(Text::ErrorOnPosition), error->position + 1, ": ", error->text);

    // Two kinds of null matter: no entry means that the word is not a keyword, while an entry
    // holding null is a leave keyword.
    Command* const* command = keywords.find(theExpr.name);
    if (theExpr.name.empty())
        commandOutput(loadString(Text::UnknownCommand), line, "\".");
    else if (!command)
        printOrSetModel(line);
    else if (!*command)
        return false;
    else if (args.starts_with('?'))
        (*command)->help();
    else
        (*command)->execute(args);
    return true;
}

void CommandManager::help(std::string_view word) {
    Command* const* command = keywords.find(toUpper(word));
    if (command && *command)
        (*command)->help();
    else
        execute(loadString(Text::Help));
}

// Nesting without end stops all the files under way, with one warning: if they went on, a file that runs itself twice
// would take two to the power of maxFileDepth turns.
std::optional<std::string> CommandManager::executeFile(const std::string& fileName) {
    // With 64 files open, the next one is not read but sets the flag that stops them all.
    if (fileDepth == maxFileDepth)
        filesAbandoned = true;
    const auto text = filesAbandoned ? std::nullopt : readFile(fileName);
    if (!text)
        return loadString(Text::CanNotLoadCommands);

    auto lines = splitLines(*text);
    lines.emplace_back(); // The echo of a file ends with an empty line.
    ++fileDepth;
    for (const std::string_view line : lines) {
        commandOutput(line);
        // A leave keyword ends only the file it stands in, because the false answer is not passed
        // on to the caller.
        if (!execute(line) || filesAbandoned)
            break;
    }
    --fileDepth;
    if (!filesAbandoned)
        return std::nullopt;
    // Each outer file sees the flag and leaves its loop in turn. The outermost, back at depth 0,
    // clears it so that later files can run.
    filesAbandoned = fileDepth > 0;
    return "";
}

} // namespace zelsim
