// Choosing a file, and choosing what to do with a list file or a command file. A filter is a list
// "description|pattern|description|pattern"; patterns match in any case.
#pragma once

#include "gui/dialogs/modal_dialog.h"

#include <QFileDialog>

#include <optional>

namespace zelsim {

class FileDialog : public QFileDialog {
public:
    /// Asks for a file that exists.
    FileDialog(QWidget* owner, const std::string& filter);

    /// Runs the dialog; nothing when it is cancelled. The chosen file's folder becomes the working directory.
    std::optional<std::string> ask();
    /// A file to open that does not exist as it was typed is looked up ignoring case.
    void accept() override;

protected:
    void addHelpButton(unsigned context);
    [[nodiscard]] QLineEdit& nameField() const;
};

/// The dialog of the Open command.
class MyFileOpenDialog final : public FileDialog {
public:
    explicit MyFileOpenDialog(QWidget* owner);
};

/// The dialog of the Save as command.
class MyFileSaveDialog final : public FileDialog {
public:
    explicit MyFileSaveDialog(QWidget* owner);
};

enum class OpenChoice { Cancel = 2, Load = 100, Edit = 101 };

class OpenChoiceDialog : public ModalDialog {
public:
    OpenChoice ask();

protected:
    OpenChoiceDialog(QWidget* owner, const char* title, const char* question, const char* loadText);
};

class OpenLSTDialog final : public OpenChoiceDialog {
public:
    explicit OpenLSTDialog(QWidget* owner);
};

class OpenCMDDialog final : public OpenChoiceDialog {
public:
    explicit OpenCMDDialog(QWidget* owner);
};

} // namespace zelsim
