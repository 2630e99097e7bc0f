// A small table of every kind of column that the store's tables use, in a folder of its own.
#pragma once

#include "core/files.h"
#include "dbf/schema.h"
#include "dbf/table.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::dbf::test {

inline TableDefinition sampleDefinition()
{
    Field key{"id", FieldType::Integer};
    key.autoIncrement = true;
    Field company{"firid", FieldType::Integer};
    company.nullable = true;
    Field period{"okres", FieldType::Character, 6};
    period.nullable = true;
    Field attachment{"attach", FieldType::Blob};
    attachment.nullable = true;
    Field sent{"sentdate", FieldType::DateTime};
    sent.nullable = true;
    return {{key, company, {"typ", FieldType::Character, 10}, period, {"opis", FieldType::Varchar, 20},
                {"data", FieldType::DateTime}, {"form", FieldType::Memo}, attachment, sent,
                {"kwota", FieldType::Numeric, 12, 2}, {"dzien", FieldType::Date}, {"stawka", FieldType::Currency},
                {"ok", FieldType::Logical}},
        {{"id", "id"}, {"firid", "firid"}, {"typ", "typ"}}};
}

inline QList<Tag> sampleTags()
{
    return sampleDefinition().tags;
}

/// A folder holding a new, empty sample table.
class SampleFolder {
public:
    SampleFolder() { Table::create(path(), sampleDefinition()); }
    QString path() const { return folder_.filePath("frm.dbf"); }
    QString file(const QString& name) const { return folder_.filePath(name); }
    Table open(OpenMode mode = OpenMode::Shared) const { return Table(path(), mode, sampleTags()); }

private:
    QTemporaryDir folder_;
};

inline Changes sampleRow(const QString& type, const QString& form)
{
    return {{"firid", qint32(7)}, {"typ", type}, {"opis", QString("Zeznanie roczne")},
        {"data", QDateTime(QDate(2024, 3, 31), QTime(12, 30, 15))}, {"form", form},
        {"kwota", Decimal::fromUnits(-123456, 2)}, {"dzien", QDate(2024, 1, 2)}, {"stawka", Decimal::fromUnits(15, 2)},
        {"ok", true}};
}

/// Fills the new sample table with rows made by copying one and setting the columns that `columns` gives for each
/// (the key counts from 1 by itself), as a store of many years holds: far quicker than appending them one by one.
/// The index is stale afterwards, so the next handle that knows the tags builds it.
inline void fillCopies(
    const SampleFolder& folder, int rows, const std::function<Changes(int)>& columns = [](int) { return Changes(); })
{
    folder.open().append(sampleRow("CIT-8", "treść"));
    QByteArray content = readFile(folder.path());
    const Schema schema = Schema::parse(content, "frm.dbf");
    QByteArray row = content.mid(schema.headerLength(), schema.recordLength());
    content.truncate(schema.headerLength());
    content.reserve(schema.headerLength() + qint64(rows) * schema.recordLength() + 1);
    for (int i = 1; i <= rows; ++i) {
        QByteArray copy = row;
        encodeValue(schema, copy, schema.column(u"id"), qint32(i));
        for (const auto& [name, value] : columns(i))
            encodeValue(schema, copy, schema.column(name), value);
        content += copy;
    }
    content += '\x1A';
    qToLittleEndian<quint32>(rows, content.data() + header::recordCount);
    qToLittleEndian<qint32>(rows + 1, content.data() + schema.fieldEntryOffset(0) + header::autoIncrementNext);
    writeFile(folder.path(), content);
}

/// The keys and row numbers of a tag as an independent reader lists them, blanks after a key left out.
inline QStringList indexDump(const QString& index, const QString& tag, const char* type)
{
    QProcess process;
    process.start("index_dump", {QString("--type=") + type, index, tag});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), "");
    QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines) {
        const qsizetype blank = line.lastIndexOf(' ');
        line = line.left(blank).trimmed() + line.mid(blank);
    }
    return lines;
}

/// Keys as the reader shows them, in the index's order: by key, then by row.
inline QStringList sorted(QList<std::pair<QByteArray, quint32>> keys)
{
    std::sort(keys.begin(), keys.end());
    QStringList lines;
    for (const auto& [key, number] : keys)
        lines.append(QString::fromLatin1(key) + ' ' + QString::number(number));
    return lines;
}

/// Expects each tag of the sample table to list, as the independent reader reads it, the keys that the rows hold.
inline void expectIndexOfRows(const SampleFolder& folder)
{
    Table table = folder.open(OpenMode::ReadOnly);
    QList<std::pair<QByteArray, quint32>> types;
    QList<std::pair<qint64, quint32>> companies;
    QStringList ids;
    table.scan([&](const Record& record) {
        types.append(
            {table.codePage().encode(std::get<QString>(record.value("typ")).toUpper()).value(), record.number()});
        ids.append(QString("%1 %2").arg(std::get<qint32>(record.value("id"))).arg(record.number()));
        const Value company = record.value("firid");
        // Null sorts first; the reader shows its key as the largest unsigned number.
        companies.append(
            {std::holds_alternative<Null>(company) ? -(qint64(1) << 40) : std::get<qint32>(company), record.number()});
        return true;
    });
    std::sort(companies.begin(), companies.end());
    QStringList firid;
    for (const auto& [company, number] : companies)
        firid.append(QString("%1 %2").arg(company < 0 ? QString("4294967295") : QString::number(company)).arg(number));

    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "ID", "num"), ids);
    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "TYP", "char"), sorted(types));
    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "FIRID", "num"), firid);
}

} // namespace tarvo::dbf::test
