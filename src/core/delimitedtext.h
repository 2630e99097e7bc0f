// Rows written out as lines of separated values, for the clipboard or a file, and read back.
#pragma once

#include "core/rowsource.h"

#include <QString>

#include <variant>

namespace tarvo {

/// Writes one line per row, values parted by the separator and lines ended by CR LF, after a header line. Text
/// values lose their trailing blanks and are neither enclosed nor escaped: a separator inside one is written as it
/// is. Files are written in the Windows code page of Central Europe, the one Polish spreadsheets read plain text in.
class QsTextExporter {
public:
    /// true: a header line made from the field names (genHeader); a text: that text as it stands, line end
    /// included; false or "": no header.
    std::variant<bool, QString> header = true;
    /// "TAB" for the tab character, or ";".
    QString separator = "TAB";
    /// The character that would enclose text values; only none is supported.
    QString delimiter;
    /// A QDate::toString() format for dates; empty: "yyyy-MM-dd". Date-times add " hh:mm:ss" to it.
    QString dateFormat;
    /// The decimal point of numbers; empty: ",", as Polish users read numbers.
    QString decPoint;

    /// A field name as a header shows it: "DATA_PRZYJĘCIA" gives "Data przyjęcia".
    static QString headerName(QStringView fieldName);
    /// The header names of the fields parted by the separator ("TAB" being the tab character), with the line end.
    QString genHeader(const RowSource& rows) const;

    QString exportToStr(const RowSource& rows) const;
    /// Creates or replaces the file; raises, and leaves the file as it was, when it cannot.
    void exportToFile(const QString& path, const RowSource& rows) const;

private:
    QString separatorText() const;
    QString formatted(const QVariant& value) const;
};

/// A value as a line of written-out rows shows it: numbers as they are, logical values "T" or "F", dates as
/// "yyyyMMdd", date-times as "yyyyMMddhhmmss", text without its surrounding blanks.
QString plainText(const QVariant& value);
/// Every row as one line of fixed-width fields, each as wide as its widest value and padded on the right, lines
/// ended by CR LF, no header.
QString fixedWidthText(const RowSource& rows);
/// Every row as one line of fields parted by a tab, text values in double quotes (a quotation mark inside one
/// doubled, as the importer reads it back), the other values as plainText; lines ended by CR LF, no header.
QString quotedTabText(const RowSource& rows);

/// Reads lines of separated values into rows of texts, which the caller matches to its fields by position and
/// converts. Files are read in the same code page as the exporter writes.
class QsTextImporter {
public:
    /// The first line holds the field names, not a row.
    bool header = true;
    /// "TAB", ";", or with a delimiter also ",".
    QString separator = "TAB";
    /// The character that encloses text values, in which a separator is part of the value; empty: none.
    QString delimiter;
    /// Afterwards, strip the quotation marks that enclose values and undouble those inside them.
    bool removeDelimiters = true;

    QList<QStringList> importFromStr(QStringView text) const;
    QList<QStringList> importFromFile(const QString& path) const;

    /// In every value: strips the delimiter at both ends of one of two characters or more (trailing blanks aside),
    /// then turns every doubled delimiter into one.
    static void removeDelims(QChar delimiter, QList<QStringList>& rows);

private:
    QStringList readLine(QStringView line, QChar separator) const;
};

} // namespace tarvo
