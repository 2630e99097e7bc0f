/*
 * Provides the stores that the contract tests run on: a folder of files, SQLite through ODBC, and
 * a SQL Server. Each back end keeps one place for its data; create() sets the store up there and
 * then opens it through reopen(), which can be called again for further stores on the same data.
 * The back end also removes its data when destroyed, so the stores should be closed before it.
 */
#include "backends.h"

#include "store/folder/folder_store.h"
#include "store/sql/administration.h"
#include "store/sql/connection.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"
#include "store/sql/sql_store.h"

#include <QUuid>

namespace tarvo::test {

QString sqliteConnectionString(const QString& file)
{
    // Waits for the other writer instead of failing at once, as a server would.
    return "Driver=SQLite3;Database=" + file + ";Timeout=10000";
}

namespace {

class FolderBackend final : public StoreBackend {
public:
    QString name() const override { return "folder"; }
    std::unique_ptr<store::Store> create() override
    {
        // Only create() makes the files; reopen() expects them to exist.
        store::folder::createFolderStore(folder_.filePath("dane"));
        return reopen();
    }
    std::unique_ptr<store::Store> reopen() override
    {
        return std::make_unique<store::folder::FolderStore>(folder_.filePath("dane"));
    }
    QString dataSource() const override { return "NATIVE;" + folder_.filePath("dane"); }

private:
    // Deletes the folder with the back end.
    QTemporaryDir folder_;
};

class SqliteOdbcBackend final : public StoreBackend {
public:
    QString name() const override { return "sqlite-odbc"; }
    std::unique_ptr<store::Store> create() override
    {
        store::sql::createDatabase(connectionString());
        return reopen();
    }
    std::unique_ptr<store::Store> reopen() override
    {
        return std::make_unique<store::sql::SqlStore>(connectionString());
    }

    QString dataSource() const override { return "ODBC;" + connectionString(); }

private:
    QString connectionString() const { return sqliteConnectionString(folder_.filePath("store.db")); }
    QTemporaryDir folder_;
};

// Each object has a database name of its own, so runs sharing a server do not meet. Id128 writes
// the identifier as 32 hexadecimal digits, without braces or hyphens.
class SqlServerBackend final : public StoreBackend {
public:
    SqlServerBackend()
        : server_(qEnvironmentVariable("TARVO_TEST_SQLSERVER"))
        , database_("TarvoTest_" + QUuid::createUuid().toString(QUuid::Id128))
    {
    }
    ~SqlServerBackend() override
    {
        // A skipped test never calls create(), and then there is nothing to drop and perhaps no
        // server to connect to.
        if (!created_)
            return;
        // An exception must not leave a destructor.
        try {
            // Connects with the server's string alone, without the test database, which could not
            // be dropped while this connection used it.
            store::sql::Connection connection(server_, "drop");
            const QString name = store::sql::bracketed(database_);
            // Switching to single user with immediate rollback ends other connections, which would
            // otherwise block the drop.
            connection.execBatch(
                QString("alter database %1 set single_user with rollback immediate;\ndrop database %1;").arg(name),
                "drop");
        } catch (...) {
            // A test database left behind is no failure of the test.
        }
    }
    QString name() const override { return "sqlserver"; }
    QString unavailable() const override { return server_.isEmpty() ? "TARVO_TEST_SQLSERVER is not set" : QString(); }
    std::unique_ptr<store::Store> create() override
    {
        // Set before the database is made, so that one left half made by a failure is dropped as
        // well.
        created_ = true;
        store::sql::createDatabase(connectionString());
        return reopen();
    }
    std::unique_ptr<store::Store> reopen() override
    {
        return std::make_unique<store::sql::SqlStore>(connectionString());
    }

    QString dataSource() const override { return "ODBC;" + connectionString(); }

private:
    QString connectionString() const
    {
        // Adds the database to the string from the environment, which is expected to name none.
        store::sql::OdbcString odbc(server_);
        odbc.set("Database", database_);
        return odbc.toString();
    }
    QString server_;
    QString database_;
    bool created_ = false;
};

} // namespace

std::unique_ptr<StoreBackend> folderBackend()
{
    return std::make_unique<FolderBackend>();
}

std::unique_ptr<StoreBackend> sqliteOdbcBackend()
{
    return std::make_unique<SqliteOdbcBackend>();
}

std::unique_ptr<StoreBackend> sqlServerBackend()
{
    return std::make_unique<SqlServerBackend>();
}

} // namespace tarvo::test
