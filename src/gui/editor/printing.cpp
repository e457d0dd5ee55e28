#include "gui/editor/printing.h"

#include "core/texts.h"
#include "gui/dialogs/modal_dialog.h"
#include "gui/list/columns.h"
#include "gui/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace zelsim {

namespace {

constexpr int pointSize = 10;
constexpr qreal marginInMillimetres = 15;

/// How many characters fit in one row. A tab in the last column before a stop is given room up to the next stop.
qsizetype fittingLength(QStringView text, int charsPerLine) {
    int column = 0;
    for (qsizetype length = 0; length < text.size(); ++length) {
        if (text[length].isLowSurrogate())
            continue;
        column = text[length] == '\t' ? ((column + 1) / tabWidth + 1) * tabWidth : column + 1;
        if (column > charsPerLine && length > 0)
            return length;
    }
    return text.size();
}

QFont printerFont(const QTextDocument& text, const QPrinter& printer) {
    QFont font(text.defaultFont().families(), pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return {font, &printer};
}

} // namespace

QStringList printedRows(const QString& line, int charsPerLine) {
    QStringList rows;
    QStringView rest = line;
    do {
        rows << rest.first(fittingLength(rest, charsPerLine)).toString();
        rest = rest.sliced(rows.last().size());
    } while (!rest.isEmpty());
    return rows;
}

OwnPrintOut::OwnPrintOut(const QTextDocument& text, QPrinter& printer)
    : printer(printer), font(printerFont(text, printer)) {
    const QFontMetricsF metrics(font, &printer);
    lineHeight = std::max(qRound(metrics.lineSpacing()), 1);
    linesPerPage = std::max(printer.height() / lineHeight, 1);
    const auto charsPerLine = static_cast<int>(printer.width() / std::max(metrics.horizontalAdvance('0'), 1.0));
    for (QTextBlock line = text.begin(); line.isValid(); line = line.next())
        rows << printedRows(line.text(), charsPerLine);
    // The line end of the last line must not cost a blank sheet.
    if (rows.size() > 1 && rows.last().isEmpty())
        rows.removeLast();
}

int OwnPrintOut::pageCount() const { return static_cast<int>((rows.size() + linesPerPage - 1) / linesPerPage); }

QStringList OwnPrintOut::rowsOfPage(int page) const {
    QStringList result = rows.mid((page - 1) * linesPerPage, linesPerPage);
    for (QString& row : result)
        row = QString::fromStdString(expandTabs(row.toStdString()));
    return result;
}

QList<int> OwnPrintOut::chosenPages() const {
    const QPageRanges ranges = printer.pageRanges();
    QList<int> pages;
    for (int page = 1; page <= pageCount(); ++page)
        if (ranges.isEmpty() || ranges.contains(page))
            pages << page;
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

bool OwnPrintOut::print() {
    const QList<int> pages = chosenPages();
    QPainter painter;
    if (pages.isEmpty() || !painter.begin(&printer))
        return false;
    painter.setFont(font);
    for (const int page : pages) {
        if (page != pages.first() && !printer.newPage())
            return false;
        int baseline = painter.fontMetrics().ascent();
        for (const QString& row : rowsOfPage(page)) {
            painter.drawText(0, baseline, row);
            baseline += lineHeight;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

OwnPrinter::OwnPrinter() : QPrinter(HighResolution) {
    setPageMargins(QMarginsF() + marginInMillimetres, QPageLayout::Millimeter);
}

// Qt's dialog offers the document's name only for the first file; after that, the file of the job before.
void OwnPrinter::nameOutputFile(const QString& title) {
    if (outputFileName().isEmpty())
        return;
    const QDir folder = QFileInfo(outputFileName()).dir();
    setOutputFileName(folder.filePath(QFileInfo(title).completeBaseName() + ".pdf"));
}

void OwnPrinter::setUp(QWidget* owner) {
    // Qt's constructor warns that the dialog is of no use for a PDF file, but on this platform it serves one as well.
    QLoggingCategory& log = *QLoggingCategory::defaultCategory();
    const bool warns = log.isWarningEnabled();
    log.setEnabled(QtWarningMsg, warns && outputFormat() == NativeFormat);
    QPageSetupDialog dialog(this, dialogParent(owner));
    log.setEnabled(QtWarningMsg, warns);
    dialog.exec();
}

void OwnPrinter::print(const QTextDocument& text, const QString& title, QWidget* owner) {
    setDocName(title);
    nameOutputFile(title);
    setPrintRange(AllPages);
    const int pageCount = OwnPrintOut(text, *this).pageCount();
    setFromTo(1, pageCount);
    QPrintDialog dialog(this, dialogParent(owner));
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Laid out anew, since the dialog may have changed the paper.
    if (!OwnPrintOut(text, *this).print())
        messageBox(loadString(Text::SimulatorMessage), "Can not print \"" + title.toStdString() + "\".");
}

} // namespace zelsim
