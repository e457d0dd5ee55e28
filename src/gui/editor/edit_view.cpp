#include "gui/editor/edit_view.h"

#include "gui/application.h"
#include "gui/list/columns.h"

#include <QMdiArea>
#include <QScrollBar>
#include <QTextBlock>

namespace zelsim {

namespace {

constexpr int leastColumns = 56;
constexpr int mostColumns = 80;
constexpr int leastRows = 12;
constexpr int mostRows = 40;
constexpr int roomForOthers = 390; // pixels: the command window above, the IO box below

int longestLine(const QTextDocument& text) {
    int longest = 0;
    for (QTextBlock line = text.begin(); line.isValid() && longest < mostColumns; line = line.next())
        longest = std::max(longest, columnCount(line.text().toStdString()));
    return std::min(longest, mostColumns);
}

} // namespace

OwnEditFile::OwnEditFile(std::unique_ptr<OwnFileDoc> text)
    : fontView(&theApp->fontChanged, [this] { applyFont(); }), textColumns(longestLine(*text)) {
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
    // The larger half of the area is left for the listing, unless the text needs more. One column is for the caret.
    const int charWidth = std::max(fontMetrics().horizontalAdvance(' '), 1);
    const int columns = std::clamp(std::max(theApp->mdiClient->width() * 2 / 5 / charWidth, textColumns + 1),
                                   leastColumns, mostColumns);
    const int lineHeight = std::max(fontMetrics().lineSpacing(), 1);
    const int rows = std::clamp((theApp->mdiClient->height() - roomForOthers) / lineHeight, leastRows, mostRows);
    return {charWidth * columns + verticalScrollBar()->sizeHint().width(),
            lineHeight * rows + horizontalScrollBar()->sizeHint().height()};
}

void OwnEditFile::keyPressEvent(QKeyEvent* event) {
    // Qt's Shift+Enter inserts a character that only looks like a line end, and on an empty line its Enter may do no
    // more than clear the format, which holds the kind of line end.
    if (event->matches(QKeySequence::InsertLineSeparator) || event->matches(QKeySequence::InsertParagraphSeparator)) {
        insertPlainText("\n");
        ensureCursorVisible();
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

} // namespace zelsim
