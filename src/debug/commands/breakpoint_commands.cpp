/*
 * Carries out the breakpoint commands by finding the model that the arguments name and handing it
 * the text, while the numbered commands pass their number to the model manager instead.
 */
#include "debug/commands/breakpoint_commands.h"

#include "core/frontend.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

void CommandCreateBreakpoint::execute(std::string_view args) {
    if (args.empty())
        frontend().runBreakpointDialog();
    else if (const ModelRef model = theUIModelManager->modelOfName(args))
        model->addBreakpointFromText(args);
}

void CommandDeleteBreakpoint::execute(std::string_view args) {
    // Only a missing argument leads to the question; "*", which ForAll passes, removes everything
    // at once.
    if (meansAll(args)) {
        if (confirmAll(args, Text::AskRemoveAllBreakpoints))
            theUIModelManager->removeAllBreakpoints();
    } else if (const ModelRef model = theUIModelManager->modelOfName(args)) {
        // A "*" after the model's name is passed on as an empty text, just as if nothing followed.
        model->removeBreakpointFromText(meansAll(args) ? "" : args);
    }
}

void CommandPrintBreakpoint::execute(std::string_view args) { forNameOrAll(args, &AUIModel::printBreakpoints); }

void CommandCreateBreakpointN::execute(std::string_view args) {
    theUIModelManager->setNumberedBreakpoint(number, args);
}

void CommandDeleteBreakpointN::execute(std::string_view /*args*/) {
    theUIModelManager->clearNumberedBreakpoint(number);
}

void CommandPrintBreakpointN::execute(std::string_view /*args*/) { theUIModelManager->showNumberedBreakpoint(number); }

} // namespace zelsim
