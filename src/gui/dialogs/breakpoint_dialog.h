// Sets a breakpoint on any named value or memory place. The model checks the value and the count, and reports on them.
#pragma once

#include "debug/model_ref.h"
#include "gui/dialogs/modal_dialog.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace zelsim {

class zelsimBreakPointDialog : public ModalDialog {
public:
    /// Starts on the program counter.
    explicit zelsimBreakPointDialog(QWidget* owner);

    void accept() override;

protected:
    zelsimBreakPointDialog(QWidget* owner, AUIModel& initial);

    /// Selects the value, so that typing replaces it.
    void focusValue();

private:
    void arrange();
    void offer(AUIModel& model);
    void select(AUIModel& model);
    void showValue();
    void askMemoryPlace();

    QComboBox* nameBox;
    QComboBox* operatorBox;
    QLineEdit* valueField;
    QLineEdit* countField;
    std::vector<ModelRef> models; // In the order of the name box.
};

class singleBreakpointDialog final : public zelsimBreakPointDialog {
public:
    singleBreakpointDialog(QWidget* owner, AUIModel& model) : zelsimBreakPointDialog(owner, model) { focusValue(); }
};

} // namespace zelsim
