// The front plate of a piece of lab equipment. Its controls are child widgets at fixed places. Everything that never
// changes, their labels included, is the panel's face: it is drawn once for each size and then only copied.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace zelsim {

class LabPanel : public QWidget {
public:
    [[nodiscard]] QSize sizeHint() const override { return naturalSize; }

protected:
    explicit LabPanel(QSize naturalSize);

    virtual void drawFace(QPainter& painter) const = 0;
    void drawScrews(QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;
    /// Keeps a click from reaching the window's frame.
    void mousePressEvent(QMouseEvent* /*event*/) override { setFocus(); }

private:
    void renewFace();

    QSize naturalSize;
    QPixmap face;
};

} // namespace zelsim
