/*
 * Chooses the colours of list lines and passes a line's changes on to its window, at once for a
 * name and with the next frame for the rest.
 */
#include "gui/list/list_line.h"

#include "gui/list/list_window.h"

#include <QGuiApplication>
#include <QPalette>

namespace zelsim {

QColor colours::window() { return QGuiApplication::palette().color(QPalette::Base); }

QColor colours::textOn(const QColor& background) {
    if (background == window())
        return QGuiApplication::palette().color(QPalette::Text);
    constexpr int darkestForBlackText = 64; // Pure red is just above it.
    // Pure blue has a grey value of 39 and gets white text.
    return qGray(background.rgb()) >= darkestForBlackText ? Qt::black : Qt::white;
}

AListLine::AListLine(std::string name) : nameText(std::move(name)) {}

void AListLine::setName(std::string text) {
    if (text == nameText)
        return;
    nameText = std::move(text);
    if (owner)
        owner->renamed(*this);
}

void AListLine::changed() {
    dirty = true;
    // A visible line must have an owner, which is not tested here.
    if (visible)
        owner->requestFrame();
}

} // namespace zelsim
