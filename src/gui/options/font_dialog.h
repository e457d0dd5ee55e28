// Chooses the text font: one of fixed pitch, of 3 to 30 points. Qt's own font dialog can not limit the size.
#pragma once

#include "gui/dialogs/modal_dialog.h"

class QCheckBox;
class QListWidget;
class QSpinBox;

namespace zelsim {

class FontDialog final : public ModalDialog {
public:
    FontDialog(QWidget* owner, const QFont& start);

    [[nodiscard]] QFont chosenFont() const;

private:
    QListWidget* families;
    QSpinBox* points;
    QCheckBox* bold;
    QCheckBox* italic;
};

} // namespace zelsim
