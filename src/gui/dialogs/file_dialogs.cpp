/*
 * Adapts Qt's file dialog for opening and saving, and asks what to do with a list or command file.
 * FileDialog translates the filter, corrects the case of a typed name in accept and returns the
 * encoded path from ask, while the derived dialogs configure it in their constructors. The choice
 * dialogs share one layout, in which each button ends the run with its OpenChoice as the result
 * code.
 */
#include "gui/dialogs/file_dialogs.h"

#include "core/frontend.h"
#include "gui/help/help_contexts.h"
#include "gui/icons.h"
#include "gui/qt_text.h"
#include "platform/files.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelsim {

namespace {

constexpr const char* sourceExtension = "asm";
constexpr int iconSize = 32;

/// Qt takes the pattern from the brackets at the end of a filter, and its "*.*" leaves out names without a point.
QStringList nameFiltersOf(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Takes the parts in pairs; a description at the end without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
        const bool described = parts[i] != parts[i + 1];
        // Brackets in the description are replaced: "All files (*.*)|*.*" becomes "All files (*)".
        // If both parts are equal, the bare pattern is the filter.
        filters << (described ? parts[i].section('(', 0, 0).trimmed() + " (" + pattern + ')' : pattern);
    }
    return filters;
}

} // namespace

FileDialog::FileDialog(QWidget* owner, const std::string& filter) : QFileDialog(dialogParent(owner)) {
    // A desktop's own dialog has no place for a Help button, and its patterns mind the case.
    setOption(DontUseNativeDialog);
    setFileMode(ExistingFile);
    setViewMode(List);
    setNameFilters(nameFiltersOf(filter));
    setDirectory(QDir::current());
}

// Relies on the object name that Qt gives the field in its own dialog, which is why the
// constructor turns the native one off.
QLineEdit& FileDialog::nameField() const { return *findChild<QLineEdit*>("fileNameEdit"); }

void FileDialog::accept() {
    // The save dialog switches to AnyFile, so there the name stays as it was typed.
    if (const QStringList names = selectedFiles(); fileMode() == ExistingFile && !names.isEmpty()) {
        const std::filesystem::path typed = toStd(names.first());
        if (const std::filesystem::path found = findFile(typed); found != typed)
            nameField().setText(toQt(found.native()));
    }
    // Qt reads the name field again here, so the spelling that was put there above is the one it
    // looks for.
    QFileDialog::accept();
}

std::optional<std::string> FileDialog::ask() {
    if (exec() != Accepted || selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = selectedFiles().constFirst();
    // The next FileDialog starts in this folder, as its constructor takes the current directory.
    QDir::setCurrent(QFileInfo(file).path());
    return QFile::encodeName(file).toStdString();
}

void FileDialog::addHelpButton(unsigned context) {
    QPushButton* button = findChild<QDialogButtonBox*>()->addButton(toQt(Text::MenuHelp), QDialogButtonBox::HelpRole);
    connect(button, &QPushButton::clicked, this, [context] { frontend().showHelp(context); });
}

MyFileOpenDialog::MyFileOpenDialog(QWidget* owner) : FileDialog(owner, loadString(Text::OpenFilter)) {
    setDefaultSuffix(sourceExtension);
    addHelpButton(help_context::openFile);
    // Left to itself, Qt adds the extension even to the name of a file that exists without one.
    const auto nameChosen = [this](const QString& name) {
        // A relative name is looked up in the folder shown. If "notes" exists there, it stays
        // "notes"; otherwise Qt makes it "notes.asm".
        setDefaultSuffix(QFileInfo(directory(), name).isFile() ? "" : sourceExtension);
    };
    // Selecting in the list and typing are reported by different signals, and the suffix must be
    // right before accept in both cases.
    connect(this, &QFileDialog::currentChanged, this, nameChosen);
    connect(&nameField(), &QLineEdit::textChanged, this, nameChosen);
}

MyFileSaveDialog::MyFileSaveDialog(QWidget* owner) : FileDialog(owner, loadString(Text::SaveFilter)) {
    setFileMode(AnyFile);
    setAcceptMode(AcceptSave);
    setDefaultSuffix(sourceExtension);
    addHelpButton(help_context::saveFile);
}

OpenChoiceDialog::OpenChoiceDialog(QWidget* owner, const char* title, const char* question, const char* loadText)
    : ModalDialog(owner, title) {
    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* text, OpenChoice choice) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, [this, choice] { done(static_cast<int>(choice)); });
        buttons->addWidget(button);
        return button;
    };
    addButton(loadText, OpenChoice::Load);
    QPushButton* edit = addButton("&Edit", OpenChoice::Edit);
    addButton("Cancel", OpenChoice::Cancel);

    auto* icon = new QLabel;
    icon->setPixmap(loadIcon(Icon::Application).pixmap(iconSize));
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(new QLabel(question), 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setSpacing(iconSize / 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Enter alone chooses Edit, so it neither loads labels nor executes commands.
    edit->setDefault(true);
    edit->setFocus();
}

OpenChoice OpenChoiceDialog::ask() {
    const int choice = exec();
    // Escape or closing the window ends with Rejected, 0, which is no OpenChoice; the buttons give
    // 2, 100 or 101.
    return choice == Rejected ? OpenChoice::Cancel : static_cast<OpenChoice>(choice);
}

OpenLSTDialog::OpenLSTDialog(QWidget* owner)
    : OpenChoiceDialog(owner, "Open a list file", "Do you want to load the labels\nor edit/view the LST file?",
                       "&Load labels") {}

OpenCMDDialog::OpenCMDDialog(QWidget* owner)
    : OpenChoiceDialog(owner, "Open a command file", "Do you want to execute\nor edit the CMD file?", "E&xecute") {}

} // namespace zelsim
