/*
 * Checks the index beside a table on two levels. Two tests drive the index functions directly:
 * writeIndex lays a file down under a stamp, updateIndex moves it from one stamp to the next, and
 * sorted keys held in memory say what dumps and lookups must then give. The others work through
 * Table handles and compare the index with the rows. Direct calls form a chain, since an update or
 * a lookup gets nowhere with a stamp other than the one the file carries at that moment.
 */
#include "support/testing.h"

#include "core/files.h"
#include "dbf/index.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <random>
#include <set>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

TEST(Index, IsReadByAnIndependentReader)
{
    SampleFolder folder;
    Table table = folder.open();
    for (int i = 1; i <= 700; ++i) {
        // 700 rows share 101 types, so each type stands in six or seven rows and the index has to
        // order equal keys by something more.
        Changes row = sampleRow(QString("T%1").arg((i * 37) % 101), "");
        // Every fifth row gets NULL. The other numbers are distinct, as 7919 and 1000 have no
        // common factor and i stays below 1000.
        row[0].second = i % 5 == 0 ? Value(Null()) : Value(qint32((i * 7919) % 1000));
        table.append(row);
    }
    table.update(3, {{"typ", QString("ąbc")}});
    table.setDeleted(4, true);
    test::expectIndexOfRows(folder);
}

/// An integer key as the index keeps it.
QByteArray numberKey(qint32 value)
{
    QByteArray key(4, '\0');
    // Flipping the sign bit and storing the high byte first makes a plain byte comparison sort
    // signed numbers: -5 becomes 7F FF FF FB, 0 becomes 80 00 00 00 and 5 becomes 80 00 00 05.
    qToBigEndian<quint32>(quint32(value) ^ 0x80000000u, key.data());
    return key;
}

// Five digits with leading zeros make text order equal number order for values up to 99999, and
// the spaces fill the key to the tag's length of 10: 42 gives K00042 and four spaces.
QByteArray textKey(int value)
{
    return QString("K%1").arg(value, 5, 10, QChar('0')).toLatin1().leftJustified(10, ' ');
}

// Runs the same changes against the file and against the sets in expected, then compares the two
// by dump and by lookup. The set orders pairs by key and then by record number, which is the order
// the dump has to show.
TEST(Index, TreesChangeKeyByKey)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("big.cdx");
    const QList<TagShape> shapes{{"NUM", 4, false}, {"TXT", 10, true}};
    const auto keyOf = [](int tag, int value) { return tag == 0 ? numberKey(value) : textKey(value); };
    // Each tag's keys, kept as the index must come to hold them.
    std::set<std::pair<QByteArray, quint32>> expected[2];
    QList<TagKeys> built{{"NUM", "num", 4, false, {}}, {"TXT", "txt", 10, true, {}}};
    // 7919 has no common factor with 50,000, so each run of 50,000 rows takes every value once.
    // The one row beyond two full runs gives value 7919 a third row: 1, 50,001 and 100,001.
    quint32 rows = 100'001;
    for (quint32 row = 1; row <= rows; ++row) {
        for (int tag = 0; tag < 2; ++tag) {
            const std::pair key(keyOf(tag, int(row * 7919 % 50'000)), row);
            expected[tag].insert(key);
            // The keys go in by row number, not sorted; putting them in order is left to
            // writeIndex.
            built[tag].keys.append(key);
        }
    }
    IndexStamp stamp{0, rows, 0};
    writeIndex(path, built, stamp);
    // Applies one batch to the file and then to the sets. Each batch raises keyGeneration by one,
    // and the next must start from the stamp this one left. The stamp's recordCount stays as it
    // was even when rows are added.
    const auto change = [&](QList<KeyChange> changes) {
        IndexStamp next = stamp;
        ++next.keyGeneration;
        // A failed ASSERT leaves just this lambda, before stamp and expected have moved on; the
        // test itself continues.
        ASSERT_TRUE(updateIndex(path, shapes, changes, stamp, next));
        stamp = next;
        for (const KeyChange& change : changes) {
            if (change.added)
                expected[change.tag].insert({change.key, change.record});
            else
                expected[change.tag].erase({change.key, change.record});
        }
    };
    // The value each row's keys are made of.
    std::vector<int> values(rows + 1);
    // Entry 0 stays unused because rows count from 1. The vector must keep rows + 1 entries, so
    // each added row below also pushes one value.
    for (quint32 row = 1; row <= rows; ++row)
        values[row] = int(row * 7919 % 50'000);

    // Keys move at random, rows are added, and a run of keys leaves and comes back, emptying whole nodes.
    QRandomGenerator random(8);
    for (int step = 0; step < 400; ++step) {
        // The upper bound is exclusive, so rows + 1 lets the last row be drawn too.
        const quint32 row = random.bounded(1u, rows + 1);
        // Values reach 59,999 while the index was built with values up to 49,999, so some keys
        // land beyond the old end of the tree.
        const int value = random.bounded(60'000);
        QList<KeyChange> changes;
        for (qsizetype tag = 0; tag < 2; ++tag) {
            // The old key goes before the new one comes. Should a row draw the value it already
            // has, the pair is erased and inserted again; the other way round it would be lost
            // from expected.
            changes.append({tag, keyOf(int(tag), values[row]), row, false});
            changes.append({tag, keyOf(int(tag), value), row, true});
        }
        values[row] = value;
        change(changes);
        // Happens 100 times in the 400 steps, so rows ends at 100,101. The new row repeats the
        // value just given to the moved row, which adds a second record under one key.
        if (step % 4 == 0) {
            ++rows;
            values.push_back(value);
            change({{0, numberKey(value), rows, true}, {1, textKey(value), rows, true}});
        }
    }
    // The run is copied out first, since change alters expected and must not do so while it is
    // being walked.
    QList<KeyChange> run;
    for (const auto& [key, row] : expected[0]) {
        if (key >= numberKey(20'000) && key < numberKey(21'000))
            run.append({0, key, row, false});
    }
    // The range began with 2,000 keys, two for each of 1,000 values. 400 moves can take away at
    // most 400 of them, so over 1,000 surely remain.
    ASSERT_GT(run.size(), 1'000);
    qint64 size = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (KeyChange& key : run)
            key.added = false;
        change(run);
        for (KeyChange& key : run)
            key.added = true;
        change(run);
        // The first cycle has no earlier size to compare with; it only sets the mark that the
        // second must not exceed or fall below.
        if (cycle == 1) {
            EXPECT_EQ(QFileInfo(path).size(), size) << "the freed nodes are used again";
        }
        size = QFileInfo(path).size();
    }

    // One record more than the file's stamp says is enough to make updateIndex refuse, and a
    // refusal has to leave the file as it was, byte for byte.
    IndexStamp stale = stamp;
    ++stale.recordCount;
    const QByteArray before = readFile(path);
    EXPECT_FALSE(updateIndex(path, shapes, {{0, numberKey(1), 1, true}}, stale, stamp));
    EXPECT_EQ(readFile(path), before);

    EXPECT_TRUE(indexIsSound(path, shapes, rows));
    // The row count is part of the check: one row more than the index has keys for makes it
    // unsound.
    EXPECT_FALSE(indexIsSound(path, shapes, rows + 1));
    for (int tag = 0; tag < 2; ++tag) {
        QStringList dump;
        for (const auto& [key, row] : expected[tag]) {
            // Undoes numberKey by flipping the sign bit back, so 80 00 1E EF reads 7919. Printing
            // it unsigned is right here because this test uses no negative values.
            const QString shown = tag == 0 ? QString::number(qFromBigEndian<quint32>(key.constData()) ^ 0x80000000u)
                                           : QString::fromLatin1(key).trimmed();
            dump.append(shown + ' ' + QString::number(row));
        }
        EXPECT_EQ(test::indexDump(path, shapes[tag].name, tag == 0 ? "num" : "char"), dump);
    }
    // No row ever gets 70,000, as values stay below 60,000. Its answer is an empty list, which
    // differs from the nullopt that a stamp not matching the file gives below.
    for (const int value : {0, 20'500, 49'999, 59'999, 70'000}) {
        QList<quint32> rowsOfKey;
        for (const auto& [key, row] : expected[1]) {
            if (key == textKey(value))
                rowsOfKey.append(row);
        }
        std::sort(rowsOfKey.begin(), rowsOfKey.end());
        EXPECT_EQ(findInIndex(path, shapes[1], textKey(value), stamp), rowsOfKey) << value;
    }
    EXPECT_EQ(findInIndex(path, shapes[1], textKey(1), stale), std::nullopt);

    // An index cut short fails the check that an open makes before it believes the stamp.
    QByteArray cut = readFile(path);
    cut.chop(40 * 512);
    writeFile(path, cut);
    EXPECT_FALSE(indexIsSound(path, shapes, rows));
}

// Starts with no keys at all, grows by batches to 12,000, removes them in a single update and then
// adds one key to the emptied tree.
TEST(Index, GrowsFromNothingAndShrinksBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("grow.cdx");
    const QList<TagShape> shapes{{"NUM", 4, false}};
    IndexStamp stamp{0, 0, 0};
    writeIndex(path, {{"NUM", "num", 4, false, {}}}, stamp);
    const auto change = [&](const QList<KeyChange>& changes) {
        // The stamp's other two fields stay 0 throughout, so keyGeneration alone tells one state
        // from the next.
        IndexStamp next{stamp.keyGeneration + 1, 0, 0};
        ASSERT_TRUE(updateIndex(path, shapes, changes, stamp, next));
        stamp = next;
    };
    // Keys in no order, so that leaves split everywhere and the root splits on every level.
    QList<std::pair<QByteArray, quint32>> keys;
    // 12,007 is prime and larger than the row count, so the keys are distinct yet scattered: rows
    // 1, 2 and 3 get 7919, 3831 and 11,750.
    for (quint32 row = 1; row <= 12'000; ++row)
        keys.append({numberKey(qint32(row * 7919 % 12'007)), row});
    for (qsizetype at = 0; at < keys.size(); at += 200) {
        QList<KeyChange> batch;
        for (const auto& [key, row] : keys.mid(at, 200))
            batch.append({0, key, row, true});
        change(batch);
    }
    EXPECT_TRUE(indexIsSound(path, shapes, 12'000));
    QStringList dump;
    // Sorting has to wait until the batches are in, as they depend on the scattered order.
    std::sort(keys.begin(), keys.end());
    for (const auto& [key, row] : keys)
        dump.append(QString("%1 %2").arg(qFromBigEndian<quint32>(key.constData()) ^ 0x80000000u).arg(row));
    EXPECT_EQ(test::indexDump(path, "NUM", "num"), dump);

    QList<KeyChange> all;
    for (const auto& [key, row] : keys)
        all.append({0, key, row, false});
    // The fixed seed gives the same order of removals on each run, so a failure can be repeated.
    std::shuffle(all.begin(), all.end(), std::mt19937(5));
    change(all);
    EXPECT_TRUE(indexIsSound(path, shapes, 0));
    EXPECT_EQ(test::indexDump(path, "NUM", "num"), QStringList());
    // A negative key is the first to enter the emptied tree, which must still take it and find it.
    change({{0, numberKey(-5), 1, true}});
    EXPECT_EQ(findInIndex(path, shapes[0], numberKey(-5), stamp), QList<quint32>{1});
}

TEST(Index, FollowsMixedChangesOfTheTable)
{
    SampleFolder folder;
    test::fillCopies(folder, 3000, [](int i) {
        return Changes{{"typ", QString("T%1").arg(i * 37 % 1009)},
            {"firid", i % 7 == 0 ? Value(Null()) : Value(qint32(i * 7919 % 500))}};
    });
    Table mine = folder.open();
    Table theirs = folder.open();
    QRandomGenerator random(3);
    for (int step = 0; step < 300; ++step) {
        // The handle depends on step modulo 3 and the change on step modulo 5. As 3 and 5 share no
        // factor, both handles make each kind of change within 15 steps, and each has to build on
        // what the other wrote.
        Table& table = step % 3 == 0 ? theirs : mine;
        const quint32 row = random.bounded(1u, table.recordCount() + 1);
        switch (step % 5) {
        case 0:
            table.append(sampleRow(QString("N%1").arg(random.bounded(2000)), ""));
            break;
        case 1:
            table.update(row, {{"typ", QString("ż%1").arg(random.bounded(2000))}});
            break;
        case 2:
            table.update(row, {{"firid", random.bounded(4) == 0 ? Value(Null()) : Value(random.bounded(600))}});
            break;
        case 3:
            table.setDeleted(row, random.bounded(2) == 0);
            break;
        default:
            // The column opis has no tag, so this changes a row without moving a key.
            table.update(row, {{"opis", QString("bez zmiany klucza")}});
        }
    }
    test::expectIndexOfRows(folder);
    // Rows found by a scan through one handle are compared with a lookup through the other. Both
    // sides ignore case, count deleted rows and go by rising row number; "brak" is in no row and
    // must give an empty list.
    for (const QString type : {"T1", "ż5", "N7", "brak"}) {
        QList<quint32> rows;
        mine.scan([&](const Record& record) {
            if (std::get<QString>(record.value("typ")).toUpper() == type.toUpper())
                rows.append(record.number());
            return true;
        });
        EXPECT_EQ(theirs.find(u"typ", type), rows) << type.toStdString();
    }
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
    // Opening read-only sees both rows but leaves the stale index alone; the next open, which may
    // write, builds it anew.
    EXPECT_EQ(folder.open(OpenMode::ReadOnly).recordCount(), 2u);
    EXPECT_EQ(types(), QStringList{"CIT-8 1"});
    folder.open();
    EXPECT_EQ(types(), QStringList({"IFT-1 2", "NIP-1 1"}));
    {
        Table untold(folder.path());
        // Changes a key while the number of rows stays 2, so the index cannot be recognised as
        // stale by the record count.
        untold.update(2, {{"typ", QString("CIT-2")}});
    }
    folder.open();
    EXPECT_EQ(types(), QStringList({"CIT-2 2", "NIP-1 1"}));

    writeFile(folder.file("frm.cdx"), QByteArray(3072, 'x'));
    folder.open();
    EXPECT_EQ(types(), QStringList({"CIT-2 2", "NIP-1 1"}));
    QFile::remove(folder.file("frm.cdx"));
    QByteArray unflagged = readFile(folder.path());
    // Byte 28 loses its lowest bit and the index file is gone. Opening must bring back both, which
    // turns 0x02 into 0x03.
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
    // A text longer than the ten characters of the column matches no row. It gives an empty list,
    // whereas writing such a text is an error.
    EXPECT_EQ(mine.find(u"TYP", QString("CIT-8 i więcej niż dziesięć")), QList<quint32>());
    EXPECT_EQ(mine.find(u"firid", qint32(7)), QList<quint32>{1});
    EXPECT_EQ(mine.find(u"firid", Null()), QList<quint32>());

    theirs.append(sampleRow("CIT-8", ""));
    EXPECT_EQ(mine.find(u"typ", QString("CIT-8")), QList<quint32>({1, 2}));
    theirs.update(1, {{"typ", QString("IFT-1")}, {"firid", Null()}});
    EXPECT_EQ(mine.find(u"typ", QString("CIT-8")), QList<quint32>{2});
    EXPECT_EQ(mine.find(u"firid", Null()), QList<quint32>{1});
    // This handle knows no tags and leaves the index behind, yet the lookup through mine must
    // still give the row as it now stands.
    untold.update(2, {{"typ", QString("Ąb")}});
    EXPECT_EQ(mine.find(u"typ", QString("ąB")), QList<quint32>{2});
    // Marking a row deleted does not take it out of lookups; callers have to check for the mark
    // themselves.
    theirs.setDeleted(2, true);
    EXPECT_EQ(mine.find(u"typ", QString("ąb")), QList<quint32>{2});
    EXPECT_ERROR(mine.find(u"opis", QString()), "DbfRead(): Tabela frm.dbf nie ma znacznika indeksu opis.");
    {
        // The handle that holds the table lock must be able to look up under it without waiting
        // for itself.
        const Lock lock = mine.lockTable();
        EXPECT_EQ(mine.find(u"id", qint32(2)), QList<quint32>{2});
    }
}

} // namespace
} // namespace tarvo::dbf
