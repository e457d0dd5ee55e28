#include "gui/editor/edit_view.h"

#include "gui/application.h"
#include "gui/list/columns.h"

#include <QMdiArea>
#include <QScrollBar>

namespace zelsim {

namespace {

constexpr int leastColumns = 56;
constexpr int mostColumns = 80;
constexpr int initialRows = 20;

} // namespace

OwnEditFile::OwnEditFile(std::unique_ptr<OwnFileDoc> text) : fontView(&theApp->fontChanged, [this] { applyFont(); }) {
    text->setParent(this);
    setDocument(text.release());
    setLineWrapMode(NoWrap);
    applyFont();
}

void OwnEditFile::applyFont() {
    setFont(theApp->textFont);
    document()->setDefaultFont(font());
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(' ') * tabWidth);
}

QSize OwnEditFile::sizeHint() const {
    // The larger half of the area is left for the listing.
    const int charWidth = std::max(fontMetrics().horizontalAdvance(' '), 1);
    const int columns = std::clamp(theApp->mdiClient->width() * 2 / 5 / charWidth, leastColumns, mostColumns);
    return {charWidth * columns + verticalScrollBar()->sizeHint().width(),
            fontMetrics().lineSpacing() * initialRows + horizontalScrollBar()->sizeHint().height()};
}

void OwnEditFile::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would insert a character that looks like a line end but is none to the assembler.
    if (event->matches(QKeySequence::InsertLineSeparator))
        event->setModifiers(Qt::NoModifier);
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace zelsim
