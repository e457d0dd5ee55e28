/*
 * Turns the list's rows and columns into pixels, and the user's input back into rows. Changes of
 * size go to the list as row counts, and scrolling, keys and clicks go to it as requests. The list
 * then sets its own top row, and followList copies that into the scroll bars and moves the open
 * edit along. Painting reads the shown lines and changes nothing in them. The vertical bar counts
 * lines and the horizontal one character columns, so both must be converted before they are used
 * as pixels.
 */
#include "gui/list/list_view.h"

#include "gui/application.h"
#include "gui/list/columns.h"
#include "gui/list/list_window.h"
#include "gui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace zelsim {

namespace {

constexpr int margin = 3;
/// How far a QLineEdit without a frame keeps its text from its left edge.
constexpr int editIndent = 2;

/// The keys that act on the list also while a value is being edited.
bool leavesEdit(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Without Ctrl these keys stay with the edit, where Home, End and the arrows move the
        // caret.
        return key.modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
}

} // namespace

ListView::ListView(AListWindow& list) : list(list), listEdit(new QLineEdit(viewport())) {
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt no longer clears the viewport before painting, so paintEvent must fill the exposed area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    listEdit->setFrame(false);
    listEdit->hide();
    listEdit->installEventFilter(this);
    measureFont();
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) { scrollBarMoved(action); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { this->list.endEdit(true); });
}

void ListView::measureFont() {
    setFont(theApp->textFont);
    listEdit->setFont(theApp->textFont);
    const QFontMetricsF metrics(theApp->textFont, this);
    // At least 1, because rowAt and countRows divide by it.
    lineHeight = std::max(qCeil(std::max(metrics.height(), metrics.lineSpacing())), 1);
    ascent = qRound(metrics.ascent());
    charWidth = std::max({metrics.horizontalAdvance(u'0'), metrics.averageCharWidth(), 1.0});
}

void ListView::applyFont() {
    measureFont();
    countRows();
}

QSize ListView::sizeHint() const {
    const int lines = list.numberOfLines();
    const int rows = list.options.rows > 0 ? std::min(list.options.rows, lines) : lines;
    const int bar = list.opensWithEveryLine() ? 0 : verticalScrollBar()->sizeHint().width();
    // One column to spare: for the caret, and for the tenth digit of the cycle counter.
    const int spare = std::max(list.options.leastValueColumns - list.lines.valueWidth(), 0) + 1;
    // With leastValueColumns at 10 and a widest value of 4, spare is 6 + 1 = 7.
    const int columns = std::max(totalColumns() + spare, list.options.leastColumns);
    return {qCeil(columns * charWidth) + 2 * margin + bar, std::max(rows, list.options.leastRows) * lineHeight};
}

QSize ListView::minimumSizeHint() const { return {verticalScrollBar()->sizeHint().width(), lineHeight}; }

int ListView::totalColumns() const { return list.lines.nameWidth() + 1 + list.lines.valueWidth(); }

int ListView::visibleColumns() const { return static_cast<int>((viewport()->width() - margin) / charWidth); }

int ListView::columnX(int column) const {
    return margin + qRound((column - horizontalScrollBar()->value()) * charWidth);
}

int ListView::valueX() const { return columnX(list.lines.nameWidth() + 1); }

QRect ListView::rowRect(int row) const { return {0, row * lineHeight, viewport()->width(), lineHeight}; }

// A drag can leave the viewport, so the row may be negative or past the last one.
int ListView::rowAt(const QMouseEvent& event) const { return static_cast<int>(event.position().y()) / lineHeight; }

void ListView::updateRow(int row) { viewport()->update(rowRect(row)); }

void ListView::countRows() {
    const int height = viewport()->height();
    // A cut-off row counts only if more than a fifth of it shows: 100 pixels at 16 a row give 6
    // full rows, and the 4 left over exceed 16 / 5 = 3, so 7 are visible.
    const bool partialRow = height % lineHeight > lineHeight / 5;
    list.setRows(height / lineHeight, height / lineHeight + (partialRow ? 1 : 0));
}

// Qt would add the scroll bars a little later, over a row that had been scrolled into view meanwhile.
void ListView::showEvent(QShowEvent* /*event*/) {
    followList();
    QEvent layoutRequest(QEvent::LayoutRequest);
    event(&layoutRequest);
}

void ListView::resizeEvent(QResizeEvent* /*event*/) {
    // An iconized window has no client area worth the name, and a closed one must take no further models.
    if (!list.isMinimized() && list.isOpen())
        countRows();
}

void ListView::followList() {
    // The range comes before the value, which Qt would otherwise clamp to the old range. Setting
    // the value from code emits no actionTriggered, so this does not come back through
    // scrollBarMoved.
    verticalScrollBar()->setRange(0, list.scrollLimit());
    verticalScrollBar()->setPageStep(list.pageStep());
    verticalScrollBar()->setValue(list.top);
    horizontalScrollBar()->setRange(0, std::max(totalColumns() - visibleColumns(), 0));
    horizontalScrollBar()->setPageStep(std::max(visibleColumns() - 1, 1));
    // A name column of another width shifts the values of unchanged rows too.
    if (std::exchange(paintedNameWidth, list.lines.nameWidth()) != list.lines.nameWidth())
        viewport()->update();
    placeEdit();
}

// The bar's own page step stops at the last line made so far; the list's may grow it.
void ListView::scrollBarMoved(int action) {
    const bool pageDown = action == QScrollBar::SliderPageStepAdd;
    // The signal comes before the bar takes its new value, so the place to go to is in
    // sliderPosition.
    list.userScroll(pageDown ? list.top + list.pageStep() : verticalScrollBar()->sliderPosition());
}

void ListView::scrollContentsBy(int dx, int /*dy*/) {
    if (dx != 0)
        list.invalidate();
}

void ListView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    if (std::abs(angle.x()) > std::abs(angle.y()))
        return QAbstractScrollArea::wheelEvent(event);
    // Small turns of a fine wheel add up. At 3 lines a step, an angle of 30 gives 90 and no row;
    // the next 30 makes 180, which is one row with 60 carried over.
    wheelRemainder += angle.y() * QApplication::wheelScrollLines();
    const int rows = wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    list.userScroll(list.top - rows);
}

void ListView::openEdit(const QString& text) {
    constexpr int leastColumnsToEditIn = 2;
    // Scrolls sideways when a long name leaves the value too little room. With 20 columns visible,
    // no scrolling so far and a name width of 19, 18 is less than 19, so the bar goes to 19, or as
    // far as its range allows.
    if (horizontalScrollBar()->value() + visibleColumns() - leastColumnsToEditIn < list.lines.nameWidth())
        horizontalScrollBar()->setValue(list.lines.nameWidth());
    placeEdit();
    listEdit->setText(text);
    listEdit->show();
    listEdit->setFocus();
}

QString ListView::closeEdit() {
    // Left to itself, the focus of a widget that hides wanders off to another window.
    if (list.focusWidget() == listEdit && (listEdit->hasFocus() || list.isActive()))
        setFocus();
    listEdit->hide();
    return listEdit->text();
}

void ListView::placeEdit() {
    if (!list.edited)
        return;
    QRect place = rowRect(list.indexOf(*list.edited) - list.top);
    // Starts left of the value by the edit's own indent, so that the text stays in its column.
    place.setLeft(std::max(valueX() - editIndent, 0));
    listEdit->setGeometry(place);
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != listEdit || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    // Other keys are handed straight to the edit's event function, which bypasses this filter.
    // Returning true keeps Qt from delivering the key a second time.
    if (const auto& key = *static_cast<QKeyEvent*>(event); leavesEdit(key))
        list.keyDown(key);
    else
        listEdit->event(event);
    event->accept(); // Else a key that the edit has no use for would reach the list, and end the edit.
    return true;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if (list.takesInput())
        list.keyDown(*event);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        list.leftButtonDown(rowAt(*event), event->modifiers());
    else if (event->button() == Qt::RightButton)
        list.rightButtonDown(rowAt(*event), event->globalPosition().toPoint());
}

void ListView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::LeftButton && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        list.dragTo(rowAt(*event));
}

// Qt sends this in place of the second press, so the other buttons have it treated as a press.
void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        list.doubleClickRow(rowAt(*event));
    else
        mousePressEvent(event);
}

void ListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), colours::window());
    painter.setFont(font());
    for (const AListLine* line : list.shown)
        if (const QRect rect = rowRect(list.indexOf(*line) - list.top); event->region().intersects(rect))
            paintRow(painter, *line, rect);
}

void ListView::paintRow(QPainter& painter, const AListLine& line, const QRect& rect) const {
    QColor text = line.textColour();
    QColor background = line.backgroundColour();
    if (list.isActive() && line.isSelected()) {
        // A coloured line keeps its colour in its letters, and red ones need a deep shade behind them.
        const bool plain = background == colours::window();
        // A line with its own background lends that colour to its text, over the highlight at a
        // quarter of its brightness; darker(100) leaves the highlight as it is.
        text = plain ? palette().color(QPalette::HighlightedText) : background;
        background = palette().color(QPalette::Highlight).darker(plain ? 100 : 400);
    }
    painter.fillRect(rect, background);
    painter.setPen(text);
    painter.drawText(columnX(0), rect.top() + ascent, toQt(line.name()));
    painter.drawText(valueX(), rect.top() + ascent, toQt(expandTabs(line.valueText())));
    if (!list.isActive() || &line != list.current())
        return;
    // The focus frame is dotted, one pixel in two, along the top and bottom edges only.
    for (int x = 1; x < rect.width(); x += 2)
        for (const int y : {rect.top(), rect.bottom()})
            painter.fillRect(x, y, 1, 1, text);
}

} // namespace zelsim
