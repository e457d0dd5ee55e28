/*
 * Binds the window arranging commands to functions that work on the application's MDI area. The
 * handlers hold a reference to it, so mdiClient must be set before addViewCommands runs and the
 * area must outlive their use.
 */
#include "zelsim/command_groups.h"

#include "zelsim/window_arrangement.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

void addArrangeCommands(CommandTable& commands, QMdiArea& area) {
    commands.add(Cmd::Cascade, [&area] { cascadeWindows(area); });
    commands.add(Cmd::Tile, [&area] { tileWindows(area, Tiling::SideBySide); });
    commands.add(Cmd::TileHorizontal, [&area] { tileWindows(area, Tiling::AboveEachOther); });
    commands.add(Cmd::ArrangeIcons, [&area] { arrangeIcons(area); });
}

} // namespace

void addViewCommands(zelsimApp& app) { addArrangeCommands(app.commands, *app.mdiClient); }

} // namespace zelsim
