// The one way to ask for a number, an address or a line of source: a prompt, an edit field and the list of the errors
// in its text. Choosing an error selects the offending character, and OK closes only a dialog without errors.
#pragma once

#include "core/numbers.h"
#include "core/texts.h"
#include "gui/dialogs/modal_dialog.h"

#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;

namespace zelsim {

class zelsimExpressionDialog : public ModalDialog {
public:
    void accept() override;
    void setVisible(bool visible) override;

protected:
    enum class Focus { Keep, ToField };

    zelsimExpressionDialog(QWidget* owner, const std::string& title, const std::string& prompt,
                           const std::string& initialText);

    /// Calls addError for every error in the text.
    virtual void evaluate(const std::string& text) = 0;
    void addError(const std::string& message, std::size_t position);
    [[nodiscard]] bool hasErrors() const { return !errorPositions.empty(); }

    /// Evaluates the text, unless it is unchanged since the last check.
    void check(Focus focus);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fieldKeyPressed(int key);
    void errorListScrolled(int action);
    void chooseError(int row, Focus focus);
    void markError(Focus focus);

    QLineEdit* field;
    QListWidget* errorList;
    QWidget* helpButton;
    std::vector<std::size_t> errorPositions;
    bool textChanged = true;
};

/// Asks for an expression, starting from a text that is usually faulty. Its radix stays the evaluator's afterwards.
class zelsimExpressionDialog1 : public zelsimExpressionDialog {
public:
    zelsimExpressionDialog1(QWidget* owner, Radix radix, const std::string& title, const std::string& prompt,
                            const std::string& initialText);

    /// Runs the dialog; nothing when it is cancelled.
    std::optional<std::uint32_t> ask();

protected:
    void evaluate(const std::string& text) override;

    std::uint32_t value = 0;

private:
    Radix radix;
};

/// Asks for an expression, starting from a value. Whether the answer fits the width is for the caller to judge.
class zelsimExpressionDialog2 : public zelsimExpressionDialog1 {
public:
    zelsimExpressionDialog2(QWidget* owner, Radix radix, int bitWidth, std::uint32_t start, const std::string& title,
                            const std::string& prompt)
        : zelsimExpressionDialog1(owner, radix, title, prompt, numberToString(start, bitWidth, radix)) {}
};

/// Asks, in hexadecimal, for a value that fits in 16 bits; nothing when the dialog is cancelled.
std::optional<std::uint16_t> askAddress(std::uint16_t start, Text title, Text prompt, QWidget* owner = nullptr);
/// The value of the text when that is such an address; else the same dialog asks for a correction.
std::optional<std::uint16_t> readAddress(const std::string& text, Text title, Text prompt, QWidget* owner);

} // namespace zelsim
