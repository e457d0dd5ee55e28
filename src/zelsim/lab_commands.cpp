/*
 * Adds the commands that open the lab panels and serial terminals. Two templates do the work: one
 * wraps a panel in a PanelWindow, the other opens a terminal window directly. Both disable a
 * command while its window is open, so each kind is opened once at a time.
 */
#include "zelsim/command_groups.h"

#include "chip/timer.h"
#include "lab/panels/io_box.h"
#include "lab/panels/measurement.h"
#include "lab/panels/panel_window.h"
#include "lab/panels/sliders.h"
#include "lab/serial/terminal_windows.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

template <class Window>
bool isClosed() {
    return theApp->findWindow<Window>() == nullptr;
}

template <class Panel, class... Arguments>
void addPanel(CommandTable& commands, Cmd command, Text title, Icon icon, Arguments&... arguments) {
    // The arguments are captured by reference, so they must outlive the command table. The capture
    // refers to the object itself, not to the parameter, and stays valid after addPanel returns.
    const auto open = [title, icon, &arguments...] {
        theApp->open(std::make_unique<PanelWindow>(title, icon, std::make_unique<Panel>(arguments...)));
    };
    // Asks for the panel type, since the four panels share the PanelWindow type.
    commands.add(command, open, isClosed<Panel>);
}

template <class Terminal>
void addTerminal(CommandTable& commands, Cmd command) {
    const auto open = [] { theApp->open(std::make_unique<Terminal>(*theTimer)); };
    commands.add(command, open, isClosed<Terminal>);
}

} // namespace

void addLabCommands(zelsimApp& app) {
    CommandTable& commands = app.commands;
    addPanel<TKastWindow>(commands, Cmd::IoBox, Text::IoBoxTitle, Icon::IoBox);
    addPanel<TPotMWindow>(commands, Cmd::Sliders, Text::SlidersTitle, Icon::Sliders);
    addPanel<TRMeetWindow>(commands, Cmd::Resistance, Text::ResistanceTitle, Icon::Resistance);
    addPanel<TCMeetWindow>(commands, Cmd::Capacity, Text::CapacityTitle, Icon::Capacity, *theTimer);
    addTerminal<TSerieelReceive>(commands, Cmd::SerialReceiver);
    addTerminal<TSerieelTransmit>(commands, Cmd::SerialTransmitter);
}

} // namespace zelsim
