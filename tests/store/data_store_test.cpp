// The store named by a data-source string, whichever kind it names.
#include "support/testing.h"

#include "backends.h"
#include "store/data_store.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;

namespace {

// Each entry point puts its own prefix before the refusal, so the expected text also tells which
// call refused. The strings miss in different ways: an unknown kind before the semicolon, a bare
// path without a kind, and an empty string.
TEST(DataStore, RefusesStringsOfNeitherKind)
{
    EXPECT_ERROR(openStore("DBF;C:\\Dane"), "DBOpen(): Niewłaściwy typ danych.");
    EXPECT_ERROR(createStore("C:\\Dane"), "DataCreate(): Niewłaściwe parametry.");
    EXPECT_ERROR(storeVersion(""), "dbGetVersion(): Niewłaściwy typ danych.");
    EXPECT_ERROR(upgradeStore("XML;a"), "DBUpdate(): Niewłaściwy typ danych.");
    EXPECT_ERROR(backupStore("x", "k.zip"), "dbBackup(): Nieprawidłowa lokalizacja danych.");
    EXPECT_ERROR(restoreStore("x", "k.zip", {}), "dbRestore(): Nieprawidłowa lokalizacja danych.");
}

TEST(DataStore, ProposesBackupNamesByKind)
{
    // With the seconds at 58, a name rounded to the nearest minute would read 202501010000; the
    // expected 202412312359 shows that they are cut off.
    const QDateTime time(QDate(2024, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(proposedBackupName("NATIVE;C:\\Dane\\", time), "TarvoBackup_202412312359.zip");
    EXPECT_EQ(proposedBackupName("ODBC;Driver={SQL Server};Database=Tarvo", time), "TarvoBackup_202412312359.bak");
}

TEST(DataStore, AFolderIsCreatedAtTheCurrentVersionBackedUpAndRestored)
{
    QTemporaryDir temporary;
    const QString source = "NATIVE;" + temporary.filePath("dane");
    createStore(source);
    EXPECT_EQ(storeVersion(source), currentVersion);
    openStore(source)->addCompany({.firma = "ALFA"});
    const QString zip = temporary.filePath(proposedBackupName(source, QDateTime::currentDateTime()));
    backupStore(source, zip);
    // BETA is added after the backup was written, so the count of 1 below holds only if restoring
    // replaces the folder's contents instead of merging into them.
    openStore(source)->addCompany({.firma = "BETA"});
    const auto restored = restoreStore(source, zip, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(restored->companies({}).size(), 1u);
}

TEST(DataStore, ADatabaseIsCreatedAtTheCurrentVersion)
{
    QTemporaryDir temporary;
    const QString source = "ODBC;" + test::sqliteConnectionString(temporary.filePath("tarvo.db"));
    createStore(source);
    EXPECT_EQ(storeVersion(source), currentVersion);
    EXPECT_EQ(openStore(source)->addCompany({.firma = "ALFA"}), 1);
}

TEST(DataStore, TheDefaultFolderIsMadeOnTheFirstStart)
{
    QString source;
    openDefaultStore(source)->addCompany({.firma = "ALFA"});
    EXPECT_TRUE(source.startsWith("NATIVE;"));
    EXPECT_TRUE(QDir::fromNativeSeparators(source).endsWith("Quorvan Software/Tarvo"));
    // The second call must fill in the same source by itself. The count of 1 comes from the ALFA
    // added through the first call, so it also needs a default folder that held no companies when
    // the test began.
    QString again;
    EXPECT_EQ(openDefaultStore(again)->companies({}).size(), 1u);
    EXPECT_EQ(again, source);
}

} // namespace
