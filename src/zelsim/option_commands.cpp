/*
 * Registers the commands that open the option dialogs, choose the text font and reset the
 * settings. Both font paths end in useTextFont, which stores the font in theApp before it sets
 * fontChanged, so that code reacting to the flag finds the new font.
 */
#include "zelsim/command_groups.h"

#include "gui/message_box.h"
#include "gui/options/font_dialog.h"
#include "gui/options/options_dialogs.h"
#include "gui/text_font.h"
#include "platform/profile.h"
#include "zelsim/zelsim_app.h"

namespace zelsim {

namespace {

void useTextFont(const QFont& font) {
    theApp->textFont = font;
    theApp->fontChanged.set(true);
}

void chooseFont() {
    FontDialog dialog(theApp->mainWindow(), theApp->textFont);
    if (!dialog.run())
        return;
    saveTextFont(dialog.chosenFont());
    useTextFont(dialog.chosenFont());
}

void setDefaultOptions() {
    if (!questionBox(simulatorMessageCaption,
                     "Do you want to reset all options to their default values (and remove the ini file)?"))
        return;
    // The file goes first, so that loadTextFont runs without it and its answer replaces the font
    // in use at once.
    removeSettingsFile();
    useTextFont(loadTextFont());
}

} // namespace

void addOptionCommands(zelsimApp& app) {
    app.commands.add(Cmd::AssemblerOptions, [] { zelassOptionsDialog(theApp->mainWindow()).run(); });
    app.commands.add(Cmd::SimulatorOptions, [] { zelsimOptionsDialog(theApp->mainWindow()).run(); });
    app.commands.add(Cmd::Font, chooseFont);
    app.commands.add(Cmd::DefaultOptions, setDefaultOptions);
}

} // namespace zelsim
