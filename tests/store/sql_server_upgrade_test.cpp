// A database of the first structure upgraded on a real SQL Server, when the tests are given one.
#include "support/testing.h"

#include "store/sql/administration.h"
#include "store/sql/connection.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"
#include "store/sql/sql_store.h"
#include "store/sql/upgrade.h"

#include <QUuid>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::sql;

namespace {

/// The tables as the first version of the program created them.
const char* firstStructure = R"(
create table [fir] ([firid] int identity (1, 1) not null primary key, [firma] nvarchar(30) not null,
    [nazwa] nvarchar(200) not null, [info] ntext not null, [grupa] nvarchar(10) not null, [opis] ntext not null);
create table [frm] ([frmid] int identity (1, 1) not null primary key, [firid] int not null,
    [grupa] nvarchar(30) not null, [typ] nvarchar(10) not null, [wer] nvarchar(10) not null, [okres] nvarchar(6) null,
    [opis] nvarchar(200) not null, [data] datetime not null, [form] ntext not null);
create table [kra] ([kraid] nvarchar(2) not null, [nazwa] nvarchar(30) not null);
insert into [kra] ([kraid], [nazwa]) values (N'pl', N'Polska'), (N'el', N'Grecja');
insert into [fir] ([firma], [nazwa], [info], [grupa], [opis]) values (N'ALFA', N'Alfa', N'<FIRMA/>', N'A', N'');
insert into [frm] ([firid], [grupa], [typ], [wer], [okres], [opis], [data], [form])
    values (0, N'CIT', N'CIT-8', N'21', N'2023', N'Bez firmy', '2023-03-01T10:00:00', N'<FORM/>'),
        (1, N'CIT', N'CIT-8', N'21', N'2022', N'Alfa', '2023-03-01T10:00:00', N'<FORM/>');
)";

TEST(SqlServerUpgrade, TheFirstStructureReachesTheCurrentOne)
{
    const QString server = qEnvironmentVariable("TARVO_TEST_SQLSERVER");
    // The variable holds an ODBC connection string. Without it the test counts as skipped, not as
    // passed.
    if (server.isEmpty())
        GTEST_SKIP() << "TARVO_TEST_SQLSERVER is not set";
    // A random name keeps parallel or repeated runs apart and avoids any database already on the
    // server. Id128 writes the identifier as 32 hex digits, without braces or dashes.
    const QString database = "TarvoUpgrade_" + QUuid::createUuid().toString(QUuid::Id128);
    // Two strings come from one setting: the given one, used to create and drop the database, and
    // a copy pointing at the new database.
    OdbcString odbc(server);
    odbc.set("Database", database);
    const QString connectionString = odbc.toString();
    {
        Connection master(server, "create");
        // The collation is named so that the result does not depend on the server's default.
        master.execBatch("create database " + bracketed(database) + " collate Polish_CI_AS;", "create");
    }
    // An Error becomes a test failure here instead of leaving the test, so the drop below still
    // runs.
    try {
        {
            Connection connection(connectionString, "fill");
            connection.execBatch(firstStructure, "fill");
        }
        // Nothing in the first structure records a version, and such a database reads as 0.
        EXPECT_EQ(databaseVersion(connectionString), 0);
        upgradeDatabase(connectionString);
        EXPECT_EQ(databaseVersion(connectionString), currentVersion);
        {
            SqlStore store(connectionString);
            const auto rows = store.declarations({});
            ASSERT_EQ(rows.size(), 2u);
            // This is the row inserted first, with firid 0, which the upgrade turns into null. The
            // list shows it second, after the row that belongs to ALFA.
            EXPECT_EQ(rows[1].firid, std::nullopt);
            EXPECT_EQ(rows[0].firma, "ALFA");
            const Declaration d = store.declaration(rows[0].frmid);
            // The first structure has no columns for these values, so they must come out as null
            // and not as 0 or an empty text.
            EXPECT_EQ(d.sendstat, std::nullopt);
            EXPECT_EQ(d.formmf, std::nullopt);
        }
        // Upgrading again finds nothing to do.
        upgradeDatabase(connectionString);
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
    Connection master(server, "drop");
    // Setting single_user with rollback immediate ends any other session on the database, for
    // instance one kept open by connection pooling, which would otherwise block the drop.
    master.execBatch("alter database " + bracketed(database)
            + " set single_user with rollback immediate;\ndrop database " + bracketed(database) + ';',
        "drop");
}

} // namespace
