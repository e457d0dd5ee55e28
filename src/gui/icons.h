// The pictures in gui/resources.
#pragma once

#include <string_view>

class QCursor;
class QIcon;

namespace zelsim {

enum class Icon {
    Application = 1001,
    MemoryList = 1002,
    Commands = 1003,
    Disassembler = 1004,
    CpuRegisters = 1005,
    Pins = 1006,
    IoBox = 1008,
    Sliders = 1009,
    SerialTransmitter = 1010,
    SerialReceiver = 1011,
    Capacity = 1012,
    Resistance = 1013,
    Listing = 1014,
    MemoryDump = 1015,
    Stack = 1017,
    Editor = 1018,
    TimerRegisters = 1019,
    AdRegisters = 1020,
    SerialRegisters = 1021,
    PulseAccumulator = 1022,
    HandshakeRegisters = 1023,
    PortRegisters = 1024,
    CustomWindow = 1025,
    Labels = 1026,
    Breakpoints = 1027,
    Component,
    Help,
};

QIcon loadIcon(Icon icon);
/// By the file's name without ".svg".
QIcon loadIcon(std::string_view name);
/// The hot spot is the tip of the arrow that every cursor has in its top left corner.
QCursor loadCursor(std::string_view name);

} // namespace zelsim
