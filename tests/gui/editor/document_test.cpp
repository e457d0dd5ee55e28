/*
 * Checks that a document gives back the bytes of its file, finds the places that the assembler
 * reports and prints in rows and pages. OwnFileDoc holds the text as a QTextDocument and bytes()
 * turns it back, edits included. printedRows breaks one line into rows, which OwnPrintOut spreads
 * over pages; the result is read back from a PDF.
 */
#include "gui/editor/file_document.h"
#include "gui/editor/printing.h"

#include <QProcess>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace zelsim {
namespace {

using namespace std::string_literals;

TEST(Document, GivesBackTheBytesThatItRead) {
    // The cases mix line ends and hold text that is not valid UTF-8, such as a lone \xE9 or a
    // sequence cut short. QTextDocument::toPlainText would turn U+2028 and U+2029 into newlines
    // and U+00A0 into a blank, so these characters need care of their own.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const std::string& bytes :
         {""s, "a\nb"s, "a\r\nb\r\n"s, "a\rb\r"s, "a\r\nb\nc\rd\n\re\r\n"s, "; caf\xE9\r\n"s, "; caf\xC3\xA9 \xFF\n"s,
          "\xEF\xBB\xBF nop\n"s, "\xEF\xBB\xBF\xEF\xBB\xBF"s, "a\xC2\xA0z \xE2\x80\xA8 \xF0\x9F\x99\x82"s,
          "a\xE2\x80\xA9z"s, "cut \xE2\x80"s, everyByte})
        EXPECT_EQ(OwnFileDoc("a.asm", bytes).bytes(), bytes);
}

TEST(Document, TypedTextFollowsTheFileAndUndoRestoresIt) {
    const std::string bytes = "; caf\xE9\r\nodd\nlast";
    OwnFileDoc text("a.asm", bytes);
    QTextCursor cursor(&text);
    cursor.insertText(u"é€\n"_qs);
    // The é takes the single byte that the file uses for it. The euro sign has no such byte and is
    // written in UTF-8. The new line ends in \r\n like the first line of the file.
    EXPECT_EQ(text.bytes(), "\xE9\xE2\x82\xAC\r\n" + bytes);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    text.undo();
    text.undo();
    EXPECT_EQ(text.bytes(), bytes);
}

TEST(Document, FindsTheCharacterInAColumnOfTheAssembler) {
    const OwnFileDoc text("a.asm", "\tabcd\r\xC3\xA9xyz\nend");
    const struct {
        std::size_t line, column;
        const char* selected;
        // The tab fills columns 0 to 7, so a, b and c stand in 8, 9 and 10. The é takes up no
        // column, which makes y column 1 of its line. A column past the end selects nothing, and a
        // line past the end gives the last line.
        int caret;
    } cases[] = {{0, 10, "c", 4}, {0, 0, "\t", 1}, {0, 12, "", 5}, {0, 99, "", 5}, {1, 1, "y", 3}, {99, 0, "e", 1}};
    for (const auto& c : cases) {
        const QTextCursor cursor = text.characterAt(c.line, c.column);
        EXPECT_EQ(cursor.selectedText().toStdString(), c.selected);
        EXPECT_EQ(cursor.positionInBlock(), c.caret);
    }
}

TEST(Printing, WrapsALineAtTheWidthOfThePaper) {
    const auto rows = [](const char* line, int width) { return printedRows(line, width).join('|').toStdString(); };
    EXPECT_EQ(rows("abc\tdefghi", 12), "abc\tdefg|hi");
    EXPECT_EQ(rows("abc\tdefghi", 14), "abc\tdefghi");
    // A tab after seven characters has to reach column 16 rather than 8, so the x no longer fits.
    EXPECT_EQ(rows("1234567\tx", 16), "1234567\t|x");
    // Even at width 0 a row takes one character; otherwise the wrapping would never get to the
    // end.
    EXPECT_EQ(rows("\ta", 0), "\t|a");
    EXPECT_EQ(printedRows("", 12).size(), 1);
}

QString textOfPdf(const QString& file) {
    QProcess reader;
    // Needs pdftotext on the search path; if it can not be started, waitForFinished returns false
    // and the test fails.
    reader.start("pdftotext", {"-raw", file, "-"});
    EXPECT_TRUE(reader.waitForFinished());
    return reader.readAllStandardOutput();
}

TEST(Printing, PrintsThePagesAskedForAndLongLinesWhole) {
    OwnPrinter printer;
    printer.setOutputFileName("out.pdf");
    const qsizetype rowsPerPage = OwnPrintOut(QTextDocument(QString(500, '\n')), printer).rowsOfPage(1).size();
    QStringList lines;
    for (qsizetype line = 0; line < 3 * rowsPerPage; ++line)
        lines << "line" + QString::number(line);
    // This line stands second on page 2 and wraps over several rows, which pushes the text on to a
    // fourth page. No other line contains an x, so counting them shows whether the long line was
    // printed whole.
    lines[rowsPerPage + 1] = QString(1500, 'x');

    printer.setFromTo(2, 3);
    OwnPrintOut printOut(QTextDocument(lines.join('\n')), printer);
    EXPECT_EQ(printOut.pageCount(), 4);
    ASSERT_TRUE(printOut.print());

    const QString printed = textOfPdf("out.pdf");
    // pdftotext ends each page with a form feed, so pages 2 and 3 give two.
    EXPECT_EQ(printed.count('\f'), 2);
    EXPECT_EQ(printed.section('\n', 0, 0).toStdString(), lines[rowsPerPage].toStdString());
    EXPECT_EQ(printed.count('x'), 1500);
    EXPECT_TRUE(printed.trimmed().endsWith(printOut.rowsOfPage(3).last()));

    printer.setOutputFileName("missing/out.pdf");
    EXPECT_FALSE(printOut.print());
}

} // namespace
} // namespace zelsim
