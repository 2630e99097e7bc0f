// Folder stores of every older version reach the current structure with their data, or stay as they were.
#include "support/testing.h"

#include "core/files.h"
#include "dbf/file.h"
#include "failing_file_operation.h"
#include "old_stores.h"
#include "store/folder/file_steps.h"
#include "store/folder/folder_store.h"
#include "store/folder/upgrade.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::folder;
using tarvo::test::FailingFileOperation;
using tarvo::test::makeOldStore;
using tarvo::test::oldDeclarations;

namespace {

// What a row's status columns should hold after the upgrade; an empty optional stands for null.
struct Mapped {
    std::optional<int> sendstat;
    std::optional<QString> valid;
    std::optional<QString> sigtype;
    std::optional<QString> gate;
};

/// The old status onto the new columns, as the program's structure of version 8 defines it.
Mapped mappedStatus(int status, bool signedDocument)
{
    const std::optional<QString> none;
    switch (status) {
    case 0:
        return {0, none, none, none};
    case 1:
        return {1, "?", "Q", none};
    case 2:
        return {1, "?", "A", none};
    case 20:
        return {1, none, none, none};
    case 100:
        return {2, "O", "Q", none};
    case 110:
        return {2, "O", "A", none};
    case 120:
        return {2, none, none, none};
    case 200:
        // The old status alone does not tell the signature type: a stored signed document gives
        // "Q", its absence "A".
        return {5, "O", signedDocument ? "Q" : "A", "P"};
    case 300:
        return {4, "O", "A", "P"};
    case 400:
        return {9, "O", "A", "P"};
    default:
        // A status outside the list becomes null in all four columns; 3 in oldDeclarations() is
        // such a one.
        return {std::nullopt, none, none, none};
    }
}

/// Checks that the store holds the old declarations as the upgrade must leave them.
void expectUpgraded(const QString& folder, int version)
{
    EXPECT_EQ(folderVersion(folder), 8);
    // The country and tax office tables must be gone from the folder, including KRA.DBF, the name
    // used in stores before version 3.
    EXPECT_EQ(QDir(folder).entryList({"kra.*", "usk.*", "KRA.*"}, QDir::Files), QStringList());
    FolderStore store(folder);
    const auto rows = store.declarations({});
    ASSERT_EQ(rows.size(), size_t(oldDeclarations().size()));
    for (const auto& old : oldDeclarations()) {
        SCOPED_TRACE(old.frmid);
        const Declaration d = store.declaration(old.frmid);
        EXPECT_EQ(d.firid, old.firid == 0 ? std::nullopt : std::optional<int>(old.firid));
        EXPECT_EQ(d.form, old.form);
        EXPECT_EQ(d.okres, old.okres);
        // Before version 5 the column held a date without a time, so midnight is expected; later
        // stores keep their 10:00.
        EXPECT_EQ(d.data, QDateTime(QDate(2023, 3, 1), version >= 5 ? QTime(10, 0) : QTime(0, 0)));
        if (version >= 4) {
            // Only a store of version 5 or later can hold the signed document.
            const Mapped mapped = mappedStatus(old.status, version >= 5 && old.sigform);
            EXPECT_EQ(d.sendstat, mapped.sendstat);
            EXPECT_EQ(d.valid, mapped.valid);
            EXPECT_EQ(d.sigtype, mapped.sigtype);
            EXPECT_EQ(d.gate, mapped.gate);
            // A version 4 store writes an empty text for a missing document because its column
            // takes no null. The upgrade has to turn that into null.
            EXPECT_EQ(d.formmf, old.formmf.isEmpty() ? std::nullopt : std::optional<QString>(old.formmf));
        } else {
            // Before version 4 there was no status column to translate, so the state stays null
            // and is not set to 0.
            EXPECT_EQ(d.sendstat, std::nullopt);
            EXPECT_EQ(d.formmf, std::nullopt);
        }
    }
    // Keys go on from the highest, never reusing one.
    Declaration next = store.declaration(oldDeclarations().last().frmid);
    // The copy still carries key 21, the last of 1, 3, 5 and so on, and has to be stored under a
    // higher one.
    EXPECT_GT(store.addDeclaration(next), oldDeclarations().last().frmid);
}

// The parameter is the version of the store to build.
class FolderUpgrade : public testing::TestWithParam<int> {};

TEST_P(FolderUpgrade, ReadsTheVersionAndReachesTheCurrentOne)
{
    const int version = GetParam();
    QTemporaryDir folder;
    makeOldStore(folder.path(), version, oldDeclarations());
    // Version 6 changed nothing in a folder and reads as 5.
    EXPECT_EQ(folderVersion(folder.path()), version == 6 ? 5 : version);
    upgradeFolder(folder.path());
    expectUpgraded(folder.path(), version);
}

// Range leaves out its end, so this runs versions 1 to 7.
INSTANTIATE_TEST_SUITE_P(Versions, FolderUpgrade, testing::Range(1, 8));

TEST(FolderUpgradeWithout, DictionariesStillUpgrades)
{
    // Version 2 has only KRA.DBF to lose; versions 5 and 7 have both kra.dbf and usk.dbf.
    for (const int version : {2, 5, 7}) {
        QTemporaryDir folder;
        makeOldStore(folder.path(), version, oldDeclarations());
        for (const QString& name : QDir(folder.path()).entryList({"kra.*", "KRA.*", "usk.*"}, QDir::Files))
            QFile::remove(QDir(folder.path()).filePath(name));
        upgradeFolder(folder.path());
        // Without usk.dbf nothing in the folder tells version 7 from 5. The checks do not differ
        // between them either: expectUpgraded only asks whether the version is at least 4 and at
        // least 5.
        expectUpgraded(folder.path(), version == 7 ? 5 : version);
    }
}

TEST(FolderUpgradeRefuses, AStoreInUseOrWithoutPeriods)
{
    QTemporaryDir folder;
    makeOldStore(folder.path(), 4, oldDeclarations());
    {
        // Keeping a single table open in the default mode is enough to bar the upgrade. The block
        // closes it again before the version is read.
        const dbf::Table user(QDir(folder.path()).filePath("frm.dbf"));
        EXPECT_ERROR(upgradeFolder(folder.path()), "jest używana przez innego użytkownika");
    }
    EXPECT_EQ(folderVersion(folder.path()), 4);
    EXPECT_ERROR(folderVersion(folder.filePath("brak")), "DBUpdateDbf(): Brak lub niewłaściwa ścieżka do danych: ");

    QTemporaryDir withoutPeriods;
    // A table with a key and no OKRES column, which every version's frm.dbf has, so no version can
    // be told from it.
    dbf::Table::create(QDir(withoutPeriods.path()).filePath("frm.dbf"), {{{"frmid", dbf::FieldType::Integer}}, {}});
    EXPECT_ERROR(folderVersion(withoutPeriods.path()), "DBUpdateDbf(): Brak pola OKRES w tabeli FRM!");
}

TEST(FolderUpgradeRefuses, ADamagedMemoAndLeavesTheStoreAsItWas)
{
    QTemporaryDir folder;
    makeOldStore(folder.path(), 5, oldDeclarations());
    const QString fpt = QDir(folder.path()).filePath("frm.fpt");
    // A memo file begins with a 512-byte header, so 700 bytes keep fewer than 200 bytes of memos
    // and cut off the rest.
    writeFile(fpt, readFile(fpt).left(700));
    // Recorded after the damage, so the upgrade has to leave even the damaged file byte for byte
    // as it found it.
    QMap<QString, QByteArray> before;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        before.insert(name, readFile(QDir(folder.path()).filePath(name)));
    EXPECT_ERROR(upgradeFolder(folder.path()), "DbfRead()");
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        EXPECT_EQ(readFile(QDir(folder.path()).filePath(name)), before.value(name)) << name.toStdString();
    // The loop above walks the files present now and would not notice one that had vanished; the
    // count does.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), before.size());
    // Hidden folders are listed too, so a staging folder left behind would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_EQ(folderVersion(folder.path()), 5);
}

TEST(FolderUpgradeFailing, AtAnyFileOperationLeavesTheStoreOldOrNew)
{
    // Fails the first file operation, then the second, and so on, until a whole upgrade runs
    // without reaching the chosen one.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        QTemporaryDir folder;
        makeOldStore(folder.path(), 4, oldDeclarations());
        bool failed = false;
        {
            FailingFileOperation failure(failing);
            try {
                upgradeFolder(folder.path());
            } catch (const Error&) {
            }
            // Read before the block ends, because the object that knows it goes away with the
            // block.
            failed = failure.failed();
        }
        // Whatever happened, the next look at the store finds it whole.
        const int version = folderVersion(folder.path());
        // A failure near the end may leave a finished upgrade, so version 8 is valid even when an
        // operation failed.
        if (version == 8) {
            expectUpgraded(folder.path(), 4);
        } else {
            EXPECT_EQ(version, 4);
            // The same folder is upgraded again, so nothing left by the failed attempt may stand
            // in the way.
            upgradeFolder(folder.path());
            expectUpgraded(folder.path(), 4);
        }
        if (!failed)
            break;
        // Bounds the loop in case a failure is reported in every round.
        ASSERT_LT(failing, 500);
    }
}

} // namespace
