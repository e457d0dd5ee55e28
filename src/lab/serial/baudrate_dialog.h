#pragma once

#include "gui/dialogs/modal_dialog.h"

class QButtonGroup;
class QComboBox;

namespace zelsim {

struct serialcontrol;

/// Edits the settings of a serial terminal; they change only at OK.
class BaudrateDialog final : public ModalDialog {
public:
    BaudrateDialog(QWidget* owner, serialcontrol& settings);

    void accept() override;

private:
    void offerParity();

    serialcontrol& settings;
    QComboBox* rateList;
    QButtonGroup* modeGroup;   // The buttons' numbers are the modes,
    QButtonGroup* parityGroup; // and the parities.
};

} // namespace zelsim
