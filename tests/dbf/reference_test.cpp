/*
 * Reads tables that other programs wrote and compares them with known contents. Most tests open
 * one table read-only and look at it through plain, which turns rows into text, or through single
 * values where the type matters. The last one goes further: it lets Table build indexes for copies
 * and compares them with the indexes that came with the originals. Each test is skipped where the
 * reference files are not at hand.
 */
#include "support/testing.h"

#include "dbf/table.h"
#include "fixture.h"
#include "support/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QRegularExpression>

namespace tarvo::dbf {
namespace {

QString referenceTable(const QString& name)
{
    return tarvo::test::referenceFile("dbf/" + name);
}

// Gives one line for each row the scan visits, with values joined by "|" and a leading "*" for a
// deleted row, so a whole table compares with a list of strings. The scan does not load memos, so
// memo columns cannot be asked for here.
QStringList plain(Table& table, const QStringList& columns)
{
    QStringList rows;
    table.scan([&](const Record& record) {
        QStringList values;
        for (const QString& name : columns) {
            const Value value = record.value(name);
            // The return type is spelled out because std::visit needs one type from all
            // alternatives, while the branches yield literals, byte arrays and strings.
            values.append(std::visit(
                [](const auto& v) -> QString {
                    using T = std::decay_t<decltype(v)>;
                    // The branches take the alternatives of Value one by one, and what is left
                    // ends in the last branch as T or F. A new alternative needs a branch of its
                    // own above it. NULL is written out, so it stays apart from an empty text or
                    // an empty date, both of which give nothing between the bars.
                    if constexpr (std::is_same_v<T, Null>)
                        return "NULL";
                    else if constexpr (std::is_same_v<T, QString>)
                        return v;
                    else if constexpr (std::is_same_v<T, QByteArray>)
                        return v.toHex();
                    else if constexpr (std::is_same_v<T, qint32>)
                        return QString::number(v);
                    else if constexpr (std::is_same_v<T, Decimal>)
                        return v.toString();
                    else if constexpr (std::is_same_v<T, QDate>)
                        return v.toString(Qt::ISODate);
                    else if constexpr (std::is_same_v<T, QDateTime>)
                        return v.toString(Qt::ISODate);
                    else
                        return v ? "T" : "F";
                },
                value));
        }
        rows.append((record.isDeleted() ? "*" : "") + values.join('|'));
        return true;
    });
    return rows;
}

TEST(ReferenceTables, ReadsNullFlagsVariableTextsAndBlobs)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table table(referenceTable("test.dbf"), OpenMode::ReadOnly);
    // The deleted third row repeats productid 2, so below it is addressed by its row number 3 and
    // not by its id. Decimals print without padding zeros: one tax is 19.99, the next 19.
    EXPECT_EQ(plain(table, {"productid", "prodname", "price", "date", "datetime", "active", "tax", "instock"}),
        QStringList({"1|TEST PRODUCT|12.3456|2022-04-10|2022-04-10T00:00:00|T|19.99|1",
            "2|TEST|12.34|2022-10-10|2022-10-10T21:04:25|T|19|999",
            "*2|Test_2|234|2022-12-10|2022-12-10T01:00:00|F|9|2"}));
    // The second argument asks for the memos as well; without it a memo column would raise an
    // error when its value is taken.
    const Record first = table.read(1, true);
    EXPECT_EQ(std::get<QString>(first.value("prodname")), "TEST PRODUCT");
    EXPECT_EQ(std::get<QString>(first.value("var_nil")), "Test value with variable length");
    // A variable text may be empty without being NULL, and std::get would throw if it came back as
    // Null.
    EXPECT_EQ(std::get<QString>(first.value("var")), "");
    EXPECT_EQ(std::get<QByteArray>(first.value("varbin_nil")), QByteArray::fromHex("112233445566778899aa"));
    EXPECT_EQ(std::get<QString>(first.value("desc")), "PRODUCT DESCRIPTION");
    EXPECT_EQ(std::get<qint32>(first.value("productid")), 1);
    const Record second = table.read(2, true);
    // Row 1 holds ten bytes in this column and row 2 three, so the stored length of each row must
    // be honoured and no filler may be returned.
    EXPECT_EQ(std::get<QByteArray>(second.value("varbin_nil")), QByteArray::fromHex("aabbcc"));
    EXPECT_TRUE(std::get<QString>(second.value("var_nil")).startsWith("Lorem ipsum dolor"));
    EXPECT_EQ(std::get<QString>(second.value("var_nil")).size(), 254);
    EXPECT_TRUE(table.read(3).isDeleted());
    EXPECT_EQ(std::get<QString>(table.read(3).value("var")), "Test");
}

TEST(ReferenceTables, ReadsAutoIncrementCurrencyAndNulls)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table table(referenceTable("dbase_31.dbf"), OpenMode::ReadOnly);
    EXPECT_EQ(table.recordCount(), 77u);
    // The flag comes from the table's own description of its first column, productid.
    EXPECT_TRUE(table.fields()[0].autoIncrement);
    const QStringList rows = plain(table, {"productid", "productnam", "unitprice", "discontinu"});
    ASSERT_EQ(rows.size(), 77);
    EXPECT_EQ(rows[0], "1|Chai|18|F");
    EXPECT_EQ(rows[1], "2|Chang|19|F");
}

TEST(ReferenceTables, ReadsVariableText)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table table(referenceTable("dbase_32.dbf"), OpenMode::ReadOnly);
    EXPECT_EQ(plain(table, {"name"}), QStringList{"Bad Meets Evil"});
}

TEST(ReferenceTables, ReadsMemosAndDeletedRows)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table table(referenceTable("memotest.dbf"), OpenMode::ReadOnly);
    QStringList rows;
    table.scan(
        [&](const Record& record) {
            // Memos are loaded for this scan by the true passed after the lambda. Cutting each to
            // 20 characters keeps the message of a failed check short.
            rows.append(QString("%1%2|%3").arg(record.isDeleted() ? "*" : "", std::get<QString>(record.value("name")),
                std::get<QString>(record.value("memo")).left(20)));
            return true;
        },
        true);
    ASSERT_EQ(rows.size(), 3);
    // The star at the start of a line is the mark set above for deleted rows; the check wants
    // exactly one such row, wherever it stands.
    EXPECT_EQ(rows.filter(QRegularExpression("^\\*")).size(), 1) << rows.join('\n').toStdString();
}

TEST(ReferenceTables, ReadsCentralEuropeanText)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table table(referenceTable("made_cp1250.dbf"), OpenMode::ReadOnly);
    // The code page is taken from the table itself, as the open names none. The Polish texts below
    // come out right only if it is.
    EXPECT_EQ(table.codePage().number(), 1250);
    const Record first = table.read(1, true);
    EXPECT_EQ(std::get<QString>(first.value("nazwa")), "Zażółć gęślą jaźń");
    EXPECT_EQ(std::get<Decimal>(first.value("kwota")), 1234.5_dec);
    const QString memo = std::get<QString>(first.value("opis"));
    EXPECT_GT(memo.size(), 64);
    // The line break must arrive as it was stored, with both its characters.
    EXPECT_TRUE(memo.startsWith("ŁÓDŹ ŚĆŻ\r\n")) << memo.left(20).toStdString();
    const Record second = table.read(2, true);
    // An empty date or time is a value of its own kind, an invalid QDate or QDateTime, and must
    // not turn into Null.
    EXPECT_EQ(second.value("dzien"), Value(QDate()));
    EXPECT_EQ(second.value("czas"), Value(QDateTime()));
    EXPECT_EQ(std::get<Decimal>(second.value("kwota")), -0.01_dec);
}

TEST(ReferenceTables, ReadsTablesBesideCompoundIndexes)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    Table calls(referenceTable("calls.dbf"), OpenMode::ReadOnly);
    EXPECT_EQ(calls.recordCount(), 16u);
    Table contacts(referenceTable("contacts.dbf"), OpenMode::ReadOnly);
    EXPECT_GT(contacts.recordCount(), 0u);
    // The callback ignores the rows; the point is that each one, memos included, can be read
    // without an error.
    contacts.scan([](const Record&) { return true; }, true);
    Table setup(referenceTable("setup.dbf"), OpenMode::ReadOnly);
    EXPECT_EQ(plain(setup, {"key_name"}).size(), 3);
}

TEST(ReferenceTables, IndexesAsTheirOwnWriterDid)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    const QTemporaryDir folder;
    // The index files are left out on purpose, so the ones compared below must have been built by
    // opening the copies.
    for (const char* name : {"calls.dbf", "calls.FPT", "setup.dbf"})
        ASSERT_TRUE(QFile::copy(referenceTable(name), folder.filePath(name)));
    // QFile::copy hands on the permissions of its source. Reference files may be read-only, and
    // the copies have to be writable for the shared opens below to add indexes.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QFile(folder.filePath(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Opening with tags is what builds the index, so nothing more is done with these two handles.
    // The pairs give the name of a tag and the column it is made from.
    const Table calls(
        folder.filePath("calls.dbf"), OpenMode::Shared, {{"call_id", "call_id"}, {"contact_id", "contact_id"}});
    const Table setup(folder.filePath("setup.dbf"), OpenMode::Shared, {{"key_name", "key_name"}});
    // Comparing dumps checks the keys, their order and their row numbers, while the two files may
    // still arrange them differently inside.
    for (const char* tag : {"CALL_ID", "CONTACT_ID"})
        EXPECT_EQ(test::indexDump(folder.filePath("calls.cdx"), tag, "num"),
            test::indexDump(referenceTable("calls.CDX"), tag, "num"));
    EXPECT_EQ(test::indexDump(folder.filePath("setup.cdx"), "KEY_NAME", "char"),
        test::indexDump(referenceTable("setup.CDX"), "KEY_NAME", "char"));
}

} // namespace
} // namespace tarvo::dbf
