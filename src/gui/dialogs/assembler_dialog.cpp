/*
 * Assembles one line at a fixed address whenever the base dialog checks its text, and passes the
 * errors on to its list.
 */
#include "gui/dialogs/assembler_dialog.h"

#include "cpu/kern.h"

namespace zelsim {

AssemblerDialog::AssemblerDialog(QWidget* owner, std::uint16_t address, const std::string& source)
    : zelsimExpressionDialog(owner, loadString(Text::LineAssembler),
                             loadString(Text::AddressPrompt) + addressText(address), source),
      address(address) {}

AssemblerDialog::AssemblerDialog(QWidget* owner)
    : AssemblerDialog(owner, theKern->pc.get(), ' ' + editableInstruction(theKern->pc.get())) {
    movesPc = true;
}

AssemblerDialog::AssemblerDialog(QWidget* owner, const std::string& source, std::uint16_t address)
    : AssemblerDialog(owner, address, source) {
    // The text counts as changed from the start, so this evaluates it before the dialog is shown.
    check(Focus::ToField);
}

void AssemblerDialog::evaluate(const std::string& text) {
    // Assembling moves the location counter, so without this a corrected line would land behind
    // the faulty one.
    assembler.setLocationCounter(address);
    for (const AssErrorRecord& error : assembler.assembleLine(text))
        addError(error.message, error.column);
    if (movesPc)
        theKern->pc.set(assembler.locationCounter());
}

} // namespace zelsim
