// The dialog in which the user wires the models of one component window to nodes of the chip.
#pragma once

#include "com/connection_plan.h"
#include "gui/dialogs/modal_dialog.h"

class QListWidget;

namespace zelsim {

class COMConnectionDialog final : public ModalDialog {
public:
    COMConnectionDialog(COMComponentClient& client, const COMComponent& component, int window);

    void accept() override;

private:
    void layOut();
    void refreshModelList();
    void modelSelected();
    void connectSelected();
    void disconnectSelected();
    void newNode();

    ConnectionPlan plan;
    /// One for each line of `nodeList`.
    std::vector<ModelRef> nodes;
    QListWidget* nodeList;
    QListWidget* modelList;
};

} // namespace zelsim
