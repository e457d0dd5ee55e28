/*
 * Joins a serial device, its text view and a terminal panel into a window, once for sending and
 * once for receiving. The base class builds the panel and loads the settings; the derived
 * constructors then make the device, make a view on it, add their buttons and call setDisplay().
 * On closing, the settings are saved and the device is destroyed.
 */
#include "lab/serial/terminal_windows.h"

#include "cpu/signals.h"
#include "gui/application.h"
#include "lab/serial/baudrate_dialog.h"
#include "lab/serial/receive_display.h"
#include "lab/serial/send_display.h"
#include "lab/serial/terminal_panel.h"

namespace zelsim {

// The section name is used both for reading here and for writing in closed(), so each kind of
// window keeps its own settings.
TSerieelWindow::TSerieelWindow(Text title, Icon icon, const std::string& sectionName,
                               Qt::KeyboardModifier shortcutModifier)
    : zelsimMDIChild(loadString(title), icon), panel(new TerminalPanel(settings, shortcutModifier)),
      section(sectionName), fontWatch(&theApp->fontChanged, [this] { panel->setFont(theApp->textFont); }) {
    settings.read(section);
    panel->addButton("S&ettings", [this] { BaudrateDialog(this, settings).run(); });
}

void TSerieelWindow::setDisplay(QAbstractScrollArea* text) {
    panel->setFont(theApp->textFont);
    panel->setDisplay(text);
    // The panel goes into the window only once it has its text view, which it needs for resizing
    // and painting.
    setWidget(panel);
    resize(450, 250);
}

void TSerieelWindow::closed() {
    // Ends the watch, so a later font change no longer reaches the panel.
    fontWatch.observe(nullptr);
    settings.write(section);
}

// Plain letters are text to be sent here, so the buttons need Alt. The transmitter must exist
// before the display, which watches its busy signal.
TSerieelTransmit::TSerieelTransmit(timerlist& eventList)
    : TSerieelWindow(Text::SerialTransmitter, Icon::SerialTransmitter, "SerieelTransmit", Qt::AltModifier),
      transmitter(std::make_unique<transmit_extern>(settings, pinPD0, eventList)),
      display(new SerialSendDisplay(panel, *transmitter)) {
    panel->addButton("&Send", [this] { transmitter->send(); });
    panel->addButton("S&top", [this] {
        transmitter->stop();
        // Leaves the unsent rest highlighted, ready for the next Send.
        display->stopSending();
    });
    setDisplay(display);
    addEditCommands();
}

// The second function of a command tells whether it is available; Paste has none.
void TSerieelTransmit::addEditCommands() {
    const auto hasSelection = [this] { return display->textCursor().hasSelection(); };
    commands.add(
        Cmd::Undo, [this] { display->undo(); }, [this] { return display->document()->isUndoAvailable(); });
    commands.add(
        Cmd::Cut, [this] { display->cut(); }, hasSelection);
    commands.add(
        Cmd::Copy, [this] { display->copy(); }, hasSelection);
    commands.add(Cmd::Paste, [this] { display->paste(); });
    // textCursor() returns a copy, but removing text through it still changes the document.
    commands.add(
        Cmd::Delete, [this] { display->textCursor().removeSelectedText(); }, hasSelection);
}

void TSerieelTransmit::closed() {
    TSerieelWindow::closed();
    transmitter.reset();
}

// The received text takes no typing, so the letters work the buttons without a modifier. The
// display and errorWatch both watch the same received word: one takes the character, the other the
// error flags.
TSerieelReceive::TSerieelReceive(timerlist& eventList)
    : TSerieelWindow(Text::SerialReceiver, Icon::SerialReceiver, "SerieelReceive", Qt::NoModifier),
      receiver(std::make_unique<receive_extern>(settings, pinPD1, eventList)),
      display(new SerialReceiveDisplay(panel, receiver->received)),
      frameErrorStatus(new WTekst(panel, {250, 3, 70, 20}, WTekst::Kind::Alarm)),
      parityErrorStatus(new WTekst(panel, {340, 3, 70, 20}, WTekst::Kind::Alarm)),
      errorWatch(&receiver->received, [this] { showErrors(); }) {
    panel->addButton("&Clear", [this] { display->clear(); });
    panel->addButton("&Reset", [this] { reset(); });
    setDisplay(display);
    commands.add(
        Cmd::Copy, [this] { display->copy(); }, [this] { return display->hasSelection(); });
}

// Only ever switches an alarm on. A good character after a bad one leaves it lit until reset(),
// and Clear does not touch it.
void TSerieelReceive::showErrors() {
    const std::uint16_t word = receiver->received.get();
    if (word & receive_extern::frameError)
        frameErrorStatus->setText(loadString(Text::FrameError));
    if (word & receive_extern::parityError)
        parityErrorStatus->setText(loadString(Text::ParityError));
}

void TSerieelReceive::reset() {
    // Comes first, so that any text or alarm its change might cause is wiped by the lines below.
    receiver->reset();
    display->clear();
    frameErrorStatus->setText({});
    parityErrorStatus->setText({});
}

void TSerieelReceive::closed() {
    // Saves the settings and ends the font watch before the receiver goes.
    TSerieelWindow::closed();
    receiver.reset();
}

} // namespace zelsim
