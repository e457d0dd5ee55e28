/*
 * Loads icons and cursors as SVG pictures from the Qt resources built into the program, either by
 * a file name or by an Icon value that the table translates into one.
 */
#include "gui/icons.h"

#include "gui/qt_text.h"

#include <QCursor>
#include <QIcon>

#include <algorithm>
#include <utility>

namespace zelsim {

namespace {

// Each value of Icon needs a row here, because loadIcon uses the row it finds without testing for
// the end of the table.
constexpr std::pair<Icon, std::string_view> iconFiles[] = {
    {Icon::Application, "application"},
    {Icon::MemoryList, "memory_list"},
    {Icon::Commands, "commands"},
    {Icon::Disassembler, "disassembler"},
    {Icon::CpuRegisters, "cpu_registers"},
    {Icon::Pins, "pins"},
    {Icon::IoBox, "io_box"},
    {Icon::Sliders, "sliders"},
    {Icon::SerialTransmitter, "serial_transmitter"},
    {Icon::SerialReceiver, "serial_receiver"},
    {Icon::Capacity, "capacity"},
    {Icon::Resistance, "resistance"},
    {Icon::Listing, "listing"},
    {Icon::MemoryDump, "memory_dump"},
    {Icon::Stack, "stack"},
    {Icon::Editor, "editor"},
    {Icon::TimerRegisters, "timer_registers"},
    {Icon::AdRegisters, "ad_registers"},
    {Icon::SerialRegisters, "serial_registers"},
    {Icon::PulseAccumulator, "pulse_accumulator"},
    {Icon::HandshakeRegisters, "handshake_registers"},
    {Icon::PortRegisters, "port_registers"},
    {Icon::CustomWindow, "custom_window"},
    {Icon::Labels, "labels"},
    {Icon::Breakpoints, "breakpoints"},
    {Icon::Component, "component"},
    {Icon::Help, "help"},
};

} // namespace

QIcon loadIcon(Icon icon) {
    // Icon::Pins gives "pins" and so ":/icons/pins.svg".
    return loadIcon(std::ranges::find(iconFiles, icon, &std::pair<Icon, std::string_view>::first)->second);
}

QIcon loadIcon(std::string_view name) { return QIcon(":/icons/" + toQt(name) + ".svg"); }

QCursor loadCursor(std::string_view name) {
    // The hot spot 2, 2 is measured on the 32 by 32 picture, so another size needs other numbers.
    return QCursor(QIcon(":/cursors/" + toQt(name) + ".svg").pixmap(32, 32), 2, 2);
}

} // namespace zelsim
