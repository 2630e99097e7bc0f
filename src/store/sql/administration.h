// Creating a store's database, reading its structure version, and backing it up and restoring it.
#pragma once

#include <QStringList>

namespace tarvo::store::sql {

/// Creates the database named by the connection string's Database item, with the collation Polish_CI_AS and simple
/// recovery, its tables and the structure version 8. Against the SQLite stand-in the file gets the tables only.
void createDatabase(const QString& connectionString);

/// The database's structure version from its property "db_ver"; 0 when it has none.
int databaseVersion(const QString& connectionString);

/// A backup file name with its extension forced to "bak".
QString backupFileName(const QString& file);
/// The statement of a full backup that overwrites the file.
QString backupStatement(const QString& database, const QString& file);
/// The statement of a full restore that replaces the database.
QString restoreStatement(const QString& database, const QString& file);
/// The connection of a backup or restore: the store's server and driver, Windows authentication, the master database.
QString administrationConnectionString(const QString& connectionString);

/// The statement that lists a server's databases other than its system ones (master, model, msdb, tempdb and a
/// replication distributor), in the server's order.
QString listDatabasesStatement();
/// The databases of the store's server that are not system databases, logged in as for a backup. Against the
/// SQLite stand-in: the databases of its connection, without SQLite's own temporary one.
QStringList listDatabases(const QString& connectionString);

/// Backs up the database of the store's connection string into the file (its extension forced to "bak").
void backupDatabase(const QString& connectionString, const QString& file);
/// Restores the database of the store's connection string from the file, replacing it.
void restoreDatabase(const QString& connectionString, const QString& file);

} // namespace tarvo::store::sql
