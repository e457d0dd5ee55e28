// The dialogs that list breakpoints or labels in alphabetical order and, on OK, remove the chosen ones themselves.
#pragma once

#include "core/texts.h"
#include "debug/breakpoint.h"
#include "debug/model_ref.h"
#include "gui/dialogs/modal_dialog.h"

#include <vector>

class QListWidget;

namespace zelsim {

class RemovalDialog : public ModalDialog {
protected:
    RemovalDialog(QWidget* owner, Text title, unsigned helpContext);

    void addRow(const std::string& text);
    /// The chosen rows, numbered in the order in which they were added.
    [[nodiscard]] std::vector<std::size_t> chosenRows() const;

private:
    QListWidget* list;
};

class zelsimDBListDialog final : public RemovalDialog {
public:
    /// Offers every breakpoint.
    explicit zelsimDBListDialog(QWidget* owner);
    /// Offers the breakpoints of these models, each shown in the given radix.
    zelsimDBListDialog(QWidget* owner, const std::vector<std::pair<AUIModel*, Radix>>& models);

    void accept() override;

private:
    std::vector<std::pair<ModelRef, ABreakpointSpecs>> breakpoints;
};

class zelsimDLListDialog final : public RemovalDialog {
public:
    /// Offers every label.
    explicit zelsimDLListDialog(QWidget* owner);
    zelsimDLListDialog(QWidget* owner, std::vector<std::string> labelNames);

    void accept() override;

private:
    std::vector<std::string> names;
};

} // namespace zelsim
