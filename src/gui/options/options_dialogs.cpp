/*
 * Builds the two options dialogs and moves their values between the controls and a section of the
 * settings. Each flag passes through bind, which sets the button from the settings and remembers
 * it with its key. OK runs accept, which writes every remembered flag back, and the assembler
 * dialog saves its start address before that. Without accept nothing is written.
 */
#include "gui/options/options_dialogs.h"

#include "cpu/memory.h"
#include "gui/dialog_buttons.h"
#include "gui/dialogs/expression_dialog.h"
#include "gui/help/help_contexts.h"
#include "gui/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zelsim {

namespace {

constexpr const char* startAddressKey = "AssBeginAdres";

// Stacks the widgets from top to bottom and returns the parent in its own type, so that calls can
// be nested.
template <class Parent>
Parent* column(Parent* parent, std::initializer_list<QWidget*> widgets) {
    auto* layout = new QVBoxLayout(parent);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return parent;
}

QGroupBox* group(const char* title, std::initializer_list<QWidget*> widgets) {
    return column(new QGroupBox(title), widgets);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* owner, Text title, const char* sectionName)
    : ModalDialog(owner, loadString(title)), section(sectionName) {}

void OptionsDialog::bind(QAbstractButton* button, const char* key, bool fallback) {
    button->setChecked(section.getFlag(key, fallback));
    // Only the pointer to the key is kept, so the key must outlive the dialog, as a string literal
    // does.
    flags.emplace_back(button, key);
}

QCheckBox* OptionsDialog::checkBox(const char* text, const char* key, bool fallback) {
    auto* box = new QCheckBox(text, this);
    bind(box, key, fallback);
    return box;
}

void OptionsDialog::accept() {
    // Flags are written whether they changed or not, so a default that was missing from the
    // settings is stored at the first OK.
    for (const auto& [button, key] : flags)
        section.writeFlag(key, button->isChecked());
    ModalDialog::accept();
}

zelsimOptionsDialog::zelsimOptionsDialog(QWidget* owner) : OptionsDialog(owner, Text::SimulatorOptions, "Simulator") {
    column(this, {group("On opening a S19 file",
                        {checkBox("&Remove currently set labels before loading", "LoadStandardLabels", true),
                         checkBox("R&eset 68HC11 after loading", "ResetOnLoad", true),
                         checkBox("&Look for a LST or MAP file to load new labels", "AutomaticLoadLabels", true)}),
                  group("Reset options", {checkBox("&Conferm reset", "ConfermReset", true)}),
                  dialogButtons(*this, help_context::simulatorOptions)});
}

zelassOptionsDialog::zelassOptionsDialog(QWidget* owner) : OptionsDialog(owner, Text::AssemblerOptions, "Assembler") {
    column(this, {makeSourceGroup(), makeOutputGroup(), dialogButtons(*this, help_context::assemblerOptions)});
}

QWidget* zelassOptionsDialog::makeSourceGroup() {
    auto* decimal = new QRadioButton("&Decimal");
    auto* hexadecimal = new QRadioButton("He&xadecimal");
    // One flag serves both radio buttons, so only this one is bound. The other must be set by
    // hand, as the two do not share a parent yet and do not exclude each other.
    bind(hexadecimal, "AssGetalIsHex", false);
    decimal->setChecked(!hexadecimal->isChecked());
    // Without a stored address the field shows the first ROM address.
    startAddress = new QLineEdit(toQt(section.getString(startAddressKey, addressText(theMemory->firstROMAddress()))));

    auto* source = new QGroupBox("Source file");
    auto* form = new QFormLayout(source);
    form->addRow(group("Default numeral system", {decimal, hexadecimal}));
    form->addRow("Default ORG &address", startAddress);
    return source;
}

QWidget* zelassOptionsDialog::makeOutputGroup() {
    QCheckBox* listFile = checkBox("&Listfile", "Listfile", true);
    QWidget* details = column(new QWidget, {checkBox("Include label&table", "LabelTable", true),
                                            checkBox("&Expand included files", "ExpandInclude", true)});
    details->layout()->setContentsMargins(20, 0, 0, 0);
    // toggled reports changes only, so the first state is set here. Boxes that are disabled keep
    // their ticks and are still saved.
    details->setEnabled(listFile->isChecked());
    connect(listFile, &QCheckBox::toggled, details, &QWidget::setEnabled);
    // The box is never seen, but it is bound like the others, so OK writes back the value that was
    // read.
    checkBox("List &window", "ListWindow", true)->hide();
    return group("Assembler output", {listFile, details, checkBox("&S19-file", "S19file", false)});
}

void zelassOptionsDialog::accept() {
    // If readAddress yields no address, the stored one stays, while the flags are still saved and
    // the dialog closes.
    if (const auto address = readAddress(toStd(startAddress->text()), Text::SetAddress, Text::DefaultOrgPrompt, this))
        section.writeString(startAddressKey, addressText(*address));
    OptionsDialog::accept();
}

} // namespace zelsim
