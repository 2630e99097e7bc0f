// A folder store backed up into a zip and restored from it, whole, or left as it was.
#include "support/testing.h"

#include "core/files.h"
#include "core/qszip.h"
#include "dbf/file.h"
#include "failing_file_operation.h"
#include "store/folder/backup.h"
#include "store/folder/file_steps.h"
#include "store/folder/folder_store.h"
#include "store/folder/layout.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::folder;
using tarvo::test::FailingFileOperation;

namespace {

// Backs up and restores folder stores in temporary folders, then compares the file bytes or the
// row descriptions with what was there before. Fixture supplies a store that has gained one row
// since its backup, so the descriptions found tell the backup's state from the current one. The
// last two tests repeat one operation on a new Fixture, with FailingFileOperation stopping it one
// file change later each time, until a run ends without reaching the failing change. The fixed
// restore time makes the safety folder's name predictable.
const QDateTime restoreTime(QDate(2024, 5, 6), QTime(7, 8));

Declaration declaration(const QString& opis)
{
    Declaration d;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.okres = "2023";
    d.opis = opis;
    d.data = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    d.form = "<FORM>" + opis + "</FORM>";
    d.sendstat = sendstate::editable;
    return d;
}

// Sorts the result, so an expected list doesn't depend on the order of rows in the store but must
// itself be written in sorted order.
QStringList descriptions(const QString& folder)
{
    QStringList result;
    for (const DeclarationListRow& row : FolderStore(folder).declarations({}))
        result << row.opis;
    result.sort();
    return result;
}

/// The bytes of every file directly in the folder, by name.
QMap<QString, QByteArray> files(const QString& folder)
{
    QMap<QString, QByteArray> result;
    // Hidden files count too, so a leftover one shows up as a difference. Subfolders are not
    // listed, which is why the restore tests check them separately.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        result.insert(name, readFile(QDir(folder).filePath(name)));
    return result;
}

// The backup is taken between the two additions: the zip holds only "przed kopią", the store also
// "po kopii". Each FolderStore is a temporary that is gone by the end of its statement, because a
// restore refuses a store that is still open.
struct Fixture {
    Fixture()
    {
        createFolderStore(store.path());
        FolderStore(store.path()).addDeclaration(declaration("przed kopią"));
        backupFolder(store.path(), zip());
        FolderStore(store.path()).addDeclaration(declaration("po kopii"));
    }
    QString zip() const { return backups.filePath("TarvoBackup_202405060708.zip"); }
    QTemporaryDir store;
    QTemporaryDir backups;
};

TEST(FolderBackup, HoldsExactlyTheSixFiles)
{
    Fixture f;
    QTemporaryDir unpacked;
    QsZip::unzipFiles(f.zip(), unpacked.path());
    // entryList sorts by name unless told otherwise, so this compares the order of storeFiles() as
    // well as its names.
    EXPECT_EQ(QDir(unpacked.path()).entryList(QDir::Files), storeFiles());
    EXPECT_EQ(timeStamp(restoreTime), "202405060708");
}

TEST(FolderRestore, BringsTheBackupBackAndKeepsTheReplacedFiles)
{
    Fixture f;
    const auto before = files(f.store.path());
    restoreFolder(f.store.path(), f.zip(), restoreTime);
    EXPECT_EQ(descriptions(f.store.path()), QStringList{"przed kopią"});
    const QString aside = QDir(f.store.path()).filePath("TarvoRestore_202405060708");
    // The safety folder must hold the complete replaced set, byte for byte, including the row
    // added after the backup.
    EXPECT_EQ(files(aside), before);
    EXPECT_EQ(QDir(f.store.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"TarvoRestore_202405060708"});

    // Twice within the minute the safety folder is taken: nothing moves.
    const auto restored = files(f.store.path());
    EXPECT_ERROR(restoreFolder(f.store.path(), f.zip(), restoreTime), "TarvoRestore_202405060708 już istnieje");
    EXPECT_EQ(files(f.store.path()), restored);
}

TEST(FolderRestore, IntoAnEmptyFolderNeedsNoSafetyFolder)
{
    Fixture f;
    QTemporaryDir empty;
    // This folder never went through createFolderStore, so there are no earlier files to set
    // aside.
    restoreFolder(empty.path(), f.zip(), restoreTime);
    EXPECT_EQ(descriptions(empty.path()), QStringList{"przed kopią"});
    EXPECT_EQ(QDir(empty.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST(FolderRestore, ABadBackupChangesNothing)
{
    Fixture f;
    const QByteArray good = readFile(f.zip());
    QTemporaryDir other;
    writeFile(other.filePath("x.txt"), "x");
    const QString noTables = f.backups.filePath("bez-tabel.zip");
    QsZip::zipFiles(noTables, {other.filePath("x.txt")});

    // A backup whose declarations table is cut short.
    QTemporaryDir damaged;
    QsZip::unzipFiles(f.zip(), damaged.path());
    const QString frm = QDir(damaged.path()).filePath("frm.dbf");
    // Forty bytes end inside the first field descriptor, as a dbf header has 32 fixed bytes before
    // its 32-byte descriptors. All the file names are still in the zip, so only the content of the
    // table gives the damage away.
    writeFile(frm, readFile(frm).left(40));
    QStringList damagedFiles;
    for (const QString& name : storeFiles())
        damagedFiles << QDir(damaged.path()).filePath(name);
    const QString damagedTable = f.backups.filePath("uszkodzona.zip");
    QsZip::zipFiles(damagedTable, damagedFiles);

    const QString truncated = f.backups.filePath("ucieta.zip");
    // A zip keeps its directory at the end, so the first half of the bytes has lost it.
    writeFile(truncated, good.left(good.size() / 2));

    const auto before = files(f.store.path());
    // All four cases, the last a file that was never created, run against the same store, so each
    // must leave it intact for the next.
    for (const QString& bad : {truncated, noTables, damagedTable, f.backups.filePath("brak.zip")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_ERROR(
            restoreFolder(f.store.path(), bad, restoreTime), "dbRestore(): Wystąpił błąd podczas przywracania danych.");
        EXPECT_EQ(files(f.store.path()), before);
        EXPECT_EQ(QDir(f.store.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

TEST(FolderRestore, RefusesAStoreInUse)
{
    Fixture f;
    const auto before = files(f.store.path());
    // Stays open until the test ends, so the restore meets a store in use.
    FolderStore user(f.store.path());
    EXPECT_ERROR(restoreFolder(f.store.path(), f.zip(), restoreTime), "jest używana przez innego użytkownika");
    EXPECT_EQ(files(f.store.path()), before);
}

TEST(FolderBackupFailing, AtAnyFileOperationLeavesStoreAndOldBackupWhole)
{
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        Fixture f;
        const QByteArray oldBackup = readFile(f.zip());
        // Makes the new backup differ from the old one, so a zip replaced too early shows in the
        // comparison below.
        FolderStore(f.store.path()).addDeclaration(declaration("nowa"));
        const auto before = files(f.store.path());
        bool failed = false;
        {
            // Created after the setup, so only the changes made by the backup are counted, and
            // destroyed before the checks, so their own file work can't fail. If the backup made
            // five changes, runs 1 to 5 would fail and run 6 would end the loop.
            FailingFileOperation failure(failing);
            try {
                backupFolder(f.store.path(), f.zip());
            } catch (const Error&) {
            }
            // Asked of the hook and not inferred from the exception, so a failure that the
            // operation handled itself still counts.
            failed = failure.failed();
        }
        EXPECT_EQ(files(f.store.path()), before);
        if (failed) {
            EXPECT_EQ(readFile(f.zip()), oldBackup);
        } else {
            QTemporaryDir restored;
            restoreFolder(restored.path(), f.zip(), restoreTime);
            EXPECT_EQ(descriptions(restored.path()), (QStringList{"nowa", "po kopii", "przed kopią"}));
            break;
        }
        // Bounds the loop should no run ever get through.
        ASSERT_LT(failing, 200);
    }
}

TEST(FolderRestoreFailing, AtAnyFileOperationLeavesTheStoreOldOrRestored)
{
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        Fixture f;
        bool failed = false;
        {
            FailingFileOperation failure(failing);
            try {
                restoreFolder(f.store.path(), f.zip(), restoreTime);
            } catch (const Error&) {
            }
            failed = failure.failed();
        }
        const QStringList found = descriptions(f.store.path());
        if (!failed) {
            EXPECT_EQ(found, QStringList{"przed kopią"});
            break;
        }
        // A failure may strike before or after the backup's files take over, so both states are
        // accepted, but no mixture: "po kopii" alone would fail.
        EXPECT_TRUE(found == (QStringList{"po kopii", "przed kopią"}) || found == QStringList{"przed kopią"})
            << found.join(", ").toStdString();
        ASSERT_LT(failing, 200);
    }
}

} // namespace
