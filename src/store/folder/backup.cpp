/*
 * Copies the files of a folder store into a zip and puts such a zip back in their place. Backing
 * up copies the files to a temporary folder under the write locks of both tables and zips the
 * copies once the locks are gone. Restoring does its checking in a staging folder first, collects
 * in a SwapPlan which files come in, go out and are kept aside, and hands the plan to
 * Staging::commit() as the last step. Both report an Error under a fixed first line of their own.
 */
#include "store/folder/backup.h"

#include "core/error.h"
#include "core/qszip.h"
#include "dbf/file.h"
#include "dbf/table.h"
#include "store/folder/file_steps.h"
#include "store/folder/folder_store.h"
#include "store/folder/layout.h"
#include "store/folder/swap.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace tarvo::store::folder {

namespace {

const QString backupFailure = "dbBackup(): Błąd podczas wykonywania kopii danych.";
const QString restoreFailure = "dbRestore(): Wystąpił błąd podczas przywracania danych.";

// Gives the name as it is spelt on the disk, without its folder, or an empty text when no spelling
// of it is there.
QString existingName(const QString& folder, const QString& name)
{
    const QString found = dbf::findIgnoringCase(QDir(folder).filePath(name));
    return found.isEmpty() ? QString() : QFileInfo(found).fileName();
}

/// Reads every row and memo of the table, so that a damaged file shows before it takes any place.
void readThrough(const QString& path, const QList<dbf::Tag>& tags)
{
    dbf::Table table(path, dbf::OpenMode::Exclusive, tags);
    table.scan([](const dbf::Record&) { return true; }, true);
}

} // namespace

QString timeStamp(const QDateTime& time)
{
    return time.toString("yyyyMMddHHmm");
}

void backupFolder(const QString& folder, const QString& zipFile)
{
    try {
        QTemporaryDir snapshot;
        if (!snapshot.isValid())
            throw Error("Nie można utworzyć foldera tymczasowego: " + snapshot.errorString());
        QStringList files;
        {
            // Opening the store first finishes a swap that was interrupted and checks that both
            // tables are there, before their files are copied.
            FolderStore store(folder);
            // Holding both write locks makes the six files one moment of the store.
            dbf::Table companies(QDir(folder).filePath(companiesFile));
            dbf::Table declarations(QDir(folder).filePath(declarationsFile));
            // Companies before declarations, the order deleteCompany() uses too, so that the two
            // cannot each hold the lock the other waits for.
            const dbf::Lock companiesLock = companies.lockTable();
            const dbf::Lock declarationsLock = declarations.lockTable();
            for (const QString& name : storeFiles()) {
                const QString existing = existingName(folder, name);
                if (existing.isEmpty())
                    throw Error("Brak pliku " + QDir::toNativeSeparators(QDir(folder).filePath(name)) + '.');
                copyFile(QDir(folder).filePath(existing), snapshot.filePath(name));
                files << snapshot.filePath(name);
            }
        }
        QsZip::zipFiles(zipFile, files);
    } catch (const Error& error) {
        throw Error(backupFailure + '\r' + error.message());
    }
}

void restoreFolder(const QString& folder, const QString& zipFile, const QDateTime& time)
{
    try {
        if (!QFileInfo(folder).isDir())
            throw Error("Brak foldera " + QDir::toNativeSeparators(folder) + '.');
        if (!QFileInfo(zipFile).isFile())
            throw Error("Brak pliku " + QDir::toNativeSeparators(zipFile) + '.');
        Staging staging(folder);
        SwapPlan plan;
        // Declared outside the block so that the tables stay held until commit() has returned. On
        // leaving, they close before the staging object goes, as it was declared earlier.
        std::optional<dbf::Table> companiesInUse, declarationsInUse;
        {
            const QString unpacked = QDir(staging.path()).filePath("unpacked");
            makeFolder(unpacked);
            QsZip::unzipFiles(zipFile, unpacked);
            for (const QString& name : storeFiles()) {
                if (const QString found = existingName(unpacked, name); !found.isEmpty()) {
                    moveFile(QDir(unpacked).filePath(found), QDir(staging.path()).filePath(name));
                    plan.newFiles << name;
                }
            }
            if (!plan.newFiles.contains(companiesFile) || !plan.newFiles.contains(declarationsFile))
                throw Error("Kopia nie zawiera tabel danych.");
            readThrough(QDir(staging.path()).filePath(companiesFile), {});
            readThrough(QDir(staging.path()).filePath(declarationsFile), {});
            removeFolder(unpacked);

            for (const QString& name : storeFiles()) {
                const QString existing = existingName(folder, name);
                // A file that gets a successor under the same spelling needs no entry. One spelt
                // differently does, or old and new could stand side by side, and so does one for
                // which the backup has no successor.
                if (!existing.isEmpty() && (existing != name || !plan.newFiles.contains(name)))
                    plan.removedFiles << existing;
            }
            if (!existingName(folder, declarationsFile).isEmpty()) {
                plan.asideFolder = "TarvoRestore_" + timeStamp(time);
                // The stamp counts minutes, so a second restore within the same minute meets the
                // first one's folder and is refused.
                if (QFileInfo::exists(QDir(folder).filePath(plan.asideFolder)))
                    throw Error("Folder " + plan.asideFolder + " już istnieje.");
                // Nobody may use the tables while they are replaced.
                declarationsInUse.emplace(QDir(folder).filePath(declarationsFile), dbf::OpenMode::Exclusive);
                if (!existingName(folder, companiesFile).isEmpty())
                    companiesInUse.emplace(QDir(folder).filePath(companiesFile), dbf::OpenMode::Exclusive);
            }
        }
        staging.commit(plan);
    } catch (const Error& error) {
        throw Error(restoreFailure + '\r' + error.message());
    }
}

} // namespace tarvo::store::folder
