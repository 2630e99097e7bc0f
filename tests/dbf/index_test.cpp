#include "support/testing.h"

#include "dbf/table.h"
#include "fixture.h"

#include <QFile>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

/// Keys as the reader shows them, in the index's order: by key, then by row.
QStringList sorted(QList<std::pair<QByteArray, quint32>> keys)
{
    std::sort(keys.begin(), keys.end());
    QStringList lines;
    for (const auto& [key, number] : keys)
        lines.append(QString::fromLatin1(key) + ' ' + QString::number(number));
    return lines;
}

TEST(Index, IsReadByAnIndependentReader)
{
    SampleFolder folder;
    Table table = folder.open();
    for (int i = 1; i <= 700; ++i) {
        Changes row = sampleRow(QString("T%1").arg((i * 37) % 101), "");
        row[0].second = i % 5 == 0 ? Value(Null()) : Value(qint32((i * 7919) % 1000));
        table.append(row);
    }
    table.update(3, {{"typ", QString("ąbc")}});
    table.setDeleted(4, true);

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

} // namespace
} // namespace tarvo::dbf
