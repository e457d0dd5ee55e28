// The front of a serial terminal: a row of buttons, the text, and three fields that show the settings. The underlined
// letter of a button works as a key while the text has the focus.
#pragma once

#include "core/watcher.h"
#include "lab/controls/lab_panel.h"
#include "lab/hardware/serial_control.h"

#include <QTimer>

#include <functional>
#include <map>

class QAbstractScrollArea;
class QPushButton;

namespace zelsim {

/// A sunken field with one line of text.
class WTekst final : public QWidget {
public:
    /// An alarm lights up while it has a text.
    enum class Kind { Status, Alarm };

    WTekst(QWidget* panel, const QRect& place, Kind kind = Kind::Status);

    [[nodiscard]] const std::string& text() const { return shown; }
    void setText(const std::string& text);

private:
    void paintEvent(QPaintEvent* event) override;

    Kind kind;
    std::string shown;
};

class TerminalPanel final : public LabPanel {
public:
    /// `shortcutModifier` is what must be held with a button's letter.
    TerminalPanel(serialcontrol& settings, Qt::KeyboardModifier shortcutModifier);

    /// Puts a button to the right of the others.
    void addButton(const QString& text, std::function<void()> command);
    void setDisplay(QAbstractScrollArea* text);

private:
    void showSettings();
    [[nodiscard]] QPushButton* buttonFor(const QKeyEvent& event) const;

    void drawFace(QPainter& painter) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const serialcontrol& settings;
    Qt::KeyboardModifier shortcutModifier;
    std::map<int, QPushButton*> buttons; // By key.
    QTimer releaseTimer;                 // Lets a button come up again after its key.
    QWidget* display = nullptr;
    WTekst* baudStatus;
    WTekst* parityStatus;
    WTekst* modeStatus;
    Watcher<Long> baudWatch;
    Watcher<Word> parityWatch;
    Watcher<Word> modeWatch;
};

} // namespace zelsim
