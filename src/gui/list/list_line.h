// One line of a list window: a name column and a value column. A line follows its models only while it is shown, and
// even then only until their first change: it is dirty from then on, and listens again once the next frame has taken
// its value. A value that changes a million times a second therefore costs one notification a frame.
#pragma once

#include "core/observer.h"

#include <QColor>

#include <string>

namespace zelsim {

class AListWindow;

namespace colours {

inline constexpr QColor breakpoint{255, 255, 0};
inline constexpr QColor hit{255, 0, 0};
/// The line that PC or SP points at.
inline constexpr QColor pointer{0, 255, 0};

QColor window();
/// The palette's text colour on the palette's background; black or white on any other.
QColor textOn(const QColor& background);

} // namespace colours

class AListLine {
public:
    explicit AListLine(std::string name);
    AListLine(const AListLine&) = delete;
    AListLine& operator=(const AListLine&) = delete;
    virtual ~AListLine() = default;

    /// Tabs in it are shown with stops every eight columns.
    [[nodiscard]] virtual std::string valueText() const = 0;
    /// Counts only in an editable window.
    [[nodiscard]] virtual bool isEditable() const { return true; }
    /// The text that an in-place edit starts with.
    [[nodiscard]] virtual std::string editText() const { return valueText(); }
    [[nodiscard]] virtual QColor textColour() const { return colours::textOn(backgroundColour()); }
    [[nodiscard]] virtual QColor backgroundColour() const { return colours::window(); }
    /// An edit was accepted. The line outlives the call even if it is taken out of its window meanwhile.
    virtual void setValue(const std::string& /*text*/) {}

    [[nodiscard]] const std::string& name() const { return nameText; }
    void setName(std::string text);
    /// Has the line drawn anew in the next frame.
    void changed();
    [[nodiscard]] bool isVisible() const { return visible; }
    [[nodiscard]] bool isSelected() const { return selected; }
    /// Null while the line is in no window.
    [[nodiscard]] AListWindow* window() const { return owner; }

protected:
    /// What a line that holds a number reads of an edit.
    static constexpr std::size_t longestValue = 255;

    /// The line entered the shown rows, or its window was restored. `listen` follows in the next frame.
    virtual void becameVisible() {}
    /// The line left the shown rows, or its window was iconized: it lets go of its models.
    virtual void becameHidden() {}
    /// The time to attach the line's LineViews.
    virtual void listen() {}

private:
    friend class AListWindow;
    friend class LineList;
    friend class ListSelection;

    std::string nameText;
    AListWindow* owner = nullptr;
    long position = 0;
    int nameLength = 0;
    int valueLength = 0;
    bool selected = false;
    bool dirty = true;
    bool visible = false;
};

/// A view that marks a line dirty at the first change, and detaches.
template <class T>
class LineView final : public V<T> {
public:
    explicit LineView(AListLine* line) : line(line) {}

    void update() override {
        this->observe(nullptr);
        line->changed();
    }

private:
    AListLine* line;
};

} // namespace zelsim
