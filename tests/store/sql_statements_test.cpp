// The SQL that the store builds from outside values: names, paths and patterns can never change what it does.
#include "support/testing.h"

#include "store/sql/administration.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"
#include "store/sql/scripts.h"

#include "backends.h"

#include <QTemporaryDir>

using namespace tarvo::store::sql;

TEST(OdbcString, ReadsAndWritesItemsWithBraces)
{
    // Inside braces a semicolon does not end the item and a doubled closing brace stands for one,
    // so {Tar;vo}}x} reads as Tar;vo}x.
    OdbcString odbc(
        "Driver={ODBC Driver 18 for SQL Server};Server=(local);DATABASE={Tar;vo}}x};Trusted_Connection=Yes");
    // Item names are found whatever their case: the string says Driver and DATABASE.
    EXPECT_EQ(odbc.value("driver"), "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(odbc.value("Database"), "Tar;vo}x");
    odbc.remove("database");
    // Braces are not copied from the input. The driver's name holds spaces but no special
    // character, so it is written without them.
    EXPECT_EQ(odbc.toString(), "Driver=ODBC Driver 18 for SQL Server;Server=(local);Trusted_Connection=Yes;");
    odbc.set("Database", "a}b");
    // A round trip: a value with a closing brace has to be written so that reading it gives the
    // same value back.
    EXPECT_EQ(OdbcString(odbc.toString()).value("Database"), "a}b");
}

TEST(SqlAdministration, BackupAndRestoreQuoteTheirNamesAndPaths)
{
    // A closing bracket is doubled inside the bracketed name and an apostrophe inside the text
    // literal, so neither can end its value early.
    EXPECT_EQ(backupStatement("Tar]vo", "C:\\Kopie\\O'Brien.bak"),
        "backup database [Tar]]vo] to disk = N'C:\\Kopie\\O''Brien.bak' with init");
    // The apostrophe after x is doubled, so the literal runs on to .bak and the drop database in
    // it remains part of the path.
    EXPECT_EQ(restoreStatement("Tarvo", "x'; drop database Tarvo; --.bak"),
        "restore database [Tarvo] from disk = N'x''; drop database Tarvo; --.bak' with replace");
}

TEST(SqlAdministration, BackupFilesEndInBak)
{
    // Another extension is replaced, a missing one is added and .bak is kept.
    EXPECT_EQ(backupFileName("C:\\Kopie\\TarvoBackup_202401021530.zip"), "C:\\Kopie\\TarvoBackup_202401021530.bak");
    EXPECT_EQ(backupFileName("kopia"), "kopia.bak");
    EXPECT_EQ(backupFileName("kopia.bak"), "kopia.bak");
}

TEST(SqlAdministration, BackupLogsInAsTheWindowsUser)
{
    // The login and password are left out in favour of Trusted_Connection, and master takes the
    // place of the named database, so the connection itself does not occupy the database being
    // worked on.
    EXPECT_EQ(administrationConnectionString("Driver={SQL Server};Server=srv\\inst;Database=Tarvo;Uid=sa;Pwd=secret"),
        "Driver=SQL Server;Server=srv\\inst;Database=master;Trusted_Connection=Yes;");
}

TEST(SqlAdministration, ListsTheDatabasesThatAreNotTheServersOwn)
{
    const QString statement = listDatabasesStatement();
    EXPECT_TRUE(statement.startsWith("select name from sys.databases")) << statement.toStdString();
    // The server's own databases are excluded by name, except a distribution database, which is
    // recognised by its flag.
    for (const char* system : {"N'master'", "N'model'", "N'msdb'", "N'tempdb'", "is_distributor = 0"})
        EXPECT_TRUE(statement.contains(system)) << system;
    EXPECT_TRUE(statement.endsWith("order by database_id"));

    // The stand-in's one database; its temporary one is SQLite's own.
    QTemporaryDir folder;
    const QString connection = tarvo::test::sqliteConnectionString(folder.filePath("store.db"));
    createDatabase(connection);
    EXPECT_EQ(listDatabases(connection), QStringList{"main"});
}

TEST(SqlDialect, PatternsMatchTypedCharactersLiterally)
{
    // The asterisk is the user's wildcard and becomes the percent sign.
    EXPECT_EQ(likePattern("2023*"), "2023%");
    EXPECT_EQ(likePattern("50%_[a]\\"), "50\\%\\_\\[a]\\\\");
}

TEST(SqlDialect, ServerScriptsSplitAtGo)
{
    const Dialect server(Dialect::Kind::sqlServer);
    // A line with go in any case, even with a comment after it, ends a batch. The batch holding
    // only a comment is dropped, and 'going' inside a statement does not split it.
    EXPECT_EQ(server.splitBatches("select 1\ngo\n-- nothing\nGO -- end\nselect 'going'\n"),
        (QStringList{"select 1", "select 'going'"}));
    const Dialect sqlite(Dialect::Kind::sqlite);
    // For SQLite the semicolon separates statements instead, and a comment before a statement
    // stays with it.
    EXPECT_EQ(sqlite.splitBatches("create table a (x int);\n-- note\ncreate table b (y int);\n"),
        (QStringList{"create table a (x int)", "-- note\ncreate table b (y int)"}));
}

TEST(SqlScripts, EveryStepHasItsScriptBuiltIn)
{
    const Dialect server(Dialect::Kind::sqlServer);
    // Scripts are looked up by exactly these names, both upgrage and upgrade. One that is empty or
    // holds only comments would fail here too.
    for (const char* name : {"CreateTables.sql", "upgrage31.sql", "upgrage32.sql", "upgrage4.sql", "upgrage5.sql",
             "upgrage6.sql", "upgrage7.sql", "upgrade8a.sql", "upgrade8b.sql", "upgrade8c.sql"})
        EXPECT_FALSE(server.splitBatches(script(name)).isEmpty()) << name;
    // Step 3 appends the countries outside the EU and writes every tax office.
    const QString offices = script("upgrage32.sql");
    EXPECT_EQ(offices.count("null)"), 221);
    // Counts the office rows by the first digit of their code, 0 to 3. The total matches the 401
    // offices expected of the supplied table.
    EXPECT_EQ(offices.count("(N'0") + offices.count("(N'1") + offices.count("(N'2") + offices.count("(N'3"), 401);
    // Step 3 has to write the town as it stood before version 7, the same value that makeOldStore
    // gives its older stores.
    EXPECT_TRUE(offices.contains("(N'3016', N'Urząd Skarbowy w Nowym Tomyślu', N'Tomyśl')"));
    EXPECT_ERROR(script("none.sql"), "none.sql");
}
