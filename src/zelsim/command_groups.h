// The application's commands, by menu. Each function adds its rows to the application's table.
#pragma once

namespace zelsim {

class zelsimApp;

inline constexpr const char* simulatorMessageCaption = "ZEL 68HC11 simulator message";

void addFileCommands(zelsimApp& app);
void addOptionCommands(zelsimApp& app);
void addExecuteCommands(zelsimApp& app);
void addStateWindowCommands(zelsimApp& app);
void addLabelAndBreakpointCommands(zelsimApp& app);
void addLabCommands(zelsimApp& app);
void addWindowCommands(zelsimApp& app);
/// Also adds their items to the View menu.
void buildComponentMenu(zelsimApp& app);

} // namespace zelsim
