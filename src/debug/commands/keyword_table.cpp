#include "debug/commands/keyword_table.h"

#include "debug/commands/breakpoint_commands.h"
#include "debug/commands/help_commands.h"
#include "debug/commands/label_commands.h"
#include "debug/commands/load_commands.h"
#include "debug/commands/run_commands.h"
#include "debug/commands/state_commands.h"
#include "debug/commands/view_commands.h"

namespace zelsim {

namespace {

using enum CommandTopic;

template <class Kind, auto... arguments>
std::unique_ptr<Command> make() {
    return std::make_unique<Kind>(arguments...);
}

constexpr KeywordRow rows[] = {
    {"GO R RUN START", make<CommandRun>, Run},
    {"T ST STEP", make<CommandStep>, Step},
    {"GT GOUNTIL RT RUNUNTIL", make<CommandRunUntil>, RunUntil},
    {"LFILE LS19 LOADFILE", make<CommandLoadMemory>, LoadMemory},
    {"LMAP LOADMAP", make<CommandLoadMap>, LoadMap},
    {"LLST LLIST LOADLIST", make<CommandLoadList>, LoadList},
    {"LCMD LOADCOMMANDS", make<CommandLoadCommands>},
    {"LSRC LASM LOADSOURCE", make<CommandLoadAssemblerCode>},
    {"ABOUT INFO WIE WAT", make<CommandAbout>, About},
    {"HELP HE H", make<CommandHelp>, Commands},
    {"HEX HEXADECIMAL", make<CommandTalstelsel, Radix::Hexadecimal>, Hexadecimal},
    {"DEC DECIMAL", make<CommandTalstelsel, Radix::Decimal>, Decimal},
    {"OCT OCTAL", make<CommandTalstelsel, Radix::Octal>, Octal},
    {"BIN BINARY", make<CommandTalstelsel, Radix::Binary>, Binary},
    {"HEXA HEXADECIMALALL", make<CommandTalstelselAll, Radix::Hexadecimal>, HexadecimalAll},
    {"DECA DECIMALALL", make<CommandTalstelselAll, Radix::Decimal>, DecimalAll},
    {"OCTA OCTALALL", make<CommandTalstelselAll, Radix::Octal>, OctalAll},
    {"BINA BINARYALL", make<CommandTalstelselAll, Radix::Binary>, BinaryAll},
    {"TT STT STEPUNTIL", make<CommandStepUntil>, StepUntil},
    {"DA DIS DISASSEMBLE P PRINT L LIST", make<CommandDisassemble>, Disassemble},
    {"STACK PS PRINTSTACK LISTSTACK", make<CommandShowStack>, ShowStack},
    {"DISPLAY PM PRINTMEMORY MP MEMORYPRINT LM LISTMEMORY ML MEMORYLIST PG PRINTGEHEUGEN GP GEHEUGENPRINT LG "
     "LISTGEHEUGEN GL GEHEUGENLIST",
     make<CommandShowMemory>, ShowMemory},
    {"MEM MEMORY SM SETMEMORY MS MEMORYSET GEH GEHEUGEN SG SETGEHEUGEN GS GEHEUGENSET", make<CommandModifyMemory>,
     ModifyMemory},
    {"MM MEMORYMAP MAPMEMORY GI GEHEUGENINDELING IG INDELINGGEHEUGEN", make<CommandMapMemory>},
    {"AS ASS ASM ASSEMBLER", make<CommandLineAssembler>},
    {"REG REGISTERS RP REGISTERPRINT PR PRINTREGISTERS RL REGISTERLIST LR LISTREGISTERS",
     make<CommandPrintRegisterViews>, PrintRegisters},
    {"PIN PINS PP PINPRINT PRINTPINS PINLIST LISTPINS", make<CommandPrintPinViews>, PrintPins},
    {"SL SETLABEL LS LABELSET LABEL", make<CommandSymbool>, SetLabel},
    {"DL DELETELABEL LD LABELDELETE", make<CommandDeleteSymbool>, DeleteLabel},
    {"PL PRINTLABEL LP LABELPRINT LL LISTLABEL LABELLIST", make<CommandPrintSymbool>, PrintLabel},
    {"SSL SETSTANDARDLABELS SDL SETDEFAULTLABELS", make<CommandStandardSymbols>, SetStandardLabels},
    {"DSL DELETESTANDARDLABELS DDL DELETEDEFAULTLABELS", make<CommandDeleteStandardSymbols>, DeleteStandardLabels},
    {"DLA DELETELABELALL DAL DELETEALLLABELS", make<CommandDeleteAllSymbols>, DeleteAllLabels},
    {"PLA PRINTLABELALL PAL PRINTALLLABELS LLA LISTLABELALL LAL LISTALLLABELS", make<CommandPrintAllSymbols>,
     PrintAllLabels},
    {"PN PRINTNAME NP NAMEPRINT LN LISTNAME NL NAMELIST", make<CommandPrintUIModel>, PrintName},
    {"PNA PRINTNAMEALL PAN PRINTALLNAMES LNA LISTNAMEALL LAN LISTALLNAMES", make<CommandPrintAllUIModels>,
     PrintAllNames},
    {"BR BREAKPOINT BS BREAKPOINTSET SB SBR SETBREAKPOINT", make<CommandCreateBreakpoint>, SetBreakpoint},
    {"B1 BR1 SB1 BS1", make<CommandCreateBreakpointN, 1>, SetNumberedBreakpoint},
    {"B2 BR2 SB2 BS2", make<CommandCreateBreakpointN, 2>, SetNumberedBreakpoint},
    {"B3 BR3 SB3 BS3", make<CommandCreateBreakpointN, 3>, SetNumberedBreakpoint},
    {"B4 BR4 SB4 BS4", make<CommandCreateBreakpointN, 4>, SetNumberedBreakpoint},
    {"DB DBR DELETEBREAKPOINT BD BREAKPOINTDELETE", make<CommandDeleteBreakpoint>, DeleteBreakpoint},
    {"DB1 BD1", make<CommandDeleteBreakpointN, 1>, DeleteNumberedBreakpoint},
    {"DB2 BD2", make<CommandDeleteBreakpointN, 2>, DeleteNumberedBreakpoint},
    {"DB3 BD3", make<CommandDeleteBreakpointN, 3>, DeleteNumberedBreakpoint},
    {"DB4 BD4", make<CommandDeleteBreakpointN, 4>, DeleteNumberedBreakpoint},
    {"PB PBR PRINTBREAKPOINT BP BREAKPOINTPRINT LB LBR LISTBREAKPOINT BL BREAKPOINTLIST", make<CommandPrintBreakpoint>,
     PrintBreakpoint},
    {"PBR1 BP1 BL1 LB1", make<CommandPrintBreakpointN, 1>, PrintNumberedBreakpoint},
    {"PBR2 BP2 BL2 LB2", make<CommandPrintBreakpointN, 2>, PrintNumberedBreakpoint},
    {"PBR3 BP3 BL3 LB3", make<CommandPrintBreakpointN, 3>, PrintNumberedBreakpoint},
    {"PBR4 BP4 BL4 LB4", make<CommandPrintBreakpointN, 4>, PrintNumberedBreakpoint},
    {"DBA DBRA DELETEBREAKPOINTALL DAB DELETEALLBREAKPOINTS BDA BREAKPOINTDELETEALL BAD BREAKPOINTALLDELETE",
     make<CommandDeleteAllBreakpoints>, DeleteAllBreakpoints},
    {"PBA PBRA PRINTBREAKPOINTALL PAB PRINTALLBREAKPOINTS BPA BREAKPOINTPRINTALL BAP BREAKPOINTALLPRINT LBA LBRA "
     "LISTBREAKPOINTALL LAB LISTALLBREAKPOINTS BLA BREAKPOINTLISTALL BAL BREAKPOINTALLLIST",
     make<CommandPrintAllBreakpoints>, PrintAllBreakpoints},
    {"STOP", make<CommandStop>, Stop},
    {"VA VIEWALL", make<CommandCreateAllViews>},
    {"DVA DELETEVIEWALL DAV DELETEALLVIEWS", make<CommandDeleteAllViews>},
    {"PVA PRINTVIEWALL PAV PRINTALLVIEWS LVA LISTVIEWALL LAV LISTALLVIEWS", make<CommandPrintAllViews>},
    {"V VIEW SV SETVIEW VS VIEWSET", make<CommandCreateView>},
    {"DV DELETEVIEW VD VIEWDELETE", make<CommandDeleteView>},
    {"PV PRINTVIEW VP VIEWPRINT LV LISTVIEW VL VIEWLIST", make<CommandPrintView>},
    {"CV COMPAREVIEWS SCV SETCOMPAREVIEWS", make<CommandInsertCompareViews>},
    {"DCV DELETECOMPAREVIEWS", make<CommandDeleteCompareViews>},
    {"PCV PRINTCOMPAREVIEWS LCV LISTCOMPAREVIEWS", make<CommandPrintCompareViews>},
};

} // namespace

std::span<const KeywordRow> keywordTable() { return rows; }

} // namespace zelsim
