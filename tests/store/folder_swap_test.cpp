// Replacing a store's files at once: after a failure or a stop at any point, the files are all old or all new.
#include "support/testing.h"

#include "core/files.h"
#include "failing_file_operation.h"
#include "store/folder/swap.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store::folder;

namespace {

// Contents by file name, for comparing a folder as a whole. Subfolders are left out, so neither
// the staging folder nor the backup in "Stare" disturbs the comparison.
QMap<QString, QByteArray> files(const QString& folder)
{
    QMap<QString, QByteArray> result;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        result.insert(name, readFile(QDir(folder).filePath(name)));
    return result;
}

const QMap<QString, QByteArray> oldFiles{{"a.dbf", "stary a"}, {"b.fpt", "stary b"}, {"kra.dbf", "kraje"}};
// Together with oldFiles this covers the three cases of a swap: a.dbf and b.fpt are replaced,
// c.cdx is added and kra.dbf has to go.
const QMap<QString, QByteArray> newFiles{{"a.dbf", "nowy a"}, {"b.fpt", "nowy b"}, {"c.cdx", "nowy c"}};

void replace(const QString& folder)
{
    Staging staging(folder);
    for (auto it = newFiles.begin(); it != newFiles.end(); ++it)
        writeFile(QDir(staging.path()).filePath(it.key()), it.value());
    // In order: the files to put in place, the files to remove, and the subfolder that receives
    // the old ones.
    staging.commit({newFiles.keys(), {"kra.dbf"}, "Stare"});
}

TEST(FolderSwap, AStopAtAnyPointIsFinishedOrUndoneByTheNextLook)
{
    // Each round stops one file operation later than the last. The first round in which nothing
    // was stopped has passed the final operation, so the loop ends there.
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(stop);
        QTemporaryDir folder;
        for (auto it = oldFiles.begin(); it != oldFiles.end(); ++it)
            writeFile(folder.filePath(it.key()), it.value());
        bool stopped = false;
        {
            // The failure lives only in this block, so recoverSwap works with file operations that
            // succeed again.
            test::FailingFileOperation failure(stop, true);
            try {
                replace(folder.path());
            } catch (const Error&) {
            }
            stopped = failure.failed();
        }
        recoverSwap(folder.path());
        const auto now = files(folder.path());
        // New files are accepted after a stop too, since recovery may finish the swap. Old files
        // are accepted only if there was a stop.
        if (now == newFiles) {
            EXPECT_EQ(files(folder.filePath("Stare")), oldFiles);
        } else {
            EXPECT_TRUE(stopped);
            EXPECT_EQ(now, oldFiles);
        }
        EXPECT_FALSE(QFileInfo::exists(stagingFolder(folder.path())));
        if (!stopped)
            break;
        // Bounds the loop in case a stop is reported in every round.
        ASSERT_LT(stop, 100);
    }
}

TEST(FolderSwap, LeavesAloneTheStagingOfAnotherProcess)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("a.dbf"), "stary a");
    // This object stays alive through the test, so its folder is work in progress and not a
    // leftover for recoverSwap to clear.
    Staging working(folder.path());
    writeFile(QDir(working.path()).filePath("a.dbf"), "nowy a");
    recoverSwap(folder.path());
    EXPECT_TRUE(QFileInfo::exists(QDir(working.path()).filePath("a.dbf")));
    EXPECT_ERROR(Staging{folder.path()}, "Dane są właśnie zmieniane przez inny program.");
    // The refused second Staging must not have disturbed the first, which can still commit.
    working.commit({{"a.dbf"}, {}, {}});
    EXPECT_EQ(readFile(folder.filePath("a.dbf")), "nowy a");
}

} // namespace
