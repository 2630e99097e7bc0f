// The data store named by a data-source string: "NATIVE;" and a folder, or "ODBC;" and a connection string.
#pragma once

#include "store/store.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace tarvo::store {

/// The structure version that this program works with.
constexpr int currentVersion = 8;

/// Opens the store; raises "DBOpen(): Niewłaściwy typ danych." for a string of neither kind.
std::unique_ptr<Store> openStore(const QString& dataSource);
/// Creates an empty store of the current structure; raises "DataCreate(): Niewłaściwe parametry." for a string of
/// neither kind.
void createStore(const QString& dataSource);
/// The store's structure version; raises "dbGetVersion(): Niewłaściwy typ danych." for a string of neither kind.
int storeVersion(const QString& dataSource);
/// Brings an older store to the current structure; raises "DBUpdate(): Niewłaściwy typ danych." for a string of
/// neither kind.
void upgradeStore(const QString& dataSource);

/// "TarvoBackup_" and twelve digits of the time, with "zip" for a folder and "bak" for a database.
QString proposedBackupName(const QString& dataSource, const QDateTime& time);
/// Backs the store up; an SQL Server backup's extension is forced to "bak". Raises "dbBackup(): …".
void backupStore(const QString& dataSource, const QString& file);
/// Restores the store from the backup and opens it: a restore counts as done only once the restored store opens.
/// Raises "dbRestore(): …".
std::unique_ptr<Store> restoreStore(const QString& dataSource, const QString& file, const QDateTime& time);

/// "Quorvan Software/Tarvo" in the application data of all users, or in the user's own where this user cannot write
/// there.
QString defaultDataFolder();
/// Opens the store of the default folder, creating it there when it cannot be opened; gives its data-source string.
std::unique_ptr<Store> openDefaultStore(QString& dataSource);

} // namespace tarvo::store
