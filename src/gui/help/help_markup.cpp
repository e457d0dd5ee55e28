/*
 * Turns help markup into HTML in two levels. helpToHtml gathers lines into blocks, and block picks
 * the element from the first line; spans then handles code, bold and links inside the text. Every
 * piece of text is escaped on its way into the HTML, either by spans or, for an example, as a
 * whole.
 */
#include "gui/help/help_markup.h"

#include <QRegularExpression>
#include <QStringList>

namespace zelsim {
namespace {

constexpr QLatin1String indent("    ");

QString element(const QString& tag, const QString& content, const QString& attributes = {}) {
    return '<' + tag + attributes + '>' + content + "</" + tag + '>';
}

// Copies the text between matches escaped and builds an element for each match. Bold and link
// texts go through spans again, so "**[run](run)**" gives a bold link, while code is taken as it
// stands.
QString spans(const QString& text) {
    // A link target can hold only small letters, digits and hyphens, so it can neither end the
    // attribute's quotes nor name a scheme such as "http:".
    static const QRegularExpression span(R"(`([^`]+)`|\*\*([^*]+)\*\*|\[([^\[\]]+)\]\(([a-z0-9-]+)\))");
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : span.globalMatch(text)) {
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        if (match.hasCaptured(1))
            html += element("code", match.captured(1).toHtmlEscaped());
        else if (match.hasCaptured(2))
            html += element("b", spans(match.captured(2)));
        else
            html += element("a", spans(match.captured(3)), " href=\"" + match.captured(4) + '"');
        done = match.capturedEnd();
    }
    return html + text.mid(done).toHtmlEscaped();
}

QString list(const QString& tag, const QStringList& lines) {
    QStringList items;
    for (const QString& line : lines) {
        if (line.startsWith(' '))
            items.last() += ' ' + line.trimmed();
        else
            items += line.section(' ', 1);
    }
    QString html;
    for (const QString& item : items)
        html += element("li", spans(item));
    return element(tag, html);
}

/// Cells are parted by a bar between blanks, so that one can hold the operator `|`.
QString table(const QStringList& rows) {
    QString html;
    for (const QString& row : rows) {
        QString cells;
        // For "| a | b |", nine characters, this takes the five from the third on, "a | b", and
        // splits them into two cells.
        for (const QString& cell : row.mid(2, row.size() - 4).split(" | "))
            cells += element(html.isEmpty() ? "th" : "td", spans(cell));
        html += element("tr", cells);
    }
    return element("table", html, R"( class="grid" cellpadding="4")");
}

/// In a table, because only a cell can have a background with a margin around its text.
QString example(QStringList lines) {
    for (QString& line : lines)
        line.remove(0, indent.size());
    const QString cell = element("td", element("pre", lines.join('\n').toHtmlEscaped()), R"( class="example")");
    return element("table", element("tr", cell), R"( width="100%" cellspacing="0" cellpadding="8")");
}

QString block(const QStringList& lines) {
    const QString& first = lines.front();
    if (first.startsWith(indent))
        return example(lines);
    if (first.startsWith("| "))
        return table(lines);
    if (first.startsWith("- "))
        return list("ul", lines);
    if (first.startsWith("1. "))
        return list("ol", lines);
    const QString text = lines.join(' ');
    if (first.startsWith("# "))
        return element("h2", spans(text.mid(2)));
    if (first.startsWith("## "))
        return element("h3", spans(text.mid(3)));
    return element("p", spans(text));
}

} // namespace

QString helpToHtml(const QString& markup) {
    // The added empty line closes the last block.
    const QStringList lines = markup.split('\n') << QString();
    QString html;
    QStringList open;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An empty line stays in an example only when the next line is indented again. Past either
        // end, value() gives an empty string, which does not count as indented.
        const bool inExample = open.value(0).startsWith(indent) && lines.value(i + 1).startsWith(indent);
        if (!lines[i].isEmpty() || inExample)
            open += lines[i];
        else if (!open.isEmpty())
            html += block(std::exchange(open, {}));
    }
    return html;
}

} // namespace zelsim
