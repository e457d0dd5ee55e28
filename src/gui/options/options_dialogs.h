// The dialogs on the sections [Simulator] and [Assembler] of the settings. They read it when made and write it on OK.
#pragma once

#include "core/texts.h"
#include "gui/dialogs/modal_dialog.h"
#include "platform/profile.h"

#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;

namespace zelsim {

class OptionsDialog : public ModalDialog {
public:
    void accept() override;

protected:
    OptionsDialog(QWidget* owner, Text title, const char* sectionName);

    /// Ties a check box or radio button to a flag of the section.
    void bind(QAbstractButton* button, const char* key, bool fallback);
    QCheckBox* checkBox(const char* text, const char* key, bool fallback);

    const Profile section;

private:
    std::vector<std::pair<QAbstractButton*, const char*>> flags;
};

class zelsimOptionsDialog final : public OptionsDialog {
public:
    explicit zelsimOptionsDialog(QWidget* owner);
};

class zelassOptionsDialog final : public OptionsDialog {
public:
    explicit zelassOptionsDialog(QWidget* owner);

    void accept() override;

private:
    QWidget* makeSourceGroup();
    QWidget* makeOutputGroup();

    QLineEdit* startAddress = nullptr;
};

} // namespace zelsim
