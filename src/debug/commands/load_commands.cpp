#include "debug/commands/load_commands.h"

#include "cpu/memory.h"
#include "debug/command_manager.h"
#include "debug/label_table.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace zelsim {

void CommandLoad::execute(std::string_view args) {
    const std::string pattern = '*' + std::string(defaultExtension);
    auto name = args.empty() ? frontend().askFile(pattern + '|' + pattern + "|*.*|*.*") : std::string(trim(args));
    if (!name)
        return;
    if (name->find('.') == std::string::npos)
        *name += defaultExtension;
    loadFile(*name);
}

bool CommandLoad::loadFile(const std::string& name) {
    const auto error = load(name);
    if (!error)
        commandOutput(loadString(kind), findFile(name).string(), loadString(outcome));
    else if (!error->empty())
        showWarning(loadString(Text::SimulatorMessage), *error);
    return !error;
}

std::optional<std::string> CommandLoadMemory::load(const std::string& name) { return theMemory->loadS19(name); }

std::optional<std::string> CommandLoadMap::load(const std::string& name) { return theLabelTable->loadMap(name); }

std::optional<std::string> CommandLoadList::load(const std::string& name) { return theLabelTable->loadList(name); }

std::optional<std::string> CommandLoadCommands::load(const std::string& name) {
    return theCommandManager->executeFile(name);
}

std::optional<std::string> CommandLoadAssemblerCode::load(const std::string& name) {
    const AssembleFunction& assemble = theCommandManager->assembleFile;
    return assemble ? assemble(name) : loadString(Text::CanNotLoadSource);
}

} // namespace zelsim
