// The two serial terminals ("serieel" is Dutch for serial): the transmitter sends text into the chip's RxD pin, the
// receiver shows what comes out of its TxD pin. Each keeps its settings in its own section of the settings file.
#pragma once

#include "core/texts.h"
#include "core/watcher.h"
#include "gui/mdi_child.h"
#include "lab/hardware/receive_extern.h"
#include "lab/hardware/transmit_extern.h"
#include "platform/profile.h"

class QAbstractScrollArea;

namespace zelsim {

class SerialReceiveDisplay;
class SerialSendDisplay;
class TerminalPanel;
class WTekst;

class TSerieelWindow : public zelsimMDIChild {
public:
    serialcontrol settings;

protected:
    TSerieelWindow(Text title, Icon icon, const std::string& sectionName, Qt::KeyboardModifier shortcutModifier);

    void setDisplay(QAbstractScrollArea* text);
    void closed() override;

    TerminalPanel* panel;

private:
    Profile section;
    Watcher<Bit> fontWatch;
};

class TSerieelTransmit final : public TSerieelWindow {
public:
    explicit TSerieelTransmit(timerlist& eventList);

private:
    void addEditCommands();
    void closed() override;

    std::unique_ptr<transmit_extern> transmitter;
    SerialSendDisplay* display;
};

class TSerieelReceive final : public TSerieelWindow {
public:
    explicit TSerieelReceive(timerlist& eventList);

private:
    void showErrors();
    void reset();
    void closed() override;

    std::unique_ptr<receive_extern> receiver;
    SerialReceiveDisplay* display;
    WTekst* frameErrorStatus;
    WTekst* parityErrorStatus;
    Watcher<Word> errorWatch;
};

} // namespace zelsim
