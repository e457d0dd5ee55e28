/*
 * Converts a file's bytes to lines of a QTextDocument and back. Loading picks an encoding, takes
 * the first line end as the usual one and notes each different one in the format of the line after
 * it; bytes() reverses these steps. Path, title and modified flag change together after a
 * successful write, and needsSaving() relies on them.
 */
#include "gui/editor/file_document.h"

#include "gui/list/columns.h"
#include "platform/files.h"

#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace zelsim {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The line end before a line, where it is not the file's usual one. As part of the format it follows undo and redo.
constexpr int oddLineEnd = QTextFormat::UserProperty;

/// QTextDocument would turn these into line breaks.
bool isReserved(QChar c) { return c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1; }

bool isLatin1(char32_t c) { return c <= 0xFF; }

} // namespace

OwnFileDoc::OwnFileDoc(std::string title) : titleText(std::move(title)) {
    // QPlainTextEdit accepts only documents with this kind of layout.
    setDocumentLayout(new QPlainTextDocumentLayout(this));
}

OwnFileDoc::OwnFileDoc(const std::filesystem::path& file, std::string_view bytes) {
    setPath(file);
    fill(decode(bytes));
    setDocumentLayout(new QPlainTextDocumentLayout(this));
    // Comes last, because filling the document marks it as modified.
    setModified(false);
}

void OwnFileDoc::setPath(const std::filesystem::path& file) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(file, error);
    // An absolute path still names the same file after the working directory changes. If it can
    // not be made, the given one is kept.
    filePath = error ? file : absolute;
    titleText = filePath.filename();
}

QString OwnFileDoc::decode(std::string_view bytes) {
    const bool marked = bytes.starts_with(byteOrderMark);
    const QByteArrayView body(bytes.substr(marked ? byteOrderMark.size() : 0));
    QString text = QString::fromUtf8(body);
    // Invalid UTF-8 decodes to replacement characters, so encoding it again gives other bytes. A
    // lone 0xE9, for example, fails here and the file is read as Latin-1.
    if (text.toUtf8() == body && std::ranges::none_of(std::as_const(text), isReserved)) {
        encoding = marked ? Encoding::Utf8WithMark : Encoding::Utf8;
        return text;
    }
    encoding = Encoding::Latin1;
    // Takes all the bytes, a leading mark included, since bytes() adds none for Latin-1.
    return QString::fromLatin1(QByteArrayView(bytes));
}

QByteArray OwnFileDoc::encode(const QString& text) const {
    if (encoding != Encoding::Latin1)
        return text.toUtf8();
    // A typed character that has no byte of its own is written as UTF-8 rather than lost.
    QByteArray bytes;
    // For example, 0xE9 becomes one byte, but the euro sign, 0x20AC, becomes three.
    for (const char32_t c : text.toUcs4())
        bytes += isLatin1(c) ? QByteArray(1, static_cast<char>(c)) : QString::fromUcs4(&c, 1).toUtf8();
    return bytes;
}

void OwnFileDoc::fill(const QString& text) {
    // The assembler's four line ends, so that its line numbers are the document's.
    const QRegularExpression lineEnd("\r\n?|\n\r?");
    if (const auto first = lineEnd.match(text); first.hasMatch())
        usualLineEnd = first.captured();

    // Otherwise the user could undo the loading itself.
    setUndoRedoEnabled(false);
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    qsizetype start = 0;
    for (const auto& end : lineEnd.globalMatch(text)) {
        cursor.insertText(text.mid(start, end.capturedStart() - start));
        QTextBlockFormat format;
        // In "a\r\nb\nc" the usual end is "\r\n", so only the block of c gets the property,
        // holding "\n".
        if (end.capturedView() != usualLineEnd)
            format.setProperty(oddLineEnd, end.captured());
        cursor.insertBlock(format);
        start = end.capturedEnd();
    }
    // Runs even when nothing is left: a file that ends in a line end has an empty last block,
    // which makes bytes() write that end again.
    cursor.insertText(text.mid(start));
    cursor.endEditBlock();
    setUndoRedoEnabled(true);
}

bool OwnFileDoc::needsSaving() const {
    std::error_code error;
    // A failing exists() answers false, so a file that can not be checked counts as gone.
    return isModified() || (!isUntitled() && !std::filesystem::exists(filePath, error));
}

std::string OwnFileDoc::bytes() const {
    QString text = begin().text();
    for (QTextBlock line = begin().next(); line.isValid(); line = line.next()) {
        const QTextBlockFormat format = line.blockFormat();
        text += format.hasProperty(oddLineEnd) ? format.stringProperty(oddLineEnd) : usualLineEnd;
        text += line.text();
    }
    return std::string(encoding == Encoding::Utf8WithMark ? byteOrderMark : "") + encode(text).toStdString();
}

bool OwnFileDoc::saveAs(const std::filesystem::path& file) {
    if (writeFile(file, bytes()) != WriteResult::Written)
        return false;
    setPath(file);
    setModified(false);
    return true;
}

QTextCursor OwnFileDoc::characterAt(std::size_t line, std::size_t column) const {
    // A line past the end means the last one.
    const QTextBlock block = findBlockByNumber(static_cast<int>(std::min<std::size_t>(line, blockCount() - 1)));
    const QString text = block.text();
    int index = 0;
    for (std::size_t reached = 0; index < text.size(); ++index) {
        const char16_t c = text[index].unicode();
        if (c != '\t' && (c < ' ' || c > '~'))
            continue; // The assembler does not see it.
        // Tested after the skip above, so an unseen character is never the one selected.
        if (reached >= column)
            break;
        // With stops every 8 columns, the b in "a\tb" is in column 8: a moves to 1, the tab adds 8
        // - 1 = 7. Columns 2 to 7 also select b.
        reached += c == '\t' ? tabWidth - reached % tabWidth : 1;
    }
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index);
    // Past the end of the line there is nothing to select, and the cursor just stands there.
    if (index < text.size())
        cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace zelsim
