// The words of a PDF file and where they stand, as poppler's pdftotext reads them.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace tarvo::test {

struct PdfWord {
    QString text;
    /// In points from the page's top-left corner.
    QRectF box;
    int page = 0;
};

/// The whole text, in reading order.
QString pdfText(const QString& path);
QList<PdfWord> pdfWords(const QString& path);
/// The first word with that text; fails the test when there is none.
PdfWord pdfWord(const QList<PdfWord>& words, const QString& text);

} // namespace tarvo::test
