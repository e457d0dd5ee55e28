// The commands that bring a file into the simulator. The File menu and the editor make one on the spot and call
// `loadFile`.
#pragma once

#include "core/texts.h"
#include "debug/commands/command.h"

#include <optional>

namespace zelsim {

class CommandLoad : public Command {
public:
    /// Asks for the file when no name is given, and adds the default extension to a name without a point.
    void execute(std::string_view args) final;
    /// Prints the success line or shows the warning, and answers whether the file loaded.
    bool loadFile(const std::string& name);

protected:
    CommandLoad(std::string_view defaultExtension, Text kind, Text outcome = Text::IsLoaded)
        : defaultExtension(defaultExtension), kind(kind), outcome(outcome) {}

private:
    /// Nothing on success, else the text of the error: an empty one when the user has been told already.
    virtual std::optional<std::string> load(const std::string& name) = 0;

    std::string_view defaultExtension;
    Text kind;
    Text outcome;
};

class CommandLoadMemory final : public CommandLoad {
public:
    CommandLoadMemory() : CommandLoad(".S19", Text::S19File) {}

private:
    std::optional<std::string> load(const std::string& name) override;
};

class CommandLoadMap final : public CommandLoad {
public:
    CommandLoadMap() : CommandLoad(".MAP", Text::Mapfile) {}

private:
    std::optional<std::string> load(const std::string& name) override;
};

class CommandLoadList final : public CommandLoad {
public:
    CommandLoadList() : CommandLoad(".LST", Text::Listfile) {}

private:
    std::optional<std::string> load(const std::string& name) override;
};

class CommandLoadCommands final : public CommandLoad {
public:
    CommandLoadCommands() : CommandLoad(".CMD", Text::Scriptfile, Text::IsExecuted) {}

private:
    std::optional<std::string> load(const std::string& name) override;
};

class CommandLoadAssemblerCode final : public CommandLoad {
public:
    CommandLoadAssemblerCode() : CommandLoad(".ASM", Text::Sourcefile) {}

private:
    std::optional<std::string> load(const std::string& name) override;
};

} // namespace zelsim
