#pragma once

#include "core/texts.h"

#include <QAbstractButton>

#include <functional>

namespace zelsim {

/// The button over the component under test in a circuit drawing. It carries the component's symbol, and asks for its
/// value when it is pressed.
class ValueControl final : public QAbstractButton {
public:
    enum class Symbol { Capacitor, Resistor };

    /// `recompute` is called after every dialog, also after a cancelled one.
    ValueControl(QWidget* panel, const QRect& place, Symbol symbol, Text caption, Text prompt, std::uint32_t value,
                 std::function<void()> recompute);

    [[nodiscard]] std::uint32_t getValue() const { return value; }

private:
    void ask();
    void paintEvent(QPaintEvent* event) override;

    Symbol symbol;
    Text caption;
    Text prompt;
    std::uint32_t value;
    std::function<void()> recompute;
};

} // namespace zelsim
