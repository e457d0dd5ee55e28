// The application's commands, by menu. Each function adds its rows to the application's table.
#pragma once

namespace zelsim {

class zelsimApp;

void addStateWindowCommands(zelsimApp& app);
void addViewCommands(zelsimApp& app);
void addLabelAndBreakpointCommands(zelsimApp& app);
void addLabCommands(zelsimApp& app);
/// Also adds their items to the View menu.
void buildComponentMenu(zelsimApp& app);

} // namespace zelsim
