#include "debug/commands/view_commands.h"

#include "debug/command_manager.h"
#include "debug/ui_model_manager.h"
#include "platform/ascii.h"

namespace zelsim {

namespace {

ModelRef readComparedName(std::string_view& args) {
    if (args.empty())
        args = theUIModelManager->askName();
    const std::string_view typed = args;
    ModelRef model = args.empty() ? ModelRef() : theUIModelManager->modelOfName(args);
    if (!model)
        commandOutput(loadString(Text::UnknownNamePrefix), trim(typed.substr(0, typed.size() - args.size())));
    return model;
}

void forTwoNames(std::string_view args, const std::function<void(AUIModel&, AUIModel&)>& action) {
    if (const ModelRef first = readComparedName(args))
        if (const ModelRef second = readComparedName(args))
            action(*first, *second);
}

} // namespace

void CommandCreateView::execute(std::string_view args) {
    forNameOrAll(args, Text::AskViewAllNames, [](AUIModel& model) { theCommandManager->views.add(model); });
}

void CommandDeleteView::execute(std::string_view args) {
    forNameOrAll(args, Text::AskRemoveAllViews, [](const AUIModel& model) { theCommandManager->views.remove(model); });
}

void CommandPrintView::execute(std::string_view args) {
    forNameOrAll(args, [](const AUIModel& model) {
        if (theCommandManager->views.contains(model))
            model.print();
    });
}

void CommandInsertCompareViews::execute(std::string_view args) {
    forTwoNames(args, std::bind_front(&CompareViewsManager::add, &theCommandManager->compareViews));
}

void CommandDeleteCompareViews::execute(std::string_view args) {
    if (!meansAll(args))
        forTwoNames(args, std::bind_front(&CompareViewsManager::remove, &theCommandManager->compareViews));
    else if (confirmAll(args, Text::AskRemoveAllCompareViews))
        theCommandManager->compareViews.removeAll();
}

void CommandPrintCompareViews::execute(std::string_view /*args*/) { theCommandManager->compareViews.print(); }

} // namespace zelsim
