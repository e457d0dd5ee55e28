/*
 * Adds the commands of the Label and Breakpoint menus. Removal commands are enabled only while
 * there is something to remove; setting a label or breakpoint has no such condition. Actions and
 * enablers capture nothing and look up the global tables at each call.
 */
#include "zelsim/command_groups.h"

#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/breakpoint_dialog.h"
#include "gui/dialogs/removal_dialogs.h"
#include "gui/dialogs/set_label_dialog.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

void addLabelAndBreakpointCommands(zelsimApp& app) {
    // Looking at the first label is enough: a null pointer means that the table is empty.
    const auto anyLabel = [] { return theLabelTable->first() != nullptr; };
    const auto anyBreakpoint = [] { return theUIModelManager->breakpointCount > 0; };
    app.commands.add(Cmd::SetLabel, [] { zelsimSetLabelDialog(nullptr).run(); });
    app.commands.add(
        Cmd::RemoveLabels, [] { zelsimDLListDialog(nullptr).run(); }, anyLabel);
    app.commands.add(
        Cmd::RemoveAllLabels, [] { theLabelTable->removeAll(); }, anyLabel);
    app.commands.add(Cmd::StandardLabels, [] { theLabelTable->setStandardLabels(); });
    app.commands.add(Cmd::SetBreakpoint, [] { zelsimBreakPointDialog(nullptr).run(); });
    app.commands.add(
        Cmd::RemoveBreakpoints, [] { zelsimDBListDialog(nullptr).run(); }, anyBreakpoint);
    app.commands.add(
        Cmd::RemoveAllBreakpoints, [] { theUIModelManager->removeAllBreakpoints(); }, anyBreakpoint);
}

} // namespace zelsim
