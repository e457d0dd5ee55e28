/*
 * Shows serial settings as a rate list and two groups of radio buttons, and writes them back
 * together on acceptance. The widgets hold the user's choices until then: the list index stands
 * for a place in baudRates, and the button ids are the mode and parity numbers. The mode decides
 * which parities can be chosen.
 */
#include "lab/serial/baudrate_dialog.h"

#include "core/texts.h"
#include "gui/dialog_buttons.h"
#include "gui/help/help_contexts.h"
#include "lab/hardware/serial_control.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zelsim {

namespace {

// The number of each option becomes its id in the group, which is how the choice is read back
// later. `chosen` must be one of those numbers, because group.button() returns null for an unknown
// id.
QGroupBox* makeChoice(const char* title, QButtonGroup& group,
                      std::initializer_list<std::pair<const char*, int>> options, int chosen) {
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout;
    box->setLayout(column);
    for (const auto& [text, number] : options) {
        auto* button = new QRadioButton(text);
        group.addButton(button, number);
        column->addWidget(button);
    }
    group.button(chosen)->setChecked(true);
    return box;
}

} // namespace

BaudrateDialog::BaudrateDialog(QWidget* owner, serialcontrol& settings)
    : ModalDialog(owner, loadString(Text::SerialSettings)), settings(settings), rateList(new QComboBox),
      modeGroup(new QButtonGroup(this)), parityGroup(new QButtonGroup(this)) {
    for (const std::uint32_t rate : baudRates)
        rateList->addItem(QString::number(rate));
    // The items stand in the order of baudRates, so an index means the same in both; accept()
    // relies on this.
    rateList->setCurrentIndex(settings.rateCode());
    auto* rateColumn = new QVBoxLayout;
    rateColumn->addWidget(labelFor(rateList, "&Baudrate"));
    rateColumn->addWidget(rateList);
    rateColumn->addStretch();

    auto* grid = new QGridLayout(this);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(24);
    grid->addLayout(rateColumn, 0, 0, 2, 1);
    grid->addWidget(makeChoice("Mode", *modeGroup,
                               {{"1&0 bit", serialcontrol::TenBits}, {"1&1 bit", serialcontrol::ElevenBits}},
                               settings.mode.get()),
                    0, 1);
    grid->addWidget(makeChoice("Parity", *parityGroup,
                               {{"&None", serialcontrol::NoParity},
                                {"&Even", serialcontrol::EvenParity},
                                {"&Odd", serialcontrol::OddParity}},
                               settings.parity.get()),
                    1, 1);
    grid->addWidget(dialogButtons(*this, help_context::contents), 2, 0, 1, 2);

    offerParity();
    // idClicked comes from a click by the user and not from setChecked(), so opening the dialog
    // keeps the stored parity. Parity goes back to None before offerParity() runs, or a disabled
    // Even or Odd could stay checked.
    connect(modeGroup, &QButtonGroup::idClicked, this, [this] {
        parityGroup->button(serialcontrol::NoParity)->setChecked(true);
        offerParity();
    });
}

// Even and Odd can be picked only in the eleven bit mode.
void BaudrateDialog::offerParity() {
    for (const int parity : {serialcontrol::EvenParity, serialcontrol::OddParity})
        parityGroup->button(parity)->setEnabled(modeGroup->checkedId() == serialcontrol::ElevenBits);
}

void BaudrateDialog::accept() {
    settings.set(baudRates.at(rateList->currentIndex()), static_cast<serialcontrol::Mode>(modeGroup->checkedId()),
                 static_cast<serialcontrol::Parity>(parityGroup->checkedId()));
    ModalDialog::accept();
}

} // namespace zelsim
