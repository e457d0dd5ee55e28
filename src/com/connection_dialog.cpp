/*
 * Shows a component's models beside the nodes that fit the selected one, and lets the user pair
 * them. The buttons write choices into `plan` and redraw the model lines from it; selecting a
 * model refills the node list. OK applies the plan, while Cancel drops the choices but not the
 * nodes already made.
 */
#include "com/connection_dialog.h"

#include "gui/message_box.h"
#include "gui/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zelsim {

namespace {

// Asks for the selection first, as a list can have a current row with nothing selected; the plan
// takes -1 as no model.
int selectedRow(const QListWidget& list) { return list.selectedItems().isEmpty() ? -1 : list.currentRow(); }

/// The selection stays on the same line number.
void refill(QListWidget& list, const std::vector<std::string>& lines) {
    // Keeps the refill from reporting selection changes. Otherwise redrawing the model lines would
    // run modelSelected and rebuild the node list as well.
    const QSignalBlocker blocker(list);
    const int selected = selectedRow(list);
    list.clear();
    for (const std::string& line : lines)
        list.addItem(toQt(line));
    // Row -1 leaves nothing selected.
    list.setCurrentRow(selected);
}

} // namespace

COMConnectionDialog::COMConnectionDialog(COMComponentClient& client, const COMComponent& component, int window)
    : ModalDialog(nullptr, loadString(Text::ConnectComponent) + component.name()), plan(client, component, window),
      nodeList(new QListWidget(this)), modelList(new QListWidget(this)) {
    layOut();
    refreshModelList();
    // Connected before the first row is selected, so that this selection fills the node list.
    connect(modelList, &QListWidget::itemSelectionChanged, this, [this] { modelSelected(); });
    modelList->setCurrentRow(0);
}

void COMConnectionDialog::layOut() {
    const auto button = [this](const char* text, void (COMConnectionDialog::*handler)()) {
        auto* made = new QPushButton(text, this);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    QPushButton* connectButton = button("&Connect", &COMConnectionDialog::connectSelected);
    connectButton->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(connectButton);
    buttons->addWidget(button("&Disconnect", &COMConnectionDialog::disconnectSelected));
    buttons->addStretch();
    buttons->addWidget(button("OK", &COMConnectionDialog::accept));
    buttons->addWidget(button("Cancel", &COMConnectionDialog::reject));

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelFor(nodeList, "&MC68HC11 nodes:"), 0, 0);
    grid->addWidget(nodeList, 1, 0);
    grid->addWidget(button("&New node", &COMConnectionDialog::newNode), 2, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(labelFor(modelList, "C&omponent nodes:"), 0, 2);
    grid->addWidget(modelList, 1, 2, 2, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 3);
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 24);
}

void COMConnectionDialog::refreshModelList() { refill(*modelList, plan.lines()); }

void COMConnectionDialog::modelSelected() {
    nodes = plan.nodesFor(selectedRow(*modelList));
    std::vector<std::string> names;
    names.reserve(nodes.size());
    for (const ModelRef& node : nodes)
        names.push_back(node->name());
    refill(*nodeList, names);
}

void COMConnectionDialog::connectSelected() {
    // Line `row` shows nodes[row], because modelSelected fills both in the same order.
    if (const int row = selectedRow(*nodeList); row >= 0)
        plan.choose(selectedRow(*modelList), nodes[row]);
    refreshModelList();
}

void COMConnectionDialog::disconnectSelected() {
    plan.choose(selectedRow(*modelList), {});
    refreshModelList();
}

void COMConnectionDialog::newNode() {
    plan.makeNodeFor(selectedRow(*modelList));
    // Fetches the nodes again, so that a new one that fits appears in its sorted place.
    modelSelected();
}

void COMConnectionDialog::accept() {
    plan.apply();
    QDialog::accept();
}

} // namespace zelsim
