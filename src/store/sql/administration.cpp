/*
 * Creates a store's database, reads its structure version, lists the databases of its server, and
 * backs one up or restores it. Each operation opens a Connection of its own, which closes when the
 * function ends, and failures arrive as Error. Creating and listing choose their way by the Driver
 * item of the connection string, while reading the version asks the dialect of the open
 * connection. Listing on SQL Server, backup and restore log in to master through
 * administrationConnectionString(). Names and file paths are written into the statements as text,
 * so they pass through bracketed() and quoted() first.
 */
#include "store/sql/administration.h"

#include "core/error.h"
#include "store/sql/connection.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"

#include <QFileInfo>

namespace tarvo::store::sql {

namespace {

// Judged from the string alone, because the answer is needed before a connection is opened.
bool isStandIn(const OdbcString& odbc)
{
    return odbc.value("Driver").contains("sqlite", Qt::CaseInsensitive);
}

} // namespace

void createDatabase(const QString& connectionString)
{
    OdbcString odbc(connectionString);
    if (isStandIn(odbc)) {
        Connection connection(connectionString, "DataCreate(): Błąd podczas łączenia się z serwerem.");
        connection.execBatch(connection.dialect().createTablesScript(), "Błąd podczas tworzenia bazy danych.");
        return;
    }
    const QString database = odbc.value("Database");
    // The database does not exist yet, and a login that names it would fail.
    odbc.remove("Database");
    Connection connection(odbc.toString(), "DataCreate(): Błąd podczas łączenia się z serwerem.");
    // Tested after connecting, so an unreachable server is reported before a missing name.
    if (database.trimmed().isEmpty())
        throw Error("DataCreate(): Błąd podczas tworzenia bazy danych.\rNie podano nazwy bazy danych.");
    const QString name = bracketed(database);
    // A batch of its own, so that the database exists by the time the next one switches to it.
    connection.execBatch(
        QString("create database %1 collate Polish_CI_AS;\nalter database %1 set recovery simple;").arg(name),
        "DataCreate(): Błąd podczas tworzenia bazy danych.");
    // The "use" stays in force on this connection, so the later batches of the script and the
    // version property below also land in the new database.
    connection.execBatch(
        "use " + name + ";\n" + connection.dialect().createTablesScript(), "Błąd podczas tworzenia bazy danych.");
    // The version is written last: if creation breaks off earlier, databaseVersion() gives 0 for
    // what is left.
    connection.execBatch("grant view definition to public;\n"
                         "exec sys.sp_addextendedproperty @name = N'db_ver', @value = N'8';",
        "Błąd podczas tworzenia bazy danych.");
}

int databaseVersion(const QString& connectionString)
{
    Connection connection(connectionString, "dbGetVersionSql(): Wystapił błąd podczas łączenia się z serwerem.");
    // Class 0 holds the properties of the database itself, not those of its tables or columns.
    const QString statement = connection.dialect().kind() == Dialect::Kind::sqlServer
        ? "select convert(nvarchar(10), value) from sys.extended_properties where class = 0 and name = N'db_ver'"
        : "select value from tarvo_properties where name = 'db_ver'";
    QSqlQuery query = connection.exec(statement, {}, "dbGetVersionSql(): Wystapił błąd podczas odczytu wersji bazy.");
    // A value that is not a number also gives 0, just like a missing one.
    return query.next() ? query.value(0).toString().trimmed().toInt() : 0;
}

QString backupFileName(const QString& file)
{
    const QFileInfo info(file);
    // The extra 1 takes off the dot: "dane.zip" has 8 characters and a suffix of 3, so 4 are kept
    // and the result is "dane.bak". Only the last suffix goes: "a.tar.gz" becomes "a.tar.bak".
    const QString base = info.suffix().isEmpty() ? file : file.left(file.size() - info.suffix().size() - 1);
    return base + ".bak";
}

QString backupStatement(const QString& database, const QString& file)
{
    // Both arguments are filled in by one call, so a "%2" inside the database name is not taken
    // for a place to fill.
    return QString("backup database %1 to disk = %2 with init").arg(bracketed(database), quoted(file));
}

QString restoreStatement(const QString& database, const QString& file)
{
    return QString("restore database %1 from disk = %2 with replace").arg(bracketed(database), quoted(file));
}

// Starts from an empty string, so that other items of the store's string, such as a user name and
// a password, are not carried over. The master database is used because a restore cannot replace a
// database that its own connection is using.
QString administrationConnectionString(const QString& connectionString)
{
    OdbcString odbc(connectionString);
    OdbcString result(QString{});
    result.set("Driver", odbc.value("Driver"));
    result.set("Server", odbc.value("Server"));
    result.set("Database", "master");
    // Backup and restore always log in as the Windows user, whatever login the store itself uses.
    result.set("Trusted_Connection", "Yes");
    return result.toString();
}

QString listDatabasesStatement()
{
    return "select name from sys.databases"
           " where name not in (N'master', N'model', N'msdb', N'tempdb') and is_distributor = 0"
           " order by database_id";
}

QStringList listDatabases(const QString& connectionString)
{
    const bool standIn = isStandIn(OdbcString(connectionString));
    Connection connection(standIn ? connectionString : administrationConnectionString(connectionString),
        "ListDatabases(): Błąd podczas łączenia się z serwerem.");
    const QString statement =
        standIn ? "select name from pragma_database_list where name <> 'temp' order by seq" : listDatabasesStatement();
    QSqlQuery query = connection.exec(statement, {}, "ListDatabases(): Błąd podczas odczytu listy baz danych.");
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString().trimmed());
    return names;
}

void backupDatabase(const QString& connectionString, const QString& file)
{
    // Read from the store's own string, as the administration string names master.
    const QString database = OdbcString(connectionString).value("Database");
    Connection connection(
        administrationConnectionString(connectionString), "dbBackup(): Błąd podczas łączenia się z serwerem.");
    connection.execBatch(
        backupStatement(database, backupFileName(file)), "dbBackup(): Błąd podczas wykonywania kopii bazy danych.");
}

void restoreDatabase(const QString& connectionString, const QString& file)
{
    const QString database = OdbcString(connectionString).value("Database");
    Connection connection(
        administrationConnectionString(connectionString), "dbRestore(): Błąd podczas łączenia się z serwerem.");
    // Unlike a backup, a restore takes the file name as given, without forcing its extension.
    connection.execBatch(restoreStatement(database, file), "dbRestore(): Wystąpił błąd podczas przywracania danych.");
}

} // namespace tarvo::store::sql
