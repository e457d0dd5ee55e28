/*
 * Holds the menus, tool bar buttons and accelerator keys as constant tables, with the functions
 * that look things up in them. The frame builds its menus from menuBarItems and its buttons from
 * toolButtons, and takes each button's text and hint from describe. The tables only link texts and
 * keys to commands; what a command does is decided elsewhere. They refer to each other by span, so
 * a submenu must be defined before the menu that holds it.
 */
#include "zelsim/menus.h"

#include <algorithm>

namespace zelsim {

namespace {

// A row without text. The frame turns it into a separator line, and describe returns it for a
// command that it does not find.
constexpr MenuItem separator;

// A row with items of its own, which the frame makes into a submenu. Its command is None, so a
// search for a real command does not stop at it.
constexpr MenuItem popup(const char* text, const char* hint, std::span<const MenuItem> items) {
    return {Cmd::None, text, hint, items};
}

// Shared by two rows each, because both lists can be opened from the View menu and from their own
// menu.
constexpr const char* labelListHint = "Open a window to view or edit labels.";
constexpr const char* breakpointListHint = "Open a window to view or edit breakpoints.";

// Nested under File, one level deeper than describe searches, so none of these commands can have a
// tool button as things stand.
constexpr MenuItem optionsMenu[] = {
    {Cmd::AssemblerOptions, "&Assembler...", "View or edit the ZEL 68HC11 assembler options..."},
    {Cmd::SimulatorOptions, "&Simulator...", "View or edit the ZEL 68HC11 simulator options..."},
    {Cmd::Font, "&Font...", "View or edit the ZEL 68HC11 font options..."},
    {Cmd::DefaultOptions, "Set &default options"},
};

// In a text, & marks the letter that selects the item, and the part after the tab is the key shown
// beside it. That part is only shown: the key works through a row in accelerators. Ctrl+O has one,
// while for Alt+F4 acceleratorCommand gives None.
constexpr MenuItem fileMenu[] = {
    {Cmd::New, "&New", "Create a new file in a new edit window."},
    {Cmd::Open, "&Open...\tCtrl+O", "Open an existing file in a new edit window..."},
    separator,
    {Cmd::Save, "&Save\tCtrl+S", "Save the contents of the active edit window."},
    {Cmd::SaveAs, "Sa&ve as...", "Save the contents of the active edit window in a new file..."},
    separator,
    {Cmd::Print, "&Print...\tCtrl+P", "Print the contents of the active edit window..."},
    {Cmd::PrinterSetup, "P&rinter setup...", "Select and set up a printer..."},
    separator,
    popup("Op&tions", "View or edit the ZEL 68HC11 options...", optionsMenu),
    separator,
    {Cmd::Assemble, "&Assemble\tAlt+F9", "Assemble the contents of the active edit window."},
    separator,
    {Cmd::Exit, "E&xit...\tAlt+F4", "Exit this application, prompting to save documents."},
};

constexpr MenuItem editMenu[] = {
    {Cmd::Undo, "&Undo\tCtrl+Z", "Undo the last edit command."},
    separator,
    {Cmd::Cut, "Cu&t\tCtrl+X", "Cut the selection and put it on the clipboard."},
    {Cmd::Copy, "&Copy\tCtrl+C", "Copy the selection to the clipboard."},
    {Cmd::Paste, "&Paste\tCtrl+V", "Insert the clipboard contents at the caret."},
    {Cmd::Delete, "&Delete\tDEL", "Delete the selection."},
};

constexpr MenuItem searchMenu[] = {
    {Cmd::Find, "&Find...\tF2", "Find the specified text..."},
    {Cmd::Replace, "&Replace...\tAlt+F2", "Find the specified text and change it..."},
    {Cmd::SearchAgain, "&Search again\tF3", "Find the next match."},
};

// Like pinsMenu, a submenu of View and so out of reach of describe.
constexpr MenuItem registersMenu[] = {
    {Cmd::CpuRegisters, "&CPU Registers", "Open a window to edit or view the CPU registers."},
    {Cmd::PortRegisters, "&Ports", "Open a window to edit or view the ports registers."},
    {Cmd::TimerRegisters, "&Timer", "Open a window to edit or view the timer registers."},
    {Cmd::SerialRegisters, "&Serial", "Open a window to edit or view the serial registers."},
    {Cmd::PulseAccumulator, "P&ulse accu", "Open a window to edit or view the puls accumulator registers."},
    {Cmd::AdRegisters, "&AD Converter", "Open a window to edit or view the AD converter registers."},
    {Cmd::HandshakeRegisters, "&Handshake", "Open a window to edit or view the handshake registers."},
};

constexpr MenuItem pinsMenu[] = {
    {Cmd::PortAPins, "P&A Pins", "Open a window to edit or view the pins of port A."},
    {Cmd::PortBPins, "P&B Pins", "Open a window to edit or view the pins of port B."},
    {Cmd::PortCPins, "P&C Pins", "Open a window to edit or view the pins of port C."},
    {Cmd::PortDPins, "P&D Pins", "Open a window to edit or view the pins of port D."},
    {Cmd::PortEPins, "P&E Pins", "Open a window to edit or view the pins of port E."},
    {Cmd::OtherPins, "&Other Pins", "Open a window to edit or view the reset, interrupts etc. pins."},
};

// The frame finds this menu by its place in the menu bar. Start-up appends the registered
// components after the last row, with their own separator, so none is needed at the end here.
constexpr MenuItem viewMenu[] = {
    popup("&Registers", "Open a window on registers...", registersMenu),
    popup("&Pins", "Open a window on pins...", pinsMenu),
    separator,
    {Cmd::CustomWindow, "&Custom Made...", "Open a custom made window..."},
    separator,
    {Cmd::Stack, "&Stack", "Open a window to edit or view the stack."},
    {Cmd::MemoryList, "&Memory List...", "Open a window to edit or view a list of memory bytes..."},
    {Cmd::MemoryDump, "Memory &Dump...", "Open a window to view a memory dump."},
    separator,
    {Cmd::LabelList, "&Label List", labelListHint},
    {Cmd::BreakpointList, "&Breakpoint List", breakpointListHint},
    separator,
    {Cmd::Disassembler, "Dis&assembler", "Open a window to edit or view disassembled 68HC11 code"},
    separator,
    {Cmd::IoBox, "Zelmond &IO Box", "Open the Zelmond Input/Output box."},
    {Cmd::Sliders, "Sliders &E Port", "Open a window on sliders connected to the pins of port E."},
    {Cmd::Resistance, "&Resistance Measurement", "Open the resistance measurement window."},
    {Cmd::Capacity, "Ca&pacity Measurement", "Open the capacity measurement window"},
    {Cmd::SerialReceiver, "Serial Recei&ver", "Open the serial receiver (connected to pin TxD)."},
    {Cmd::SerialTransmitter, "Serial &Transmitter", "Open the serial transmitter (connected to pin RxD)."},
};

// The tool tips of the buttons are made from these texts too: "&Step\tF7" becomes "Step (F7)". The
// space before the tab in Run Until is trimmed there.
constexpr MenuItem executeMenu[] = {
    {Cmd::Run, "&Run\tCtrl+F9", "Run the currently loaded program."},
    {Cmd::RunUntil, "Run &Until... \tF4", "Run the currently loaded program until address... "},
    {Cmd::RunFrom, "Run &From...", "Run the currently loaded program from address..."},
    {Cmd::Step, "&Step\tF7", "Step through the currently loaded program."},
    separator,
    {Cmd::Stop, "St&op\tCtrl+F2", "Stop running."},
    {Cmd::Reset, "Reset &68HC11", "Reset the ZEL 68HC11 chip."},
};

// The window row has the same command as the one in the View menu, with another text. View comes
// first in the menu bar, so describe(Cmd::LabelList) gives the text "&Label List".
constexpr MenuItem labelMenu[] = {
    {Cmd::SetLabel, "&Set...", "Set a label..."},
    {Cmd::RemoveLabels, "&Remove...", "Remove one or more labels..."},
    {Cmd::RemoveAllLabels, "Remove &All", "Remove all labels."},
    separator,
    {Cmd::StandardLabels, "Set S&tandard Labels", "Set the standard defined labels."},
    separator,
    {Cmd::LabelList, "&Window", labelListHint},
};

constexpr MenuItem breakpointMenu[] = {
    {Cmd::SetBreakpoint, "&Set...", "Set a breakpoint..."},
    {Cmd::RemoveBreakpoints, "&Remove...", "Remove one or more breakpoints..."},
    {Cmd::RemoveAllBreakpoints, "Remove &All", "Remove all breakpoints."},
    separator,
    {Cmd::BreakpointList, "&Window", breakpointListHint},
};

// The frame adds a separator and the list of open windows below these rows each time the menu
// opens.
constexpr MenuItem windowMenu[] = {
    {Cmd::Cascade, "&Cascade\tShift+F5", "Cascade open windows."},
    {Cmd::Tile, "&Tile\tShift+F4", "Tile open windows."},
    {Cmd::TileHorizontal, "Tile &Horizontal", "Tile open windows horizontal."},
    {Cmd::ArrangeIcons, "Arrange &Icons", "Arrange iconic windows along bottom."},
};

constexpr MenuItem helpMenu[] = {
    {Cmd::HelpContents, "&Contents\tF1", "Help information about the 68HC11 simulator."},
    separator,
    {Cmd::About, "&About...", "Information about the ZEL 68HC11 simulator."},
};

// The order matters beyond looks: frame.cpp reaches View as index 3 and Window as index 7,
// counting from 0. A menu inserted before either of them needs those constants changed.
constexpr MenuItem menuBar[] = {
    popup("&File", "Create, open, save and print files...", fileMenu),
    popup("&Edit", "Editing commands, undo and clipboard access...", editMenu),
    popup("&Search", "Find or replace text...", searchMenu),
    popup("&View", "Open a window...", viewMenu),
    popup("E&xecute", "Run, step or stop the currently loaded program...", executeMenu),
    popup("&Label", "Set, change or remove labels...", labelMenu),
    popup("&Breakpoint", "Set, change or remove breakpoints...", breakpointMenu),
    popup("&Window", "Arrange open windows...", windowMenu),
    popup("&Help", "View online help...", helpMenu),
};

// Stands apart because the command has a tool button but no menu row; describe knows it as a
// special case.
constexpr MenuItem setPc = {Cmd::SetPc, "&Set PC...", "Set the Program Counter to an other address..."};

// From left to right. An empty row has no icon and becomes a separator. Each command here must be
// a direct row of one of the menus in the bar, or setPc, or its button gets no text or hint.
constexpr ToolButton buttons[] = {
    {Cmd::Open, "open"},
    {Cmd::Save, "save"},
    {Cmd::New, "new"},
    {Cmd::Assemble, "assemble"},
    {Cmd::Print, "print"},
    {},
    {Cmd::Run, "run"},
    {Cmd::Step, "step"},
    {Cmd::RunUntil, "run_until"},
    {Cmd::RunFrom, "run_from"},
    {Cmd::Stop, "stop"},
    {},
    {Cmd::CustomWindow, "custom_window"},
    {},
    {Cmd::SetPc, "set_pc"},
    {Cmd::Reset, "reset"},
    {},
    {Cmd::Undo, "undo"},
    {Cmd::Cut, "cut"},
    {Cmd::Copy, "copy"},
    {Cmd::Paste, "paste"},
    {},
    {Cmd::Find, "find"},
    {Cmd::SearchAgain, "search_again"},
    {},
    {Cmd::Cascade, "cascade"},
    {Cmd::Tile, "tile"},
    {},
    {Cmd::HelpContents, "help"},
    {Cmd::About, "about"},
};

// One key with its modifiers, and the command it stands for. Two rows may share a command, as
// Ctrl+A and Alt+F9 do for Assemble, but of two rows with the same key only the first would be
// found.
struct Accelerator {
    QKeyCombination key;
    Cmd command;
};

// The keys of the Edit menu are here too, for the windows whose text is not an edit field that knows them itself.
constexpr Accelerator accelerators[] = {
    {Qt::CTRL | Qt::Key_Z, Cmd::Undo},
    {Qt::CTRL | Qt::Key_X, Cmd::Cut},
    {Qt::CTRL | Qt::Key_C, Cmd::Copy},
    {Qt::CTRL | Qt::Key_V, Cmd::Paste},
    {Qt::Key_Delete, Cmd::Delete},
    {Qt::CTRL | Qt::Key_A, Cmd::Assemble},
    {Qt::CTRL | Qt::Key_O, Cmd::Open},
    {Qt::CTRL | Qt::Key_P, Cmd::Print},
    {Qt::CTRL | Qt::Key_S, Cmd::Save},
    {Qt::Key_F1, Cmd::HelpContents},
    {Qt::Key_F2, Cmd::Find},
    {Qt::ALT | Qt::Key_F2, Cmd::Replace},
    {Qt::CTRL | Qt::Key_F2, Cmd::Stop},
    {Qt::Key_F3, Cmd::SearchAgain},
    {Qt::Key_F4, Cmd::RunUntil},
    {Qt::SHIFT | Qt::Key_F4, Cmd::Tile},
    {Qt::SHIFT | Qt::Key_F5, Cmd::Cascade},
    {Qt::Key_F7, Cmd::Step},
    {Qt::ALT | Qt::Key_F7, Cmd::NextError},
    {Qt::ALT | Qt::Key_F8, Cmd::PreviousError},
    {Qt::CTRL | Qt::Key_F9, Cmd::Run},
    {Qt::ALT | Qt::Key_F9, Cmd::Assemble},
};

} // namespace

// The span refers to a constant table that exists as long as the program, so callers may keep it
// and the texts in it.
std::span<const MenuItem> menuBarItems() { return menuBar; }

std::span<const ToolButton> toolButtons() { return buttons; }

// Searches the direct rows of each menu, from left to right, and returns the first match. The
// reference is to a constant table entry and stays valid.
const MenuItem& describe(Cmd command) {
    for (const MenuItem& menu : menuBar)
        if (const auto item = std::ranges::find(menu.items, command, &MenuItem::command); item != menu.items.end())
            return *item;
    // A command outside those rows, such as Cmd::Font in the Options submenu, gives the separator,
    // whose text is null; a caller that uses the text must allow for that.
    return command == setPc.command ? setPc : separator;
}

// Key and modifiers must match exactly: F2 gives Find, Ctrl+F2 gives Stop, and Shift+F2, which has
// no row, gives None.
Cmd acceleratorCommand(QKeyCombination key) {
    const auto* row = std::ranges::find(accelerators, key, &Accelerator::key);
    return row != std::end(accelerators) ? row->command : Cmd::None;
}

} // namespace zelsim
