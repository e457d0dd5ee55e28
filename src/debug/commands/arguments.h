// The argument forms that many commands share. "*" stands for all, and so does no argument at all; a command that
// changes something then asks first.
#pragma once

#include "core/texts.h"
#include "debug/ui_model.h"

namespace zelsim {

using ModelAction = std::function<void(AUIModel&)>;

constexpr bool meansAll(std::string_view args) { return args.empty() || args.starts_with('*'); }

/// For an argument that means all: true for "*", else the user's answer.
bool confirmAll(std::string_view args, Text question);

/// Acts on the model that the argument names, or on every one.
void forNameOrAll(std::string_view args, const ModelAction& action);
void forNameOrAll(std::string_view args, Text question, const ModelAction& action);

/// The address that the argument gives, the fallback when there is none, and nothing after an error.
std::optional<std::uint16_t> addressOr(std::string_view args, std::uint16_t fallback);

/// Sets the program counter when an address is given; answers false after an error.
bool placePC(std::string_view args);

/// The command that does what `Single` does with the argument "*".
template <class Single>
struct ForAll final : Single {
    using Single::Single;
    void execute(std::string_view /*args*/) override { Single::execute("*"); }
};

} // namespace zelsim
