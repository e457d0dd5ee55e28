/*
 * Declares the modal About box, which is complete once constructed.
 */
#pragma once

#include "gui/dialogs/modal_dialog.h"

namespace zelsim {

class zelsimAboutDlg final : public ModalDialog {
public:
    explicit zelsimAboutDlg(QWidget* owner);
};

} // namespace zelsim
