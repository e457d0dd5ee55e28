// The line assembler. Every check assembles the line into memory, also when the dialog is cancelled afterwards.
#pragma once

#include "asm/line_assembler.h"
#include "gui/dialogs/expression_dialog.h"

namespace zelsim {

class AssemblerDialog final : public zelsimExpressionDialog {
public:
    /// Offers the instruction at the executing program counter, which moves on behind the line that is assembled.
    explicit AssemblerDialog(QWidget* owner);
    /// Offers a line for correction, and lists its errors at once.
    AssemblerDialog(QWidget* owner, const std::string& source, std::uint16_t address);

private:
    AssemblerDialog(QWidget* owner, std::uint16_t address, const std::string& source);
    void evaluate(const std::string& text) override;

    RegelAssem assembler;
    std::uint16_t address;
    bool movesPc = false;
};

} // namespace zelsim
