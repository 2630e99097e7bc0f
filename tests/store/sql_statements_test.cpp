// The SQL that the store builds from outside values: names, paths and patterns can never change what it does.
#include "support/testing.h"

#include "store/sql/administration.h"
#include "store/sql/dialect.h"
#include "store/sql/odbc_string.h"

using namespace tarvo::store::sql;

TEST(OdbcString, ReadsAndWritesItemsWithBraces)
{
    OdbcString odbc(
        "Driver={ODBC Driver 18 for SQL Server};Server=(local);DATABASE={Tar;vo}}x};Trusted_Connection=Yes");
    EXPECT_EQ(odbc.value("driver"), "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(odbc.value("Database"), "Tar;vo}x");
    odbc.remove("database");
    EXPECT_EQ(odbc.toString(), "Driver={ODBC Driver 18 for SQL Server};Server=(local);Trusted_Connection=Yes");
    odbc.set("Database", "a}b");
    EXPECT_EQ(OdbcString(odbc.toString()).value("Database"), "a}b");
}

TEST(SqlAdministration, BackupAndRestoreQuoteTheirNamesAndPaths)
{
    EXPECT_EQ(backupStatement("Tar]vo", "C:\\Kopie\\O'Brien.bak"),
        "backup database [Tar]]vo] to disk = N'C:\\Kopie\\O''Brien.bak' with init");
    EXPECT_EQ(restoreStatement("Tarvo", "x'; drop database Tarvo; --.bak"),
        "restore database [Tarvo] from disk = N'x''; drop database Tarvo; --.bak' with replace");
}

TEST(SqlAdministration, BackupFilesEndInBak)
{
    EXPECT_EQ(backupFileName("C:\\Kopie\\TarvoBackup_202401021530.zip"), "C:\\Kopie\\TarvoBackup_202401021530.bak");
    EXPECT_EQ(backupFileName("kopia"), "kopia.bak");
    EXPECT_EQ(backupFileName("kopia.bak"), "kopia.bak");
}

TEST(SqlAdministration, BackupLogsInAsTheWindowsUser)
{
    EXPECT_EQ(administrationConnectionString("Driver={SQL Server};Server=srv\\inst;Database=Tarvo;Uid=sa;Pwd=secret"),
        "Driver={SQL Server};Server=srv\\inst;Database=master;Trusted_Connection=Yes");
}

TEST(SqlDialect, PatternsMatchTypedCharactersLiterally)
{
    EXPECT_EQ(likePattern("2023*"), "2023%");
    EXPECT_EQ(likePattern("50%_[a]\\"), "50\\%\\_\\[a]\\\\");
}

TEST(SqlDialect, ServerScriptsSplitAtGo)
{
    const Dialect server(Dialect::Kind::sqlServer);
    EXPECT_EQ(server.splitBatches("select 1\ngo\n-- nothing\nGO -- end\nselect 'going'\n"),
        (QStringList{"select 1", "select 'going'"}));
    const Dialect sqlite(Dialect::Kind::sqlite);
    EXPECT_EQ(sqlite.splitBatches("create table a (x int);\n-- note\ncreate table b (y int);\n"),
        (QStringList{"create table a (x int)", "-- note\ncreate table b (y int)"}));
}
