/*
 * Resolves the arguments that commands share into the models to act on or an address, and asks for
 * confirmation when a missing argument would mean all.
 */
#include "debug/commands/arguments.h"

#include "debug/command_manager.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

// A name also passes without a question, so forNameOrAll can call this before it knows which form
// it has.
bool confirmAll(std::string_view args, Text question) { return !args.empty() || askYesNo(loadString(question)); }

void forNameOrAll(std::string_view args, const ModelAction& action) {
    if (meansAll(args))
        theUIModelManager->forEach(action);
    else if (const ModelRef model = theUIModelManager->modelOfName(args))
        action(*model);
}

void forNameOrAll(std::string_view args, Text question, const ModelAction& action) {
    if (confirmAll(args, question))
        forNameOrAll(args, action);
}

std::optional<std::uint16_t> addressOr(std::string_view args, std::uint16_t fallback) {
    return args.empty() ? fallback : theUIModelManager->readAddress(args);
}

bool placePC(std::string_view args) {
    if (args.empty())
        return true;
    const auto address = theUIModelManager->readAddress(args);
    // Set only after the address was read, so an error leaves the program counter alone.
    if (address)
        uiModel(ModelIndex::PC).set(*address);
    return address.has_value();
}

} // namespace zelsim
