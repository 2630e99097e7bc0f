/*
 * Runs the external program pdftotext on a PDF and turns its output into plain text or into words
 * with boxes and page numbers. Both readers go through run(), which reports trouble as a test
 * failure and still returns whatever output there was.
 */
#include "support/testing.h"

#include "pdf_words.h"

#include <QProcess>
#include <QRegularExpression>

namespace tarvo::test {

namespace {

QString run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& path)
{
    return run({QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QList<PdfWord> pdfWords(const QString& path)
{
    const QString html = run({QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression pageTag(QStringLiteral("<page "));
    static const QRegularExpression wordTag(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = 0;
    // Counts on each word tag standing whole on one line. A page tag comes before its words, so
    // counting the tags numbers pages from 1.
    for (const QString& line : html.split(u'\n')) {
        if (line.contains(pageTag))
            ++page;
        const QRegularExpressionMatch match = wordTag.match(line);
        if (!match.hasMatch())
            continue;
        const double left = match.captured(1).toDouble();
        const double top = match.captured(2).toDouble();
        // QRectF takes a width and a height, hence the subtraction: xMin 72 and xMax 100 give a
        // width of 28.
        words.append({match.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
            QRectF(left, top, match.captured(3).toDouble() - left, match.captured(4).toDouble() - top), page});
    }
    return words;
}

PdfWord pdfWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words)
        if (word.text == text)
            return word;
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty word on page 0.
    ADD_FAILURE() << "no word " << text.toStdString();
    return {};
}

} // namespace tarvo::test
