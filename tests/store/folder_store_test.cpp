// What only the folder store does: creating its folder, keeping every character, refusing damaged files.
#include "support/testing.h"

#include "core/files.h"
#include "dbf/table.h"
#include "store/folder/folder_store.h"
#include "store/folder/layout.h"
#include "store/folder/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;
using namespace tarvo::store::folder;

namespace {

// A baseline that the store accepts as it is; the tests change a single field at a time, so a
// refusal can be traced to that field. It sets no key: the tests use the one that addDeclaration
// returns.
Declaration declaration()
{
    Declaration d;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.okres = "2023";
    d.opis = "Zeznanie";
    d.data = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    d.form = "<FORM/>";
    d.sendstat = sendstate::editable;
    return d;
}

TEST(FolderStoreCreate, MakesTheFolderAndItsSixFiles)
{
    QTemporaryDir temporary;
    // None of the three nested folders exists yet, so creating the store has to create the parents
    // too.
    const QString folder = temporary.filePath("a/b/dane");
    createFolderStore(folder);
    // The whole lists are compared, so an extra file fails as well as a missing one. QDir sorts by
    // name by default, so storeFiles() has to keep that order.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), storeFiles());
    FolderStore opened(folder);
    EXPECT_TRUE(opened.declarations({}).empty());
}

TEST(FolderStoreCreate, WantsAFolderWithoutFiles)
{
    QTemporaryDir temporary;
    // Only files count against an empty folder; a subfolder is accepted.
    QDir(temporary.path()).mkdir("podfolder");
    createFolderStore(temporary.path());

    QTemporaryDir other;
    writeFile(other.filePath("notatka.txt"), "x");
    EXPECT_ERROR(createFolderStore(other.path()), "DataCreate(): Wybrany folder powinien być pusty.");
    // The refusal has to come before the first table is written, so the foreign file is still
    // alone.
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{"notatka.txt"});
}

TEST(FolderStoreOpen, NamesWhatIsMissing)
{
    QTemporaryDir temporary;
    // A path that does not exist and a folder without tables are told apart by their messages.
    EXPECT_ERROR(FolderStore(temporary.filePath("brak")), "DBOpenDbf(): Brak lub niewłaściwa ścieżka do danych: ");
    EXPECT_ERROR(FolderStore(temporary.path()), "DBOpenDbf(): Brak plików z danymi w podanej lokalizacji: ");
}

TEST(FolderStoreOpen, ADamagedTableIsReportedAndLeftAsItIs)
{
    QTemporaryDir temporary;
    createFolderStore(temporary.path());
    const QString frm = QDir(temporary.path()).filePath("frm.dbf");
    {
        // The store lives in its own block so that its files are closed before they are read and
        // cut.
        FolderStore store(temporary.path());
        store.addDeclaration(declaration());
        store.addDeclaration(declaration());
    }
    const QByteArray whole = readFile(frm);
    // A dbf file starts with a 32-byte header, followed by 32 bytes for each column. Ten bytes end
    // inside the header; 100 end inside the third column's description (32 + 2 * 32 = 96).
    for (const qsizetype length : {qsizetype(10), qsizetype(100)}) {
        // Each cut is taken from the whole copy, so the second length is not limited by the first.
        writeFile(frm, whole.left(length));
        EXPECT_ERROR(FolderStore(temporary.path()), "DBOpenDbf(): Bład podczas otwierania danych.");
        EXPECT_EQ(readFile(frm), whole.left(length));
    }
}

TEST(FolderStoreOpen, ADamagedMemoIsReportedAndLeftAsItIs)
{
    QTemporaryDir temporary;
    createFolderStore(temporary.path());
    Declaration d = declaration();
    // The memo is 2013 characters long (6 + 2000 + 7), so cutting the file at 600 bytes is sure to
    // lose part of it.
    d.form = "<FORM>" + QString(2000, 'x') + "</FORM>";
    // The temporary store is destroyed at the end of this statement, which closes the files before
    // the memo file is rewritten.
    const int frmid = FolderStore(temporary.path()).addDeclaration(d);
    const QString fpt = QDir(temporary.path()).filePath("frm.fpt");
    writeFile(fpt, readFile(fpt).left(600));
    // Taken after the cut: the last check compares with the damaged file, not with the whole one.
    const auto before = readFile(fpt);

    FolderStore store(temporary.path());
    // A list reads no memo; the declaration itself cannot be read.
    EXPECT_EQ(store.declarations({}).size(), 1u);
    EXPECT_ERROR(store.declaration(frmid), "DataRequery(): Błąd przy odczycie danych.");
    d.frmid = frmid;
    // The message ends in DbfRead(), so saving fails while it reads the stored row, and the memo
    // file must then be unchanged.
    EXPECT_ERROR(store.saveDeclaration(d, d), "dataSave() : Błąd przy zapisie rekordu.\rDbfRead()");
    EXPECT_EQ(readFile(fpt), before);
}

TEST(FolderStoreKeys, RowsAreFoundWhateverTheOrderOfTheirKeys)
{
    QTemporaryDir temporary;
    createFolderStore(temporary.path());
    {
        // Keys out of order, as a repaired or imported table may hold them.
        dbf::Table frm(QDir(temporary.path()).filePath("frm.dbf"));
        // The keys neither rise nor fall, so a search that trusted the order of the rows would
        // miss some. The rows go in through dbf::Table because addDeclaration gives out its own
        // keys.
        for (const qint32 key : {7, 3, 9, 1})
            frm.append({{"frmid", key}, {"grupa", QString("CIT")}, {"typ", QString("CIT-8")}, {"wer", QString("21")},
                {"opis", QString::number(key)}, {"data", QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                {"form", QString("<FORM/>")}, {"sendstat", qint32(1)}});
    }
    FolderStore store(temporary.path());
    // The description repeats the key, which shows that the right row was found and not just some
    // row.
    for (const int key : {7, 3, 9, 1})
        EXPECT_EQ(store.declaration(key).opis, QString::number(key));
    // 5 lies between stored keys but belongs to no row, so a search that settles for the nearest
    // key would fail here.
    EXPECT_ERROR(store.declaration(5), "rekord nie znaleziony");
    store.deleteDeclaration(store.declaration(3));
    EXPECT_ERROR(store.declaration(3), "rekord nie znaleziony");
    // The new key has to pass the highest one, 9, although the last row appended holds 1.
    EXPECT_GT(store.addDeclaration(declaration()), 9);
}

TEST(FolderStoreText, XmlMemosKeepEveryCharacterAsAReference)
{
    QTemporaryDir temporary;
    createFolderStore(temporary.path());
    FolderStore store(temporary.path());
    Declaration d = declaration();
    // The first two characters are not in code page 1250, while Ł is. U+1F600 takes two UTF-16
    // units in a QString and still has to become one reference, not two.
    d.form = "<FORM a=\"\u4E2D\">\U0001F600 Ł</FORM>";
    const int frmid = store.addDeclaration(d);
    EXPECT_EQ(store.declaration(frmid).form, "<FORM a=\"&#x4E2D;\">&#x1F600; Ł</FORM>");
}

TEST(FolderStoreText, WhatCannotBeKeptIsRefusedByName)
{
    QTemporaryDir temporary;
    createFolderStore(temporary.path());
    FolderStore store(temporary.path());
    Declaration d = declaration();
    // This column is plain text, not XML, so a character reference could not stand in for the
    // character.
    d.opis = "Zeznanie \u4E2D";
    EXPECT_ERROR(store.addDeclaration(d), "U+4E2D) w polu opis nie istnieje w stronie kodowej 1250");
    d = declaration();
    // XML does not expand references inside a comment, so writing one there would change the text.
    d.form = "<FORM><!-- \u4E2D --></FORM>";
    EXPECT_ERROR(store.addDeclaration(d), "w polu form");
    d = declaration();
    // An element name cannot contain a reference either.
    d.formmf = "<\u4E2D/>";
    EXPECT_ERROR(store.addDeclaration(d), "w polu formmf");
    EXPECT_ERROR(store.addCompany({.firma = "\u4E2D"}), "w polu firma");
    // A refused record must leave no partly written row behind.
    EXPECT_TRUE(store.declarations({}).empty());
    EXPECT_TRUE(store.companies({}).empty());
}

} // namespace
