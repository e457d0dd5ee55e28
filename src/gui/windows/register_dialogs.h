// The dialogs that choose the lines of a register window.
#pragma once

#include "debug/model_ref.h"
#include "gui/dialogs/modal_dialog.h"

#include <optional>
#include <vector>

class QLineEdit;

namespace zelsim {

class ModelListBox;

/// Composes a custom-made window.
class zelsimRegisterDialog final : public ModalDialog {
public:
    struct Choice {
        std::string title;
        std::vector<ModelRef> models;
    };

    explicit zelsimRegisterDialog(QWidget* owner);

    /// Runs the dialog; nothing when it is cancelled or no model was chosen.
    std::optional<Choice> ask();
    void accept() override;

private:
    QLayout* makeMoveButtons();
    void add();
    void remove();
    void removeAll();
    void addMemoryPlace();

    QLineEdit* titleField;
    ModelListBox* candidateBox;
    ModelListBox* windowBox;
    /// What windowBox shows sorted, in the order that the window will have.
    std::vector<ModelRef> chosen;
};

/// Offers the lines that were removed from a window.
class zelsimRegFieldDialog final : public ModalDialog {
public:
    zelsimRegFieldDialog(QWidget* owner, const std::string& caption, const std::vector<ModelRef>& removed);

    /// Runs the dialog and answers the models to put back.
    std::vector<ModelRef> ask();

private:
    ModelListBox* box;
};

} // namespace zelsim
