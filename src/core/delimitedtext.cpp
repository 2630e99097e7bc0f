/*
 * Turns rows into lines of text and such lines back into rows. On export, exportToStr checks the
 * options, writes the header and passes each value through formatted; exportToFile then encodes
 * the whole text. On import, importFromStr checks the options, splits the text with lines, cuts
 * each line with readLine, drops the header and last strips quotation marks. fixedWidthText and
 * quotedTabText are separate writers that take no options and rest on plainText, whose dates and
 * blanks differ from those of formatted.
 */
#include "core/delimitedtext.h"

#include "core/decimal.h"
#include "core/error.h"
#include "core/files.h"
#include "core/windows1250.h"

#include <QDateTime>

#include <algorithm>

namespace tarvo {
namespace {

// Only spaces at the end go; leading spaces and trailing tabs stay.
QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return text.first(length);
}

// The results are views into the text, which must outlive them. CR, LF and CR LF each end a line.
// An empty line in the middle counts as a line, but a line end at the very end adds none.
QList<QStringView> lines(QStringView text)
{
    QList<QStringView> result;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        result.append(text.sliced(start, end - start));
        // Steps over the LF of a CR LF pair, which would otherwise produce an extra empty line.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return result;
}

} // namespace

QString QsTextExporter::headerName(QStringView fieldName)
{
    QString name = fieldName.toString().toLower().replace(u'_', u' ');
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// Translates "TAB" alone and passes any other separator on unchecked; exportToStr does the
// checking, genHeader does not.
QString QsTextExporter::separatorText() const
{
    return separator == u"TAB" ? QStringLiteral("\t") : separator;
}

QString QsTextExporter::genHeader(const RowSource& rows) const
{
    QStringList names;
    for (const QString& field : rows.fieldNames())
        names.append(headerName(field));
    return names.join(separatorText()) + QStringLiteral("\r\n");
}

QString QsTextExporter::formatted(const QVariant& value) const
{
    // Stands before the type switch, so a null of any type becomes an empty field, not a zero or
    // "F".
    if (!value.isValid() || value.isNull())
        return {};
    const QString point = decPoint.isEmpty() ? QStringLiteral(",") : decPoint;
    const QString dates = dateFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd") : dateFormat;
    // The type id of Decimal is assigned at run time and cannot be a case label, hence the test
    // ahead of the switch.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString().replace(u'.', point);
    switch (value.typeId()) {
    case QMetaType::QString:
        return withoutTrailingBlanks(value.toString()).toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case QMetaType::QDate:
        return value.toDate().toString(dates);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(dates + " hh:mm:ss");
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toString().replace(u'.', point);
    default:
        return value.toString();
    }
}

QString QsTextExporter::exportToStr(const RowSource& rows) const
{
    // Unsupported options raise here, before any row is read.
    if (!delimiter.isEmpty())
        throw Error("Jeszcze nie zaimplementowano");
    if (separator != u"TAB" && separator != u";")
        throw Error("Nie zaimplementowano");
    const QString separatorText = this->separatorText();

    QString text;
    // get_if gives null for the alternative not held, so a header of false matches neither branch
    // and the text starts empty.
    if (const bool* generated = std::get_if<bool>(&header); generated && *generated)
        text = genHeader(rows);
    else if (const QString* given = std::get_if<QString>(&header))
        text = *given;

    const qsizetype fields = rows.fieldNames().size();
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        for (qsizetype field = 0; field < fields; ++field) {
            if (field > 0)
                text += separatorText;
            text += formatted(rows.value(row, field));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void QsTextExporter::exportToFile(const QString& path, const RowSource& rows) const
{
    if (path.isEmpty())
        throw Error("Brak podanego pliku docelowego.");
    // The whole text is built and encoded before writeFile is called, so an error in the options
    // or rows leaves the file untouched.
    writeFile(path, toWindows1250(exportToStr(rows)));
}

QString plainText(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toString();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    default:
        return value.toString().trimmed();
    }
}

QString fixedWidthText(const RowSource& rows)
{
    const qsizetype fields = rows.fieldNames().size();
    // Starting at 1 gives a column of nothing but empty values one blank.
    QList<qsizetype> widths(fields, 1);
    // The first pass measures and the second writes, so each value is read twice and the row
    // source must give the same answer both times. Values "7" and "120" in one column come out as
    // "7  " and "120", with nothing between neighbouring columns.
    for (qsizetype row = 0; row < rows.rowCount(); ++row)
        for (qsizetype field = 0; field < fields; ++field)
            widths[field] = std::max(widths[field], plainText(rows.value(row, field)).size());
    QString text;
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        for (qsizetype field = 0; field < fields; ++field)
            text += plainText(rows.value(row, field)).leftJustified(widths[field]);
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString quotedTabText(const RowSource& rows)
{
    const qsizetype fields = rows.fieldNames().size();
    QString text;
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        for (qsizetype field = 0; field < fields; ++field) {
            if (field > 0)
                text += u'\t';
            const QVariant value = rows.value(row, field);
            // The type decides, not the content: the text 12 is quoted, the number 12 is not.
            if (value.metaType().id() == QMetaType::QString) {
                QString quoted = value.toString().trimmed();
                quoted.replace(u'"', QStringLiteral("\"\""));
                text += u'"' + quoted + u'"';
            } else {
                text += plainText(value);
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList QsTextImporter::readLine(QStringView line, QChar separator) const
{
    // Only the first character is used; importFromStr refuses longer delimiters beforehand.
    const std::optional<QChar> enclosing = delimiter.isEmpty() ? std::nullopt : std::optional(delimiter[0]);
    // The enclosing character that closes a value is the one before a separator or the line end.
    const auto closing = [&](qsizetype open) {
        // Marks inside a value are passed over: in "5" pipe";x the one after 5 is followed by a
        // blank, so the value is 5" pipe. Doubled marks stay doubled here and are left to
        // removeDelims.
        for (qsizetype close = line.indexOf(*enclosing, open + 1); close >= 0;
             close = line.indexOf(*enclosing, close + 1))
            if (close + 1 == line.size() || line[close + 1] == separator)
                return close;
        return qsizetype(-1);
    };
    const auto separatorFrom = [&](qsizetype from) {
        const qsizetype found = line.indexOf(separator, from);
        return found < 0 ? line.size() : found;
    };

    QStringList values;
    // The loop ends only after adding a value, so an empty line gives one empty value and "a;"
    // gives two, "a" and an empty one.
    for (qsizetype start = 0;;) {
        qsizetype end = 0;
        // A value that opens with the enclosing character but has no closing one is read as a
        // plain value, mark included, up to the next separator.
        const qsizetype close = enclosing && start < line.size() && line[start] == *enclosing ? closing(start) : -1;
        if (close >= 0) {
            values.append(line.sliced(start + 1, close - start - 1).toString());
            end = close + 1;
        } else {
            end = separatorFrom(start);
            values.append(line.sliced(start, end - start).toString());
        }
        if (end >= line.size())
            return values;
        start = end + 1;
    }
}

QList<QStringList> QsTextImporter::importFromStr(QStringView text) const
{
    if (delimiter.size() > 1)
        throw Error("Import(): Nie zaimplementowano");
    QChar separatorCharacter;
    if (separator == u"TAB")
        separatorCharacter = u'\t';
    else if (separator == u";" || (separator == u"," && !delimiter.isEmpty()))
        separatorCharacter = separator[0];
    else
        throw Error("Import(): Nie zaimplementowano");

    QList<QStringList> rows;
    for (const QStringView line : lines(text))
        rows.append(readLine(line, separatorCharacter));
    // The header goes only after the lines are cut, as the first row; an empty text has no rows to
    // remove.
    if (header && !rows.isEmpty())
        rows.removeFirst();
    // This step looks for the quotation mark whatever the delimiter is, so it also serves files
    // read with no delimiter set.
    if (removeDelimiters)
        removeDelims(u'"', rows);
    return rows;
}

QList<QStringList> QsTextImporter::importFromFile(const QString& path) const
{
    // The decoded text is a temporary into which the line views point. The rows hold copies, so
    // they outlive it.
    return importFromStr(fromWindows1250(readFile(path)));
}

void QsTextImporter::removeDelims(QChar delimiter, QList<QStringList>& rows)
{
    const QString doubled(2, delimiter);
    for (QStringList& row : rows) {
        for (QString& value : row) {
            const QStringView meant = withoutTrailingBlanks(value);
            // Two characters are the least, so that a lone mark is not taken for both ends. If no
            // pair is found, the trailing blanks stay.
            if (meant.size() >= 2 && meant.startsWith(delimiter) && meant.endsWith(delimiter))
                value = meant.sliced(1, meant.size() - 2).toString();
            // Must follow the stripping: """" is first cut to "" and then becomes a single mark,
            // while undoubling first would leave nothing.
            value.replace(doubled, delimiter);
        }
    }
}

} // namespace tarvo
