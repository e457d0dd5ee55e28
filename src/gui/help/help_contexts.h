// The context numbers behind the Help menu and the Help buttons. Those of the commands are in debug/help_topics.h.
#pragma once

namespace zelsim::help_context {

constexpr unsigned contents = 0x4000;
constexpr unsigned openFile = 0x4003;
constexpr unsigned saveFile = 0x4004;
constexpr unsigned simulatorOptions = 0x4006;
constexpr unsigned assemblerOptions = 0x4007;
constexpr unsigned expression = 0x4010;
constexpr unsigned customWindow = 0x4102;
constexpr unsigned setLabel = 0x4122;
constexpr unsigned removeLabels = 0x4123;
constexpr unsigned setBreakpoint = 0x4128;
constexpr unsigned removeBreakpoints = 0x4129;

} // namespace zelsim::help_context
