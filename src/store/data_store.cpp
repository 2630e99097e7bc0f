/*
 * Picks the folder or the SQL implementation by the beginning of the data-source string and hands
 * it the rest. Nothing is kept between calls: the string is split afresh each time. A string of
 * neither kind raises a message naming the operation, except in proposedBackupName().
 * restoreStore() and openDefaultStore() end by opening the store, so their callers receive one
 * that is ready for use.
 */
#include "store/data_store.h"

#include "core/error.h"
#include "core/qsshell.h"
#include "store/folder/backup.h"
#include "store/folder/folder_store.h"
#include "store/folder/upgrade.h"
#include "store/sql/administration.h"
#include "store/sql/sql_store.h"
#include "store/sql/upgrade.h"

#include <QDir>

namespace tarvo::store {

namespace {

enum class Kind { folder, sql, other };

/// The kind is what comes before the first ";", told by its beginning; the source is the rest.
std::pair<Kind, QString> split(const QString& dataSource)
{
    // Only the first semicolon divides: "ODBC;DSN=a;UID=b" gives the source "DSN=a;UID=b" whole.
    // Without a semicolon the source is empty, and the failure, if there is one, is left to the
    // implementation.
    const qsizetype semicolon = dataSource.indexOf(';');
    const QString kind = semicolon < 0 ? dataSource : dataSource.left(semicolon);
    const QString source = semicolon < 0 ? QString() : dataSource.mid(semicolon + 1);
    // Blanks around the kind and its letter case do not matter, and further text after the word is
    // accepted, so " native x;C:\Data" is also a folder.
    if (kind.trimmed().startsWith("NATIVE", Qt::CaseInsensitive))
        return {Kind::folder, source};
    if (kind.trimmed().startsWith("ODBC", Qt::CaseInsensitive))
        return {Kind::sql, source};
    return {Kind::other, source};
}

} // namespace

std::unique_ptr<Store> openStore(const QString& dataSource)
{
    const auto [kind, source] = split(dataSource);
    // There is no default label, so a compiler can warn here when a new Kind is added but not
    // handled.
    switch (kind) {
    case Kind::folder:
        return std::make_unique<folder::FolderStore>(source);
    case Kind::sql:
        return std::make_unique<sql::SqlStore>(source);
    case Kind::other:
        break;
    }
    throw Error("DBOpen(): Niewłaściwy typ danych.");
}

void createStore(const QString& dataSource)
{
    const auto [kind, source] = split(dataSource);
    switch (kind) {
    case Kind::folder:
        // Returning the void call leaves the function, so the throw at the end is reached for
        // Kind::other alone.
        return folder::createFolderStore(source);
    case Kind::sql:
        return sql::createDatabase(source);
    case Kind::other:
        break;
    }
    throw Error("DataCreate(): Niewłaściwe parametry.");
}

int storeVersion(const QString& dataSource)
{
    const auto [kind, source] = split(dataSource);
    switch (kind) {
    case Kind::folder:
        return folder::folderVersion(source);
    case Kind::sql:
        return sql::databaseVersion(source);
    case Kind::other:
        break;
    }
    throw Error("dbGetVersion(): Niewłaściwy typ danych.");
}

void upgradeStore(const QString& dataSource)
{
    const auto [kind, source] = split(dataSource);
    switch (kind) {
    case Kind::folder:
        return folder::upgradeFolder(source);
    case Kind::sql:
        return sql::upgradeDatabase(source);
    case Kind::other:
        break;
    }
    throw Error("DBUpdate(): Niewłaściwy typ danych.");
}

QString proposedBackupName(const QString& dataSource, const QDateTime& time)
{
    // A string of neither kind raises nothing here and gets ".zip".
    return "TarvoBackup_" + folder::timeStamp(time) + (split(dataSource).first == Kind::sql ? ".bak" : ".zip");
}

void backupStore(const QString& dataSource, const QString& file)
{
    const auto [kind, source] = split(dataSource);
    switch (kind) {
    case Kind::folder:
        return folder::backupFolder(source, file);
    case Kind::sql:
        return sql::backupDatabase(source, file);
    case Kind::other:
        break;
    }
    throw Error("dbBackup(): Nieprawidłowa lokalizacja danych.");
}

std::unique_ptr<Store> restoreStore(const QString& dataSource, const QString& file, const QDateTime& time)
{
    const auto [kind, source] = split(dataSource);
    switch (kind) {
    case Kind::folder:
        // The time matters to the folder restore alone; the SQL one does not receive it.
        folder::restoreFolder(source, file, time);
        break;
    case Kind::sql:
        sql::restoreDatabase(source, file);
        break;
    case Kind::other:
        throw Error("dbRestore(): Nieprawidłowa lokalizacja danych.");
    }
    // Errors of the restore itself pass unchanged, being raised outside this block. Only a failure
    // to open the restored store gets the prefix below.
    try {
        return openStore(dataSource);
    } catch (const Error& error) {
        throw Error("dbRestore(): Wystąpił błąd podczas przywracania danych.\r" + error.message());
    }
}

QString defaultDataFolder()
{
    return QsShell::commonOrOwnAppData("Quorvan Software/Tarvo");
}

std::unique_ptr<Store> openDefaultStore(QString& dataSource)
{
    const QString folder = defaultDataFolder();
    // Set before anything can fail in opening, so the caller has the string even when an error is
    // raised.
    dataSource = "NATIVE;" + QDir::toNativeSeparators(folder);
    try {
        return openStore(dataSource);
    } catch (const Error&) {
        // A first start: there are no tables yet.
    }
    createStore(dataSource);
    // This second attempt is not guarded: an error now reaches the caller.
    return openStore(dataSource);
}

} // namespace tarvo::store
