/*
 * Lets the user choose family, size and style, and shows a sample that follows each change. The
 * controls hold the only copy of the choice: chosenFont builds a font from them, both for the
 * sample and for the caller.
 */
#include "gui/options/font_dialog.h"

#include "gui/dialog_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace zelsim {

namespace {

constexpr int smallestPoints = 3;
constexpr int largestPoints = 30;

QStringList fixedPitchFamilies(const QString& current) {
    QStringList names = QFontDatabase::families(QFontDatabase::Latin);
    names.removeIf([](const QString& name) { return !QFontDatabase::isFixedPitch(name); });
    // The starting family is listed even if it is not of fixed pitch or not installed. So the list
    // is never empty, and the constructor finds a row to select.
    if (!names.contains(current))
        names.prepend(current);
    return names;
}

} // namespace

FontDialog::FontDialog(QWidget* owner, const QFont& start)
    : ModalDialog(owner, "Font"), families(new QListWidget), points(new QSpinBox), bold(new QCheckBox("&Bold")),
      italic(new QCheckBox("&Italic")) {
    const QStringList names = fixedPitchFamilies(start.family());
    families->addItems(names);
    families->setCurrentRow(static_cast<int>(names.indexOf(start.family())));
    points->setRange(smallestPoints, largestPoints);
    points->setSuffix(" pt");
    // A font set in pixels has a pointSize of -1, so QFontInfo supplies the real one. The range is
    // already set and limits it: 48 points become 30.
    points->setValue(QFontInfo(start).pointSize());
    bold->setChecked(start.bold());
    italic->setChecked(start.italic());

    auto* sample = new QLabel("LDAA #$0F");
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(320, 72);
    // The label pointer is captured by value, since the local variable is gone when the signals
    // arrive.
    const auto showSample = [this, sample] { sample->setFont(chosenFont()); };
    connect(families, &QListWidget::currentRowChanged, this, showSample);
    connect(points, &QSpinBox::valueChanged, this, showSample);
    connect(bold, &QCheckBox::toggled, this, showSample);
    connect(italic, &QCheckBox::toggled, this, showSample);
    // The first values were set before the signals were connected, so the sample needs this one
    // call.
    showSample();

    auto* form = new QFormLayout(this);
    form->addRow("&Font:", families);
    form->addRow("&Size:", points);
    form->addRow("Style:", bold);
    form->addRow("", italic);
    form->addRow("Sample:", sample);
    form->addRow(dialogButtons(*this));
}

// Needs a selected row, which the constructor provides.
QFont FontDialog::chosenFont() const {
    return {families->currentItem()->text(), points->value(), bold->isChecked() ? QFont::Bold : QFont::Normal,
            italic->isChecked()};
}

} // namespace zelsim
