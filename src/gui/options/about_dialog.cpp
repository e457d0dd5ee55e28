/*
 * Builds the About box once, in its constructor: icon and version at the top, purpose and credits
 * in the middle, contact line and OK button at the bottom. The helpers turn lists of lines into
 * framed, centred labels. Widgets are made without a parent, and the layouts hand them to the
 * dialog, which then deletes them.
 */
#include "gui/options/about_dialog.h"

#include "gui/icons.h"
#include "gui/version.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zelsim {

namespace {

constexpr const char* purpose = "For learning and teaching the 68HC11. It comes without any warranty.";
// QLabel detects rich text by itself, so the tags in one of these lines show as bold type.
constexpr const char* credits[] = {
    "Two-pass assembler: the ZELSIM team",
    "On-chip peripherals and lab hardware: the ZELSIM team",
    "<b>User interface: the ZELSIM team, with Qt</b>",
    "Simulator architecture: the ZELSIM team",
    "Instruction set: the ZELSIM team",
    "Component connection: the ZELSIM team",
    "With thanks to everyone who reports a fault.",
};
constexpr const char* contact = "Questions? See Help > Contents, or ask your lecturer.";

QLabel* centred(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* framed(const QStringList& lines) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    for (const QString& line : lines)
        layout->addWidget(centred(line));
    return frame;
}

} // namespace

zelsimAboutDlg::zelsimAboutDlg(QWidget* owner) : ModalDialog(owner, "About the ZEL 68HC11 simulator...") {
    auto* icon = new QLabel;
    icon->setPixmap(loadIcon(Icon::Application).pixmap(64));
    const QString version = QString(ProjectRCVersion::productName) + ' ' + ProjectRCVersion::productVersion;
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(framed({"Zelmond 68HC11 Simulator", version, ProjectRCVersion::legalCopyright}), 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(framed({contact}), 1);
    foot->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    // The dialog keeps the size that its contents ask for, and the user can not resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(head);
    layout->addWidget(framed({purpose}));
    layout->addWidget(framed({std::begin(credits), std::end(credits)}));
    layout->addLayout(foot);

    // The size must be final before the move, which uses half of it. On a screen 1920 pixels wide
    // at x 0, a dialog 400 wide has its left edge at 959 - 199 = 760.
    adjustSize();
    move(screen()->geometry().center() - rect().center());
}

} // namespace zelsim
