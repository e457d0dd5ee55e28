// The client area of a list window. It knows pixels, where the window knows rows: it paints the shown lines, keeps the
// scroll bars and the in-place edit, and hands keys and clicks to the window.
#pragma once

#include <QAbstractScrollArea>

class QLineEdit;

namespace zelsim {

class AListLine;
class AListWindow;

class ListView final : public QAbstractScrollArea {
public:
    explicit ListView(AListWindow& list);

    void applyFont();
    /// Brings the scroll bars, the columns and the edit in step with the list.
    void followList();
    void updateRow(int row);

    /// Lays the edit over the value of the line that is being edited, with the caret at the end.
    void openEdit(const QString& text);
    /// Answers the edit's text.
    QString closeEdit();
    [[nodiscard]] QLineEdit& edit() const { return *listEdit; }

    /// In the viewport.
    [[nodiscard]] QRect rowRect(int row) const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; } // Tab starts and ends an edit.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void measureFont();
    void countRows();
    void scrollBarMoved(int action);
    void placeEdit();
    void paintRow(QPainter& painter, const AListLine& line, const QRect& rect) const;
    [[nodiscard]] int rowAt(const QMouseEvent& event) const;
    [[nodiscard]] int totalColumns() const;
    [[nodiscard]] int visibleColumns() const;
    [[nodiscard]] int columnX(int column) const;
    [[nodiscard]] int valueX() const;

    AListWindow& list;
    QLineEdit* listEdit;
    int lineHeight = 1;
    int ascent = 0;
    double charWidth = 1;
    int paintedNameWidth = 0;
    int wheelRemainder = 0;
};

} // namespace zelsim
