#include "support/testing.h"

#include "core/files.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QFile>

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

TEST(Index, IsBuiltAnewWhenStale)
{
    SampleFolder folder;
    folder.open().append(sampleRow("CIT-8", ""));
    const auto types = [&] { return test::indexDump(folder.file("frm.cdx"), "TYP", "char"); };
    {
        // Handles that were not told the tags leave the index behind.
        Table untold(folder.path());
        untold.append(sampleRow("IFT-1", ""));
        EXPECT_EQ(types(), QStringList{"CIT-8 1"});
        untold.update(1, {{"typ", QString("NIP-1")}});
    }
    EXPECT_EQ(folder.open(OpenMode::ReadOnly).recordCount(), 2u);
    EXPECT_EQ(types(), QStringList{"CIT-8 1"});
    folder.open();
    EXPECT_EQ(types(), QStringList({"IFT-1 2", "NIP-1 1"}));
    {
        Table untold(folder.path());
        untold.update(2, {{"typ", QString("CIT-2")}});
    }
    folder.open();
    EXPECT_EQ(types(), QStringList({"CIT-2 2", "NIP-1 1"}));

    writeFile(folder.file("frm.cdx"), QByteArray(3072, 'x'));
    folder.open();
    EXPECT_EQ(types(), QStringList({"CIT-2 2", "NIP-1 1"}));
    QFile::remove(folder.file("frm.cdx"));
    QByteArray unflagged = readFile(folder.path());
    unflagged[28] = 0x02;
    writeFile(folder.path(), unflagged);
    folder.open();
    EXPECT_EQ(types(), QStringList({"CIT-2 2", "NIP-1 1"}));
    EXPECT_EQ(readFile(folder.path())[28], 0x03);
    // Other tags make the index stale too.
    Table table(folder.path(), OpenMode::Shared, {{"rodzaj", "typ"}});
    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "RODZAJ", "char"), QStringList({"CIT-2 2", "NIP-1 1"}));
}

TEST(Index, LookupsFollowTheChangesOfOtherHandles)
{
    SampleFolder folder;
    Table mine = folder.open();
    Table theirs = folder.open();
    Table untold(folder.path());
    mine.append(sampleRow("CIT-8", ""));
    EXPECT_EQ(mine.find(u"typ", QString("cit-8")), QList<quint32>{1});
    EXPECT_EQ(mine.find(u"TYP", QString("CIT-8 i więcej niż dziesięć")), QList<quint32>());
    EXPECT_EQ(mine.find(u"firid", qint32(7)), QList<quint32>{1});
    EXPECT_EQ(mine.find(u"firid", Null()), QList<quint32>());

    theirs.append(sampleRow("CIT-8", ""));
    EXPECT_EQ(mine.find(u"typ", QString("CIT-8")), QList<quint32>({1, 2}));
    theirs.update(1, {{"typ", QString("IFT-1")}, {"firid", Null()}});
    EXPECT_EQ(mine.find(u"typ", QString("CIT-8")), QList<quint32>{2});
    EXPECT_EQ(mine.find(u"firid", Null()), QList<quint32>{1});
    untold.update(2, {{"typ", QString("Ąb")}});
    EXPECT_EQ(mine.find(u"typ", QString("ąB")), QList<quint32>{2});
    theirs.setDeleted(2, true);
    EXPECT_EQ(mine.find(u"typ", QString("ąb")), QList<quint32>{2});
    EXPECT_ERROR(mine.find(u"opis", QString()), "DbfRead(): Tabela frm.dbf nie ma znacznika indeksu opis.");
    {
        const Lock lock = mine.lockTable();
        EXPECT_EQ(mine.find(u"id", qint32(2)), QList<quint32>{2});
    }
}

} // namespace
} // namespace tarvo::dbf
