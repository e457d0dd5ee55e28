// The line assembler. Every check assembles the line into memory, also when the dialog is cancelled afterwards.
#pragma once

#include "gui/dialogs/expression_dialog.h"

namespace zelsim {

class AssemblerDialog final : public zelsimExpressionDialog {
public:
    /// Offers the instruction at the program counter.
    explicit AssemblerDialog(QWidget* owner);
    /// Offers a line for correction, and lists its errors at once.
    AssemblerDialog(QWidget* owner, const std::string& source, std::uint16_t address);

private:
    AssemblerDialog(QWidget* owner, std::uint16_t address, const std::string& source);
    void evaluate(const std::string& text) override;

    std::uint16_t address;
};

} // namespace zelsim
