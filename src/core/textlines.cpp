/*
 * Wraps a text into lines and returns a range of them. wrap() cuts the text at line ends and
 * passes each paragraph to wrapParagraph(), which breaks it to the width. The lines are views into
 * the caller's text; subLines() copies only those asked for.
 */
#include "core/textlines.h"

#include <QList>

namespace tarvo {
namespace {

void wrapParagraph(QStringView paragraph, qsizetype width, QList<QStringView>& lines)
{
    // An empty paragraph is an empty line.
    while (paragraph.size() > width) {
        // A blank just past the width still ends a full line; the blanks of a break belong to no line.
        const qsizetype blank = paragraph.first(width + 1).lastIndexOf(u' ');
        // Steps back over a run of blanks: with width 5, "ab  cdef" has its last usable blank at
        // 3, the end moves to 2, and "ab" and "cdef" result. Without a blank, or with leading
        // blanks only, the end is not above 0 and the text is cut at the width.
        qsizetype end = blank;
        while (end > 0 && paragraph[end - 1] == u' ')
            --end;
        if (end > 0) {
            lines.append(paragraph.first(end));
            qsizetype next = blank + 1;
            while (next < paragraph.size() && paragraph[next] == u' ')
                ++next;
            paragraph = paragraph.sliced(next);
        } else {
            lines.append(paragraph.first(width));
            paragraph = paragraph.sliced(width);
        }
        // Blanks at the very end add no empty line: "abc " at width 3 gives just "abc".
        if (paragraph.isEmpty())
            return;
    }
    lines.append(paragraph);
}

QList<QStringView> wrap(QStringView text, qsizetype width)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        wrapParagraph(text.sliced(start, end - start), width, lines);
        // CR LF counts as one line end; otherwise its LF would add an empty line.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace

QString subLines(QStringView text, int first, int count, int width)
{
    // With a width of 0 the cut would take nothing and the loop would not end.
    const QList<QStringView> lines = wrap(text, std::max(width, 1));
    if (first < 1 || first > lines.size())
        return {};
    // The sum is made in qsizetype so that a large count does not overflow int.
    const qsizetype last = count > 0 ? std::min<qsizetype>(lines.size(), qsizetype(first) + count - 1) : lines.size();
    QString result;
    for (qsizetype line = first - 1; line < last; ++line) {
        result += lines[line];
        result += QStringLiteral("\r\n");
    }
    return result;
}

} // namespace tarvo
