// The application's commands, by menu. Each function adds its rows to the application's table.
#pragma once

namespace zelsim {

class zelsimApp;

void addStateWindowCommands(zelsimApp& app);
void addViewCommands(zelsimApp& app);
void addLabelAndBreakpointCommands(zelsimApp& app);
void addLabCommands(zelsimApp& app);

} // namespace zelsim
