// The back ends that the store's contract tests run against, each on a fresh empty store.
#pragma once

#include "store/store.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tarvo::test {

/// A fresh, empty store of one back end, and a way to open a second store on the same data, as another process would.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual QString name() const = 0;
    /// Why the back end cannot run here; empty when it can.
    virtual QString unavailable() const { return {}; }
    virtual std::unique_ptr<store::Store> create() = 0;
    virtual std::unique_ptr<store::Store> reopen() = 0;
    /// The data-source string by which another process opens the same store.
    virtual QString dataSource() const = 0;
};

/// A folder of table files.
std::unique_ptr<StoreBackend> folderBackend();
/// SQLite through unixODBC and Qt's ODBC driver: the dialect of the tests.
std::unique_ptr<StoreBackend> sqliteOdbcBackend();
/// A real SQL Server, when TARVO_TEST_SQLSERVER holds an ODBC connection string without a database.
std::unique_ptr<StoreBackend> sqlServerBackend();

/// The ODBC connection string of a new SQLite file in the folder.
QString sqliteConnectionString(const QString& file);

} // namespace tarvo::test
