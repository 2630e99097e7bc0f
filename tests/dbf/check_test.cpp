/*
 * Checks that dbfCheckFix() repairs a table torn by an unfinished write and leaves other files
 * alone, and that damage beyond such repair is reported without changing the file. The tests start
 * from two appended rows, damage the files on disk and look at what is left. The row count in the
 * header decides which rows exist. A true result means that nothing was changed, not that the
 * table is whole.
 */
#include "support/testing.h"

#include "core/files.h"
#include "dbf/check.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QFile>
#include <QtEndian>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

/// A sample table of two rows, with its header's length and its row length.
struct TwoRows : SampleFolder {
    TwoRows()
    {
        Table table = open();
        table.append(sampleRow("CIT-8", "a"));
        table.append(sampleRow("CIT-8", "b"));
        content = readFile(path());
        // The header holds the row count at byte 4, its own length at 8 and the row length at 10,
        // low byte first.
        headerLength = qFromLittleEndian<quint16>(content.constData() + 8);
        recordLength = qFromLittleEndian<quint16>(content.constData() + 10);
    }
    quint32 declaredCount() const { return qFromLittleEndian<quint32>(readFile(path()).constData() + 4); }
    // Offset just past the given number of rows; the table as first written has one closing byte
    // after it.
    qint64 end(int rows) const { return headerLength + qint64(rows) * recordLength; }

    QByteArray content;
    int headerLength = 0;
    int recordLength = 0;
};

TEST(CheckFix, LeavesAHealthyTableAlone)
{
    TwoRows table;
    ASSERT_EQ(table.content.size(), table.end(2) + 1);
    EXPECT_TRUE(dbfCheckFix(table.path()));
    // A missing closing byte is tolerated and not added.
    writeFile(table.path(), table.content.first(table.end(2)));
    EXPECT_TRUE(dbfCheckFix(table.path()));
    EXPECT_EQ(readFile(table.path()).size(), table.end(2));
    EXPECT_TRUE(dbfCheckFix(table.file("missing.dbf")));
}

TEST(CheckFix, CutsAnAppendThatDidNotFinish)
{
    TwoRows table;
    // A whole row beyond the count, then half of another: the count commits an append, so neither is a row.
    const QByteArray row = table.content.mid(table.end(1), table.recordLength);
    writeFile(table.path(), table.content.first(table.end(2)) + row + row.first(10));
    EXPECT_FALSE(dbfCheckFix(table.path()));
    EXPECT_EQ(readFile(table.path()), table.content);
    EXPECT_EQ(Table(table.path()).recordCount(), 2u);
}

TEST(CheckFix, LowersACountAboveTheRowsPresent)
{
    TwoRows table;
    // One whole row and 7 bytes of the second remain while the header still says two.
    writeFile(table.path(), table.content.first(table.end(1) + 7));
    EXPECT_FALSE(dbfCheckFix(table.path()));
    EXPECT_EQ(table.declaredCount(), 1u);
    EXPECT_EQ(readFile(table.path()).size(), table.end(1) + 1);
    Table again = table.open();
    // The key of the lost row 2 is not given out again.
    EXPECT_EQ(std::get<qint32>(again.append(sampleRow("NIP-1", "c")).value("id")), 3);
}

TEST(CheckFix, RepairsOnlyUnderTheLockAndOnlyASaneHeader)
{
    TwoRows table;
    const auto tear = [&] {
        QFile file(table.path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("xyz");
    };
    {
        Table writer = table.open();
        const Lock lock = writer.lockTable();
        tear();
        // The writer's lock keeps the repair off, since surplus bytes may be an append under way.
        EXPECT_TRUE(dbfCheckFix(table.path()));
        EXPECT_EQ(readFile(table.path()), table.content + "xyz");
    }
    {
        const Table alone = table.open(OpenMode::Exclusive);
        // The bytes torn on in the block above are gone once the table is open exclusively.
        EXPECT_EQ(readFile(table.path()), table.content);
        tear();
        EXPECT_TRUE(dbfCheckFix(table.path()));
        EXPECT_EQ(readFile(table.path()), table.content + "xyz");
    }
    QByteArray damaged = table.content + "xyz";
    // With a row length of 0 the rows present cannot be worked out from the file size.
    qToLittleEndian<quint16>(0, damaged.data() + 10);
    writeFile(table.path(), damaged);
    EXPECT_TRUE(dbfCheckFix(table.path()));
    EXPECT_EQ(readFile(table.path()), damaged);
}

TEST(CheckFix, DamagedFilesAreReportedAndLeftAsTheyAre)
{
    TwoRows table;
    const auto expectRefused = [&](QByteArray content, const char* message) {
        writeFile(table.path(), content);
        EXPECT_ERROR(table.open(), message);
        EXPECT_EQ(readFile(table.path()), content);
    };
    expectRefused(table.content.first(20), "DbfOpen(): Plik tabeli frm.dbf jest uszkodzony: za krótki nagłówek.");
    expectRefused(table.content.first(table.headerLength - 300), "niewłaściwa długość nagłówka");
    QByteArray wrongLength = table.content;
    qToLittleEndian<quint16>(quint16(table.recordLength + 1), wrongLength.data() + 10);
    expectRefused(wrongLength, "długość wiersza nie zgadza się z polami");
    QByteArray unknownType = table.content;
    // The first field entry starts at byte 32 and has its type 11 bytes in.
    unknownType[32 + 11] = 'X';
    expectRefused(unknownType, "nieznany typ pola");
    QByteArray unknownKind = table.content;
    unknownKind[0] = 0x7B;
    expectRefused(unknownKind, "nieznany rodzaj pliku");
    QByteArray unknownCodePage = table.content;
    // Byte 29 is the code page mark that cpTable() writes.
    unknownCodePage[29] = char(0x99);
    expectRefused(unknownCodePage, "Nieobsługiwana strona kodowa");
}

TEST(CheckFix, DamagedMemosAreReportedAndLeftAsTheyAre)
{
    TwoRows table;
    const QByteArray memo = readFile(table.file("frm.fpt"));
    // Row 1's memo sits in block 8, at 8 * 64 = 512, and row 2's in block 9, at 576, of which 4
    // bytes are left. So opening and row 1 still work, and reading row 2 fails.
    writeFile(table.file("frm.fpt"), memo.first(512 + 64 + 4));
    Table opened = table.open();
    EXPECT_EQ(std::get<QString>(opened.read(1, true).value("form")), "a");
    EXPECT_ERROR(opened.read(2, true), "DbfRead(): Plik memo frm.fpt jest uszkodzony: blok 9");
    EXPECT_EQ(readFile(table.file("frm.fpt")), memo.first(512 + 64 + 4));
}

TEST(CheckFix, WritesCodePageMarks)
{
    TwoRows table;
    // Page 437 gets no mark of its own and writes 0. The cast below keeps 200 from being read as a
    // negative char.
    const std::pair<const char*, int> cases[] = {{"1250", 200}, {"852", 100}, {"6201", 105}, {"437", 0}, {"", 0}};
    for (const auto& [codePage, mark] : cases) {
        cpTable(table.path(), QString(codePage));
        EXPECT_EQ(quint8(readFile(table.path())[29]), mark) << codePage;
    }
    EXPECT_ERROR(cpTable(table.file("missing.dbf"), u"1250"), "CPTable(): Nie można otworzyć pliku.");
}

} // namespace
} // namespace tarvo::dbf
