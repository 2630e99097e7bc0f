/*
 * Checks that a change to a table is applied whole or not at all, whichever file operation it is
 * stopped at. survivesEveryStop() takes snapshots before and after an undisturbed change, then
 * repeats the change on fresh tables, with the failures starting one operation later each time.
 * After each stop the table is opened again with file operations working, and its rows and index
 * are checked.
 */
#include "support/testing.h"

#include "dbf/file.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QFileInfo>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

// Rows as text, deletion mark first, so that two states of a table can be compared and printed.
struct Snapshot {
    QStringList rows;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

QString describe(Table& table, const Record& record)
{
    QStringList values{record.isDeleted() ? "*" : " "};
    for (int column = 0; column < table.fields().size(); ++column) {
        // Memo text is fetched through the table, so a row whose memo was lost does not pass for a
        // whole one.
        const Value value = table.fields()[column].isMemo() ? table.memo(record, column) : record.value(column);
        values.append(std::visit(
            [](const auto& v) -> QString {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, Null>)
                    return "NULL";
                else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
                    return QString(v);
                else if constexpr (std::is_same_v<T, qint32>)
                    return QString::number(v);
                else if constexpr (std::is_same_v<T, Decimal>)
                    return v.toString();
                else if constexpr (std::is_same_v<T, bool>)
                    return v ? "T" : "F";
                else
                    return v.toString(Qt::ISODate);
            },
            value));
    }
    return values.join('|');
}

Snapshot snapshot(const SampleFolder& folder)
{
    Table table = folder.open();
    Snapshot result;
    table.scan([&](const Record& record) {
        result.rows.append(describe(table, record));
        return true;
    });
    return result;
}

void twoRows(const SampleFolder& folder)
{
    Table table = folder.open();
    table.append(sampleRow("CIT-8", "pierwszy"));
    table.append(sampleRow("IFT-2R", QString(200, 'x')));
}

/// Rows of keys that share little, so that the index's leaves are full when it has been built whole and a key put in
/// among them splits one.
void fullLeaves(const SampleFolder& folder)
{
    // 7 and 300 share no factor, so the number after T differs in each row: rows 1, 2 and 43 get
    // T7X1, T14X2 and T1X43.
    test::fillCopies(folder, 300, [](int i) { return Changes{{"typ", QString("T%1X%2").arg(i * 7 % 300).arg(i)}}; });
    // Opening once builds the index that fillCopies() left stale.
    folder.open();
}

/// Runs the change while the N-th file operation and every one after it fail, as when the process is killed
/// there, for every N until the change gets through; each time the table must hold exactly the old or the new rows,
/// must take a new row with a key of its own, and must keep an index that matches it.
void survivesEveryStop(const std::function<void(Table&)>& change, void (*fill)(const SampleFolder&) = twoRows)
{
    Snapshot before;
    Snapshot after;
    {
        SampleFolder folder;
        fill(folder);
        // A split adds a node, so growth of the index file shows that the change caused one.
        const qint64 indexSize = QFileInfo(folder.file("frm.cdx")).size();
        {
            Table table = folder.open();
            before = snapshot(folder);
            change(table);
        }
        after = snapshot(folder);
        ASSERT_NE(before, after);
        if (fill == fullLeaves) {
            ASSERT_GT(QFileInfo(folder.file("frm.cdx")).size(), indexSize) << "the change split no node";
        }
    }
    for (int stop = 1;; ++stop) {
        SampleFolder folder;
        fill(folder);
        int operations = 0;
        bool done = false;
        {
            // The hook covers opening, changing and closing the table, but is gone before the
            // checks below.
            const FileOperationHookScope hook([&](FileOperation, const QString&) {
                if (++operations >= stop)
                    throw Error("Dysk jest pełny.");
            });
            try {
                Table table = folder.open();
                change(table);
                done = true;
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("Dysk jest pełny.")) << stop;
            }
        }
        const Snapshot now = snapshot(folder);
        // An error may come after the change has taken hold, so after a stop the new rows are as
        // valid as the old ones.
        if (done)
            EXPECT_EQ(now, after) << "a change reported as done must be whole, stop " << stop;
        else
            EXPECT_TRUE(now == before || now == after) << "stop " << stop << ":\n" << now.rows.join('\n').toStdString();
        Table table = folder.open();
        const Record added = table.append(sampleRow("NIP-1", "nowy"));
        table.scan([&](const Record& record) {
            if (record.number() != added.number()) {
                EXPECT_NE(record.value("id"), added.value("id")) << "stop " << stop;
            }
            return true;
        });
        // The lookup ignores case and must return the new row alone.
        EXPECT_EQ(table.find(u"typ", QString("nip-1")), QList<quint32>{added.number()});
        EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "ID", "num").size(), qsizetype(table.recordCount()));
        const QStringList types = test::indexDump(folder.file("frm.cdx"), "TYP", "char");
        // Only the update test uses this type; index and rows must agree on whether it arrived.
        EXPECT_EQ(types.filter("CIT-8B").size(), now.rows.filter("CIT-8B").size()) << "stop " << stop;
        // The loop ends on a run that met no failure, not on done, since done is set before the
        // table is closed and a later operation may still fail.
        if (operations < stop) {
            EXPECT_GT(stop, 2) << "the change wrote nothing";
            break;
        }
    }
}

TEST(Crash, AppendIsWholeOrAbsent)
{
    survivesEveryStop([](Table& table) { table.append(sampleRow("CIT-8A", QString(1000, u'ż'))); });
}

TEST(Crash, UpdateIsWholeOrAbsent)
{
    survivesEveryStop([](Table& table) {
        // One update changes an indexed key, a longer memo, a null and a blob, so row, index and
        // memo data must all take effect together.
        table.update(2,
            {{"typ", QString("CIT-8B")}, {"form", QString(300, u'ą')}, {"firid", Null()},
                {"attach", QByteArray("\0\1\2", 3)}});
    });
}

TEST(Crash, ChangesThatSplitIndexNodesAreWholeOrAbsent)
{
    // The new key falls among the existing ones, where leaves are full; the update below also has
    // to take the old key out.
    survivesEveryStop([](Table& table) { table.append(sampleRow("T150QWERTY", "nowy")); }, fullLeaves);
    survivesEveryStop([](Table& table) { table.update(2, {{"typ", QString("T2ZZZZZZZZ")}}); }, fullLeaves);
}

TEST(Crash, DeletionIsWholeOrAbsent)
{
    survivesEveryStop([](Table& table) { table.setDeleted(1, true); });
}

} // namespace
} // namespace tarvo::dbf
