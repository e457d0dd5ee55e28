#include "debug/commands/label_commands.h"

#include "core/frontend.h"
#include "debug/expr.h"
#include "debug/label_table.h"
#include "debug/ui_model_manager.h"

namespace zelsim {

namespace {

std::optional<std::string> readLabelName(std::string_view& args) {
    args = theExpr.identifier(args);
    std::optional<std::string> name = theExpr.name;
    while (const auto error = theExpr.nextError()) {
        commandOutput(loadString(Text::ErrorPrefix), ' ', error->text);
        name.reset();
    }
    return name;
}

void reportUnknown(const std::string& label) { commandOutput(loadString(Text::UnknownLabel), label, "\"."); }

} // namespace

void CommandSymbool::execute(std::string_view args) {
    const auto name = readLabelName(args);
    if (!name)
        return;
    if (const std::uint16_t* present = theLabelTable->find(*name); present && args.empty())
        commandOutput(*name, " = ", addressText(*present), '.');
    else if (const auto value = theUIModelManager->readAddress(args))
        theLabelTable->insert(*name, *value);
}

void CommandDeleteSymbool::execute(std::string_view args) {
    if (meansAll(args)) {
        if (confirmAll(args, Text::AskRemoveAllLabels))
            theLabelTable->removeAll();
    } else if (const auto name = readLabelName(args); name && !theLabelTable->remove(*name)) {
        reportUnknown(*name);
    }
}

void CommandPrintSymbool::execute(std::string_view args) {
    if (meansAll(args))
        theLabelTable->printAll();
    else if (const auto name = readLabelName(args); name && !theLabelTable->print(*name))
        reportUnknown(*name);
}

void CommandStandardSymbols::execute(std::string_view /*args*/) { theLabelTable->setStandardLabels(); }

void CommandDeleteStandardSymbols::execute(std::string_view /*args*/) { theLabelTable->deleteStandardLabels(); }

void CommandPrintUIModel::execute(std::string_view args) { forNameOrAll(args, &AUIModel::print); }

void CommandTalstelsel::execute(std::string_view args) {
    forNameOrAll(args, Text::AskChangeAllRadixes, [this](AUIModel& model) { model.radix = radix; });
}

} // namespace zelsim
