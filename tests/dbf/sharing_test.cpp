/*
 * Checks that several handles, threads and processes can use one table at the same time. Appends
 * made at once must get distinct ids and leave rows, memos and index in agreement. Further tests
 * hold a lock on one handle and watch another: reads wait for a table lock, changes to a locked
 * row are refused, and exclusive use excludes other handles.
 */
#include "support/testing.h"

#include "dbf/table.h"
#include "fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <functional>
#include <set>
#include <thread>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

constexpr int appendsEach = 40;

// Opens a handle of its own, so that callers compete through the locks of the table and not
// through a shared object. The same text goes into typ and form, which lets expectDistinctKeys
// notice a row joined to another row's memo.
void appendMany(const QString& path, const QString& type)
{
    Table table(path, OpenMode::Shared, test::sampleTags());
    for (int i = 0; i < appendsEach; ++i)
        table.append(sampleRow(type, type));
}

// Needs at least one row, as it takes the greatest key of the set. With ids counted from 1, as
// many distinct ids as rows and a greatest id equal to the row count mean that none is missing or
// used twice.
void expectDistinctKeys(const SampleFolder& folder, int rows)
{
    Table table = folder.open(OpenMode::ReadOnly);
    std::set<qint32> keys;
    table.scan([&](const Record& record) {
        keys.insert(std::get<qint32>(record.value("id")));
        // Reads the row again with its memos while the scan is still running, so a read nested in
        // a scan of the same handle must work.
        EXPECT_EQ(
            std::get<QString>(table.read(record.number(), true).value("form")), std::get<QString>(record.value("typ")));
        return true;
    });
    EXPECT_EQ(table.recordCount(), quint32(rows));
    EXPECT_EQ(keys.size(), size_t(rows));
    EXPECT_EQ(*keys.rbegin(), rows);
    test::expectIndexOfRows(folder);
}

/// Run by the test below in processes of its own.
TEST(Sharing, AppendInAnotherProcess)
{
    const QString path = qEnvironmentVariable("TARVO_DBF_SHARED_TABLE");
    // An ordinary run of the tests has no such variable and skips this one.
    if (path.isEmpty())
        GTEST_SKIP() << "run by Sharing.ProcessesAppendingAtOnceGetKeysOfTheirOwn";
    appendMany(path, qEnvironmentVariable("TARVO_DBF_SHARED_TYPE"));
}

TEST(Sharing, ProcessesAppendingAtOnceGetKeysOfTheirOwn)
{
    SampleFolder folder;
    std::vector<std::unique_ptr<QProcess>> processes;
    // All three processes are started before the first is waited for; otherwise they would append
    // one after another and never meet.
    for (const char* type : {"CIT-8", "IFT-2R", "NIP-1"}) {
        auto process = std::make_unique<QProcess>();
        // The environment set on a process replaces the inherited one, so it starts as a copy of
        // the current one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TARVO_DBF_SHARED_TABLE", folder.path());
        environment.insert("TARVO_DBF_SHARED_TYPE", type);
        process->setProcessEnvironment(environment);
        process->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Sharing.AppendInAnotherProcess"});
        processes.push_back(std::move(process));
    }
    for (const auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(60'000));
        // What the child printed is shown on failure, since its failed checks appear nowhere else.
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardOutput().toStdString();
    }
    // Three processes with 40 appends each make 120 rows. A child that skipped its work would also
    // exit with 0, so this count is what proves the appends took place.
    expectDistinctKeys(folder, 3 * appendsEach);
}

TEST(Sharing, ThreadsAppendingAtOnceGetKeysOfTheirOwn)
{
    SampleFolder folder;
    std::thread first([&] { appendMany(folder.path(), "CIT-8"); });
    std::thread second([&] { appendMany(folder.path(), "IFT-1"); });
    first.join();
    second.join();
    expectDistinctKeys(folder, 2 * appendsEach);
}

TEST(Sharing, ReadsWaitWhileAChangeIsMade)
{
    SampleFolder folder;
    Table writer = folder.open();
    writer.append(sampleRow("CIT-8", "a"));
    // The reader must be a handle other than the writer's, because a handle can read under its own
    // table lock.
    Table reader = folder.open(OpenMode::ReadOnly);
    const std::vector<std::function<void()>> reads{
        [&] { reader.scan([](const Record&) { return true; }); },
        [&] { reader.read(1); },
        [&] { reader.recordCount(); },
        [&] { reader.find(u"typ", QString("CIT-8")); },
    };
    for (size_t i = 0; i < reads.size(); ++i) {
        Lock change = writer.lockTable();
        std::atomic<bool> done = false;
        std::thread read([&] {
            reads[i]();
            done = true;
        });
        // Gives the thread time to get through the read if nothing held it back.
        QThread::msleep(150);
        EXPECT_FALSE(done) << "read " << i << " went on beside a change";
        // The lock must go before the join: the thread waits for the lock, and the join waits for
        // the thread.
        change.release();
        read.join();
        EXPECT_TRUE(done);
    }
}

TEST(Sharing, LockedRowsAreLeftAlone)
{
    SampleFolder folder;
    Table mine = folder.open();
    mine.append(sampleRow("CIT-8", "a"));
    mine.append(sampleRow("CIT-8", "b"));
    Table theirs = folder.open();
    {
        const Lock lock = mine.lockRecord(1);
        // A locked row is refused at once with an error; the other handle does not wait for it as
        // a read waits for a table lock.
        EXPECT_ERROR(theirs.update(1, {{"typ", QString("X")}}), "DbfLock(): Wiersz 1 tabeli frm.dbf jest zablokowany");
        EXPECT_ERROR(theirs.setDeleted(1, true), "zablokowany");
        EXPECT_ERROR(theirs.lockRecord(1), "zablokowany");
        theirs.update(2, {{"typ", QString("Y")}});
        // The handle that holds the row lock may still change the row, and row 2 stays open to
        // others meanwhile.
        mine.update(1, {{"typ", QString("Z")}});
    }
    // The lock ended with the block above, so the same update now succeeds and replaces "Z".
    theirs.update(1, {{"typ", QString("X")}});
    EXPECT_EQ(std::get<QString>(mine.read(1).value("typ")), "X");
    EXPECT_EQ(std::get<QString>(mine.read(2).value("typ")), "Y");
}

TEST(Sharing, ExclusiveUseKeepsOthersOut)
{
    SampleFolder folder;
    {
        Table shared = folder.open();
        EXPECT_ERROR(folder.open(OpenMode::Exclusive), "DbfOpen(): Tabela frm.dbf jest używana przez innego");
    }
    // Succeeds because the shared handle was closed at the end of the block. From here even a
    // read-only open is refused.
    Table alone = folder.open(OpenMode::Exclusive);
    EXPECT_ERROR(folder.open(OpenMode::ReadOnly), "używana");
    alone.append(sampleRow("CIT-8", "a"));
    EXPECT_ERROR(Table(folder.path(), OpenMode::ReadOnly).append(sampleRow("CIT-8", "b")), "używana");
}

} // namespace
} // namespace tarvo::dbf
