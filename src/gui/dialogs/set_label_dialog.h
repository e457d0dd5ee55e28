// Asks for a name and a value, and stores the label itself.
#pragma once

#include "gui/dialogs/modal_dialog.h"

class QLineEdit;

namespace zelsim {

class zelsimSetLabelDialog final : public ModalDialog {
public:
    explicit zelsimSetLabelDialog(QWidget* owner, const std::string& initialValue = "0");

    void accept() override;

private:
    void refuseName(const std::string& message, std::size_t position);

    QLineEdit* nameField;
    QLineEdit* valueField;
};

} // namespace zelsim
