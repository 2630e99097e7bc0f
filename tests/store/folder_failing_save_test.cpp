// A save, an addition or a deletion that fails at any file operation leaves every row wholly old or wholly new.
#include "support/testing.h"

#include "failing_file_operation.h"
#include "store/folder/folder_store.h"

#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::folder;

namespace {

// Puts a save, an addition and a deletion through failEveryFileOperation and reads the store back
// after each run. Every run gets a new Fixture with two rows, of which the second is the one saved
// over or deleted. The failure exists only while the operation runs, so neither the preparation
// nor the check is hit by it. A failed run may leave the old or the new state, but the run that
// reaches its end must leave the new one.
Declaration declaration(const QString& opis)
{
    Declaration d;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.okres = "2023";
    d.opis = opis;
    d.data = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    d.form = "<FORM>" + QString(3000, 'a') + "</FORM>";
    d.formmf = "<Deklaracja/>";
    d.sendstat = sendstate::editable;
    return d;
}

struct Fixture {
    Fixture()
    {
        createFolderStore(folder.path());
        FolderStore store(folder.path());
        for (const char* opis : {"pierwsza", "druga"})
            keys << store.addDeclaration(declaration(opis));
        // Read back and not kept from declaration(), since the tests save over, delete and compare
        // the row as the store returns it.
        stored = store.declaration(keys[1]);
    }
    QTemporaryDir folder;
    QList<int> keys;
    Declaration stored;
};

TEST(FolderStoreFailing, ASaveLeavesTheRowOldOrNew)
{
    std::unique_ptr<Fixture> f;
    Declaration edited;
    test::failEveryFileOperation(
        [&] {
            f = std::make_unique<Fixture>();
            edited = f->stored;
            edited.opis = "poprawiona";
            // Another letter and another length than the stored 3000, so a mix of the old and new
            // text equals neither.
            edited.form = "<FORM>" + QString(5000, 'b') + "</FORM>";
            edited.formmf = std::nullopt;
            // A key of the index changes too.
            edited.sendstat = sendstate::notElectronic;
        },
        [&] { FolderStore(f->folder.path()).saveDeclaration(f->stored, edited); },
        [&](bool failed) {
            FolderStore store(f->folder.path());
            const Declaration now = store.declaration(f->keys[1]);
            // The old row is accepted only after a failure.
            EXPECT_TRUE(now == edited || (failed && now == f->stored));
            EXPECT_EQ(store.declaration(f->keys[0]).opis, "pierwsza");
            EXPECT_EQ(store.declarations({}).size(), 2u);
        });
}

TEST(FolderStoreFailing, AnAdditionIsWholeOrAbsent)
{
    std::unique_ptr<Fixture> f;
    test::failEveryFileOperation([&] { f = std::make_unique<Fixture>(); },
        [&] { FolderStore(f->folder.path()).addDeclaration(declaration("trzecia")); },
        [&](bool failed) {
            FolderStore store(f->folder.path());
            const auto rows = store.declarations({});
            // After a failure this compares the size with itself and demands nothing; the next
            // line then limits it to 2 or 3.
            EXPECT_EQ(rows.size(), failed ? rows.size() : 3u);
            ASSERT_TRUE(rows.size() == 2 || rows.size() == 3);
            // The length doesn't depend on the description: 6 + 3000 + 7 = 3013 characters for
            // each row, so a new row with a missing or shortened form is caught.
            for (const auto& row : rows)
                EXPECT_EQ(store.declaration(row.frmid).form.size(), declaration("").form.size());
            // Whatever was left, the next addition gets a key of its own.
            const int next = store.addDeclaration(declaration("czwarta"));
            for (const auto& row : rows)
                EXPECT_NE(row.frmid, next);
        });
}

TEST(FolderStoreFailing, ADeletionIsWholeOrAbsent)
{
    std::unique_ptr<Fixture> f;
    test::failEveryFileOperation([&] { f = std::make_unique<Fixture>(); },
        [&] { FolderStore(f->folder.path()).deleteDeclaration(f->stored); },
        [&](bool failed) {
            FolderStore store(f->folder.path());
            const auto rows = store.declarations({});
            EXPECT_EQ(rows.size(), failed ? rows.size() : 1u);
            ASSERT_TRUE(rows.size() == 1 || rows.size() == 2);
            // A row that outlived the failed deletion must still be whole, equal to what was read
            // before.
            if (rows.size() == 2) {
                EXPECT_EQ(store.declaration(f->keys[1]), f->stored);
            }
        });
}

} // namespace
