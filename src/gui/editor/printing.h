// Printing a text: plain rows in a fixed-pitch font, a line that is too wide for the paper going on in the next row.
#pragma once

#include <QFont>
#include <QPrinter>
#include <QStringList>

class QTextDocument;

namespace zelsim {

/// The pieces of one line, each as long as fits in a row and at least one character.
QStringList printedRows(const QString& line, int charsPerLine);

/// A text laid out on the pages of one printer.
class OwnPrintOut {
public:
    OwnPrintOut(const QTextDocument& text, QPrinter& printer);

    [[nodiscard]] int pageCount() const;
    /// With blanks for the tabs. Pages count from 1.
    [[nodiscard]] QStringList rowsOfPage(int page) const;
    /// Prints the pages that the printer is set to; false when it fails.
    bool print();

private:
    [[nodiscard]] QList<int> chosenPages() const;

    QPrinter& printer;
    QFont font;
    int lineHeight;
    int linesPerPage;
    QStringList rows;
};

/// The printer of all edit windows, which remembers its set-up from one job to the next.
class OwnPrinter : public QPrinter {
public:
    OwnPrinter();

    void setUp(QWidget* owner);
    /// Asks which pages, prints them and reports a failure.
    void print(const QTextDocument& text, const QString& title, QWidget* owner);

private:
    /// When the last job went to a file, offers one named after this document, in the same folder.
    void nameOutputFile(const QString& title);
};

} // namespace zelsim
