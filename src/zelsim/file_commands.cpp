/*
 * Opens files by their extension: programs are loaded into the simulated memory, label and command
 * files go to their loaders, and the rest goes to an editor. Loading a program also sets the
 * window title, the PC and, if a map or list file lies beside it, the labels. New, Open and Exit
 * are offered only while no program runs.
 */
#include "zelsim/command_groups.h"

#include "cpu/kern.h"
#include "debug/commands/load_commands.h"
#include "gui/dialogs/file_dialogs.h"
#include "gui/editor/edit_window.h"
#include "gui/message_box.h"
#include "gui/program/listing_window.h"
#include "gui/qt_text.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

constexpr std::uint16_t resetVector = 0xFFFE;
constexpr std::uint16_t emptyVector = 0xFFFF;
constexpr std::uint16_t usualProgramStart = 0xC000;

// The reset comes first: it loads the PC from the vector, also from an empty one.
void setPCAfterLoad(bool reset) {
    if (reset)
        resetChip();
    // The vector is read after loading, since the program may bring its own. A word of 0xC100
    // there starts at 0xC100; 0xFFFF gives 0xC000.
    const std::uint16_t start = theMemory->readWord(resetVector);
    theKern->regPC.set(start == emptyVector ? usualProgramStart : start);
}

// The path is a copy, so replace_extension leaves the caller's name alone: DEMO.S19 gives
// DEMO.MAP. Only a readable file is returned.
std::optional<std::string> fileBeside(std::filesystem::path program, const char* extension) {
    const std::filesystem::path file = findFile(program.replace_extension(extension));
    if (canReadFile(file))
        return file;
    return std::nullopt;
}

void loadLabelsForProgram(const std::string& name, bool automatic, bool removeFirst) {
    const std::optional<std::string> map = fileBeside(name, ".MAP");
    // A map file wins if both exist. With neither, the function returns before the label table is
    // touched, even if removeFirst is set.
    const std::optional<std::string> list = fileBeside(name, ".LST");
    if (!map && !list)
        return;
    const Text caption = map ? Text::LoadMapFileCaption : Text::LoadLstFileCaption;
    if (!automatic && !questionBox(loadString(caption), loadString(Text::LoadIncludedLabels)))
        return;
    if (removeFirst)
        theLabelTable->removeAll();
    // The standard labels come on top of a list file's, but only instead of a map file's.
    if (map ? !CommandLoadMap().loadFile(*map) : CommandLoadList().loadFile(*list))
        theLabelTable->setStandardLabels();
}

void loadProgram(const std::string& name) {
    // An open listing belongs to the previous program, so it is discarded before the new one is
    // read.
    if (auto* listing = theApp->findWindow<ListWindow>())
        listing->discard();
    const bool loaded = CommandLoadMemory().loadFile(name);
    // After a failed load the title shows the application name alone, and PC and labels stay as
    // they are.
    const QString suffix = loaded ? " - " + toQt(findFile(name).string()) : "";
    theApp->mainWindow()->setWindowTitle(applicationName + suffix);
    if (!loaded)
        return;
    const Profile options("Simulator");
    setPCAfterLoad(options.getFlag("ResetOnLoad", false));
    loadLabelsForProgram(name, options.getFlag("AutomaticLoadLabels", true),
                         options.getFlag("LoadStandardLabels", false));
}

template <class Dialog, class Load>
void loadOrEdit(const std::string& name) {
    // The user decides between loading and editing; with neither choice nothing happens.
    const OpenChoice choice = Dialog(theApp->mainWindow()).ask();
    if (choice == OpenChoice::Load)
        Load().loadFile(name);
    else if (choice == OpenChoice::Edit)
        openEditor(name);
}

void openFile(const std::string& name) {
    // A named object, so that it lives until the function returns, through the whole load.
    const BusyCursor busy;
    if (hasExtension(name, ".S19"))
        loadProgram(name);
    else if (hasExtension(name, ".LST"))
        loadOrEdit<OpenLSTDialog, CommandLoadList>(name);
    else if (hasExtension(name, ".MAP"))
        CommandLoadMap().loadFile(name);
    else if (hasExtension(name, ".CMD"))
        loadOrEdit<OpenCMDDialog, CommandLoadCommands>(name);
    else
        openEditor(name);
}

void chooseAndOpenFile() {
    if (const std::optional<std::string> name = MyFileOpenDialog(theApp->mainWindow()).ask())
        openFile(*name);
}

// Gives the table a function without parameters to call; the editor opens without a file name.
void newFile() { openEditor(); }

// Goes through the frame's closeEvent, so canClose can still refuse.
void closeMainWindow() { theApp->mainWindow()->close(); }

} // namespace

void addFileCommands(zelsimApp& app) {
    app.commands.add(Cmd::New, newFile, notRunning);
    app.commands.add(Cmd::Open, chooseAndOpenFile, notRunning);
    app.commands.add(Cmd::Exit, closeMainWindow, notRunning);
}

} // namespace zelsim
