// The commands that open a window on registers, pins, memory, code, labels or breakpoints.
#include "zelsim/command_groups.h"

#include "debug/label_table.h"
#include "debug/ui_model_manager.h"
#include "gui/dialogs/expression_dialog.h"
#include "gui/program/disassembler_window.h"
#include "gui/windows/breakpoint_window.h"
#include "gui/windows/dump_window.h"
#include "gui/windows/label_window.h"
#include "gui/windows/register_dialogs.h"
#include "gui/windows/register_window.h"
#include "gui/windows/stack_window.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

/// A register window shows its entries of the model table first, then its memory bytes.
struct RegisterSet {
    Cmd command;
    Text title;
    Icon icon;
    // Looked up with uiModel, in the order in which they are shown.
    std::vector<ModelIndex> entries;
    // Looked up with modelOfAddress; either list may be empty.
    std::vector<std::uint16_t> addresses;
};

// Counts up from first: series(PA0, 8) gives PA0 and the seven entries after it. For a ModelIndex
// this relies on the wanted entries following one another in the enumeration, so inserting one in
// between changes what the windows show.
template <class T>
std::vector<T> series(T first, int count) {
    std::vector<T> items(count);
    for (int offset = 0; offset < count; ++offset)
        items[offset] = first + offset;
    return items;
}

// The order within a list is the order in the window, which is why the port addresses are not
// sorted. An address may occur in more than one set: 0x1002 to 0x1005 are in both the port and the
// handshake window.
std::vector<RegisterSet> registerSets() {
    using enum ModelIndex;
    // Fixes the element type. A plain series(0x1020, 6) would deduce int and give a vector that
    // does not fit addresses; bytes(0x1020, 6) gives 0x1020 up to and including 0x1025.
    const auto bytes = series<std::uint16_t>;
    // clang-format off
    return {
        {Cmd::CpuRegisters, Text::CpuRegistersTitle, Icon::CpuRegisters, {A, B, D, X, Y, SP, PC, CC, Clock}, {}},
        {Cmd::PortRegisters, Text::PortRegistersTitle, Icon::PortRegisters, {},
            {0x1000, 0x1004, 0x1003, 0x1005, 0x1002, 0x1008, 0x100A, 0x1007, 0x1009}},
        {Cmd::TimerRegisters, Text::TimerRegistersTitle, Icon::TimerRegisters, series(TCNT, 9), bytes(0x1020, 6)},
        {Cmd::SerialRegisters, Text::SerialRegistersTitle, Icon::SerialRegisters, {}, bytes(0x1028, 8)},
        {Cmd::PulseAccumulator, Text::PulseAccumulatorTitle, Icon::PulseAccumulator, {}, bytes(0x1026, 2)},
        {Cmd::AdRegisters, Text::AdRegistersTitle, Icon::AdRegisters, {}, bytes(0x1030, 5)},
        {Cmd::HandshakeRegisters, Text::HandshakeRegistersTitle, Icon::HandshakeRegisters, {},
            {0x1002, 0x1004, 0x1003, 0x1005}},
        {Cmd::PortAPins, Text::PortAPinsTitle, Icon::Pins, series(PA0, 8), {}},
        {Cmd::PortBPins, Text::PortBPinsTitle, Icon::Pins, series(PB0, 8), {}},
        {Cmd::PortCPins, Text::PortCPinsTitle, Icon::Pins, series(PC0, 8), {}},
        {Cmd::PortDPins, Text::PortDPinsTitle, Icon::Pins, series(PD0, 6), {}},
        {Cmd::PortEPins, Text::PortEPinsTitle, Icon::Pins, series(PE0, 8), {}},
        {Cmd::OtherPins, Text::OtherPinsTitle, Icon::Pins, {IRQ, XIRQ, RESET, STRA, STRB, VRL, VRH}, {}},
    };
    // clang-format on
}

// Joins both lists into one list of models. The timer set, for example, gives nine entries from
// TCNT on and then six bytes, so 15 models.
void openRegisterWindow(const RegisterSet& set) {
    std::vector<ModelRef> models;
    models.reserve(set.entries.size() + set.addresses.size());
    for (const ModelIndex entry : set.entries)
        models.emplace_back(uiModel(entry));
    for (const std::uint16_t address : set.addresses)
        models.push_back(theUIModelManager->modelOfAddress(address));
    theApp->open(std::make_unique<RegWindow>(loadString(set.title), set.icon, models));
}

void openCustomWindow() {
    const auto choice = zelsimRegisterDialog(theApp->mainWindow()).ask();
    if (!choice)
        return;
    // The title may be left empty, in which case a standard one is taken from the string table.
    const std::string title = choice->title.empty() ? loadString(Text::NamelessWindowTitle) : choice->title;
    theApp->open(std::make_unique<RegWindow>(title, Icon::CustomWindow, choice->models));
}

// Each use opens another window, so several can show different addresses side by side. When
// askAddress gives no address, nothing opens.
template <class Window>
void openAtAddress(Text prompt) {
    if (const auto address = askAddress(0, Text::SetAddress, prompt))
        theApp->open(std::make_unique<Window>(*address));
}

/// For a window of which there is one at a time, and that only while it has something to show.
template <class Window>
void addSingleWindow(CommandTable& commands, Cmd command, bool (*hasLines)()) {
    // Captures nothing, as the window type is all it needs; the window is made only when the
    // command is carried out.
    const auto open = [] { theApp->open(std::make_unique<Window>()); };
    // The condition is worked out anew at each call, so the command becomes available again once
    // the window is gone. hasLines is copied, because the parameter no longer exists by then.
    // Being a plain function pointer, it accepts only lambdas without captures.
    commands.add(command, open, [hasLines] { return hasLines() && !theApp->findWindow<Window>(); });
}

} // namespace

void addStateWindowCommands(zelsimApp& app) {
    CommandTable& commands = app.commands;
    // The handler keeps its own copy of the set, since the vector from registerSets is gone after
    // the loop.
    for (const RegisterSet& set : registerSets())
        commands.add(set.command, [set] { openRegisterWindow(set); });
    commands.add(Cmd::CustomWindow, openCustomWindow);
    commands.add(Cmd::MemoryList, [] { openAtAddress<MemWindow>(Text::MemoryListPrompt); });
    commands.add(Cmd::MemoryDump, [] { openAtAddress<DumpWindow>(Text::MemoryDumpPrompt); });
    // Goes through showDisassembler instead of addSingleWindow, but has the same limit of one
    // window at a time.
    commands.add(Cmd::Disassembler, showDisassembler, [] { return !theApp->findWindow<DisAssWindow>(); });
    // The stack window has no condition on its contents, only that no other one is open.
    addSingleWindow<StackWindow>(commands, Cmd::Stack, [] { return true; });
    addSingleWindow<LabelWindow>(commands, Cmd::LabelList, [] { return theLabelTable->first() != nullptr; });
    addSingleWindow<BreakpointWindow>(commands, Cmd::BreakpointList,
                                      [] { return theUIModelManager->breakpointCount > 0; });
}

} // namespace zelsim
