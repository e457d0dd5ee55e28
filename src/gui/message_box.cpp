/*
 * Shows the modal boxes and turns the button pressed into a plain result. The three public box
 * functions all go through showBox, which sets the parent, the plain text, the default button and
 * the width, then waits in exec for the answer.
 */
#include "gui/message_box.h"

#include "gui/application.h"
#include "gui/qt_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace zelsim {

namespace {

int showBox(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
            QMessageBox::StandardButtons buttons, Modality modality = Modality::Application) {
    QMessageBox box(icon, toQt(caption), toQt(text), buttons, dialogParent());
    box.setWindowFlag(Qt::WindowStaysOnTopHint, modality == Modality::System);
    box.setTextFormat(Qt::PlainText);
    // Enter means Yes in a box that has Yes, and OK in the others.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    makeRoomForTitle(box);
    return box.exec();
}

} // namespace

void messageBox(const std::string& caption, const std::string& text, BoxIcon icon, Modality modality) {
    // Indexed by the value of BoxIcon, so the order must match that enum: Stop is 3 and gives
    // Critical.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                           QMessageBox::Critical};
    showBox(caption, text, icons[static_cast<int>(icon)], QMessageBox::Ok, modality);
}

bool questionBox(const std::string& caption, const std::string& text, Modality modality) {
    return showBox(caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, modality) ==
           QMessageBox::Yes;
}

Answer yesNoCancelBox(const std::string& caption, const std::string& text) {
    const int button =
        showBox(caption, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // Whatever is neither Yes nor No counts as Cancel.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void makeRoomForTitle(QMessageBox& box) {
    constexpr int titleBarButtons = 130;
    // A title 100 pixels wide in the box's font asks for 100 * 6 / 5 + 130 = 250 pixels.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 6 / 5 + titleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

QWidget* dialogParent() {
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    return theApp ? theApp->mainWindow() : nullptr;
}

} // namespace zelsim
