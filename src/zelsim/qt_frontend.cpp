/*
 * Carries out the engine's requests by opening a dialog, a message box or the help, or by passing
 * them to the command window or theApp. The asking methods run their dialog to its end before they
 * return, so the caller simply waits for the answer. Apart from the help file name and the busy
 * count no state is kept between calls.
 */
#include "zelsim/qt_frontend.h"

#include "gui/application.h"
#include "gui/dialog_buttons.h"
#include "gui/dialogs/assembler_dialog.h"
#include "gui/dialogs/breakpoint_dialog.h"
#include "gui/dialogs/file_dialogs.h"
#include "gui/dialogs/modal_dialog.h"
#include "gui/help/help_window.h"
#include "gui/message_box.h"
#include "gui/qt_text.h"
#include "gui/windows/command_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zelsim {

void QtFrontend::showOutput(const std::string& line) {
    // Without a command window the line is dropped.
    if (theCommandWindow)
        theCommandWindow->addOutputLine(line);
}

void QtFrontend::warn(const std::string& caption, const std::string& text) {
    messageBox(caption, text, BoxIcon::Exclamation, Modality::System);
}

bool QtFrontend::askYesNo(const std::string& caption, const std::string& text) { return questionBox(caption, text); }

// Nullopt means that the dialog was cancelled; an emptied field that is confirmed answers an empty
// string instead.
std::optional<std::string> QtFrontend::askText(const std::string& title, const std::string& prompt,
                                               const std::string& initial, std::size_t maxLength) {
    ModalDialog dialog(nullptr, title);
    dialog.setMinimumWidth(360);
    // Made without a parent; adding it to the layout hands it to the dialog, which deletes it.
    auto* field = new QLineEdit(toQt(initial));
    field->setMaxLength(static_cast<int>(maxLength));
    // Comes after setMaxLength, which drops the selection when it has to cut the initial text.
    // With all selected, the first key typed replaces the old text.
    field->selectAll();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(labelFor(field, toQt(prompt)));
    layout->addWidget(field);
    layout->addWidget(dialogButtons(dialog));
    field->setFocus();
    if (!dialog.run())
        return std::nullopt;
    return toStd(field->text());
}

std::optional<std::uint32_t> QtFrontend::askValue(const std::string& title, const std::string& prompt, Radix radix,
                                                  int bitWidth, std::uint32_t value) {
    return zelsimExpressionDialog2(nullptr, radix, bitWidth, value, title, prompt).ask();
}

std::optional<std::uint32_t> QtFrontend::askCorrection(const std::string& title, const std::string& prompt, Radix radix,
                                                       const std::string& text) {
    return zelsimExpressionDialog1(nullptr, radix, title, prompt, text).ask();
}

void QtFrontend::runBreakpointDialog() { zelsimBreakPointDialog(nullptr).run(); }

bool QtFrontend::runLineAssembler() { return AssemblerDialog(nullptr).run(); }

std::optional<std::string> QtFrontend::askFile(const std::string& filter) { return FileDialog(nullptr, filter).ask(); }

void QtFrontend::showHelp(unsigned context) { showHelpTopic(helpFileName, context); }

// The main window's cursor, not the program's: a dialog that opens meanwhile keeps its arrow.
void QtFrontend::setBusy(bool busy) {
    // Calls may nest, and each true needs its own false. After true, true, false the depth is 1
    // and the wait cursor stays; the next false brings it to 0 and restores the normal cursor.
    busyDepth += busy ? 1 : -1;
    if (busyDepth > 0)
        theApp->mainWindow()->setCursor(Qt::WaitCursor);
    else
        theApp->mainWindow()->unsetCursor();
}

void QtFrontend::processEvents() { theApp->processEvents(); }

} // namespace zelsim
