// The application, with ways to read a list window and to work it with the mouse.
#pragma once

#include "gui/list/list_view.h"
#include "gui/list/list_window.h"
#include "support/app_fixture.h"

#include <QLineEdit>

namespace zelsim {

class ListFixture : public AppFixture {
protected:
    using Texts = std::vector<std::string>;

    [[nodiscard]] AListWindow& activeList() const { return dynamic_cast<AListWindow&>(*app->activeWindow()); }

    /// A row counts from the top of the active window.
    void click(int row, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(activeList().view().viewport(), button, modifiers, centreOf(row));
        settle();
    }
    void doubleClick(int row) {
        click(row);
        QTest::mouseDClick(activeList().view().viewport(), Qt::LeftButton, {}, centreOf(row));
        settle();
    }
    [[nodiscard]] QPoint centreOf(int row) const { return activeList().view().rowRect(row).center(); }

    /// Makes the active window so many rows high, and some pixels.
    void showRows(int rows, int pixels = 0) {
        AListWindow& list = activeList();
        const int wanted = rows * list.view().rowRect(0).height() + pixels;
        list.resize(list.width(), list.height() + wanted - list.view().viewport()->height());
        settle();
    }

    /// The items of the active window's popup menu.
    Texts menuItems() {
        Texts items;
        script.expectMenu([&](QMenu& menu) { items = itemsOf(menu); });
        key(Qt::Key_F10);
        return items;
    }

    /// The background of a row as it is painted.
    [[nodiscard]] static QColor paintedColour(const AListWindow& list, int row) {
        return list.view().viewport()->grab().toImage().pixelColor(0, list.view().rowRect(row).center().y());
    }

    [[nodiscard]] static bool isEditing(const AListWindow& list) { return list.view().edit().isVisible(); }

    /// "name|value" for every line.
    [[nodiscard]] static Texts linesOf(const AListWindow& list) {
        return describe(list, [](const AListLine& line) { return line.name() + '|' + line.valueText(); });
    }
    [[nodiscard]] static Texts namesOf(const AListWindow& list) {
        return describe(list, std::mem_fn(&AListLine::name));
    }

private:
    static Texts describe(const AListWindow& list, const std::function<std::string(const AListLine&)>& text) {
        Texts texts(list.numberOfLines());
        for (int index = 0; index < list.numberOfLines(); ++index)
            texts[index] = text(*list.line(index));
        return texts;
    }
};

} // namespace zelsim
