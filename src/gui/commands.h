// Menus, tool bar and accelerator keys send commands by number. Every window has a CommandTable, and so has the
// application; a command goes to the active window's table when that knows it, else to the application's.
#pragma once

#include <functional>
#include <map>

namespace zelsim {

enum class Cmd {
    None = 0,

    New = 101,
    Open = 102,
    Save = 103,
    SaveAs = 104,
    Print = 105,
    PrinterSetup = 106,
    Assemble = 107,
    AssemblerOptions = 111,
    SimulatorOptions = 112,
    Font = 113,
    DefaultOptions = 114,
    Exit = 24310,

    Undo = 24321,
    Cut = 24322,
    Copy = 24323,
    Paste = 24324,
    Delete = 24325,
    Find = 24351,
    Replace = 24352,
    SearchAgain = 24353,

    CpuRegisters = 402,
    PortRegisters = 403,
    TimerRegisters = 404,
    SerialRegisters = 405,
    PulseAccumulator = 406,
    AdRegisters = 407,
    HandshakeRegisters = 408,
    PortAPins = 411,
    PortBPins = 412,
    PortCPins = 413,
    PortDPins = 414,
    PortEPins = 415,
    OtherPins = 416,
    CustomWindow = 421,
    Stack = 422,
    MemoryList = 423,
    MemoryDump = 425,
    Disassembler = 428,
    IoBox = 429,
    Sliders = 430,
    Resistance = 431,
    Capacity = 432,
    SerialReceiver = 433,
    SerialTransmitter = 434,
    Connect = 24000, // the components follow, up to 24020

    Run = 501,
    RunUntil = 502,
    RunFrom = 503,
    Step = 504,
    Stop = 505,
    Reset = 506,
    SetPc = 1000,
    SetSp = 1001,

    SetLabel = 601,
    RemoveLabels = 602,
    RemoveAllLabels = 603,
    StandardLabels = 604,
    LabelList = 605,
    SetBreakpoint = 701,
    RemoveBreakpoints = 702,
    RemoveAllBreakpoints = 703,
    BreakpointList = 704,

    Cascade = 24361,
    Tile = 24362,
    TileHorizontal = 24363,
    ArrangeIcons = 24364,
    HelpContents = 901,
    About = 902,

    // Only in the popup menus of windows.
    RemovePcBreakpoints = 163,
    PlaceSp = 167,
    FirstError = 480,
    LastError = 481,
    NextError = 482,
    PreviousError = 483,
    ToggleBreakpoint = 491,
    PlacePc = 492,
    RunUntilLine = 493,
    EditSource = 496,
    ExecuteCommands = 497,
    SetLineBreakpoint = 1571,
    ChooseLineBreakpoints = 1572,
    RemoveLineBreakpoints = 1573,
    Binary = 1574,
    Octal = 1575,
    Decimal = 1576,
    Hexadecimal = 1577,
    SetLineLabel = 1578,
    ChooseLineLabels = 1579,
    RemoveLineLabels = 1580,
    RemoveLines = 1581,
    AddRemovedLines = 1582,
    RepeatCommand = 3506,
    CommandHelp = 3507,
};

class CommandTable {
public:
    using Handler = std::function<void()>;
    using Enabler = std::function<bool()>;

    /// Without an enabler the command is always enabled. Replaces an earlier row for the command.
    void add(Cmd command, Handler handler, Enabler enabler = {});
    /// Keeps the command disabled here, whatever the application would do with it.
    void block(Cmd command);

    [[nodiscard]] bool knows(Cmd command) const { return rows.contains(command); }
    [[nodiscard]] bool isEnabled(Cmd command) const;
    /// Calls the handler, if there is one, without asking the enabler.
    void execute(Cmd command) const;

private:
    struct Row {
        Handler handler;
        Enabler enabler;
    };
    std::map<Cmd, Row> rows;
};

/// The enabler of most commands.
bool notRunning();

} // namespace zelsim
