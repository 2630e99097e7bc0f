/*
 * Checks saving files into zip archives and unpacking them, including what stays on disk after a
 * failure. Each test gets a temporary folder of its own through the fixture, which writes input
 * files and can build archives with libzip directly, under entry names that QsZip, saving bare
 * names, would not produce. Comparing whole folder listings shows leftover files as well as
 * missing ones.
 */
#include "support/testing.h"

#include "core/files.h"
#include "core/qszip.h"

#include <QDir>
#include <QTemporaryDir>

#include <zip.h>

namespace tarvo {
namespace {

class QsZipTest : public testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    QString file(const QString& name, const QByteArray& content) const
    {
        writeFile(path(name), content);
        return path(name);
    }

    /// An archive holding entries under names of the test's choosing, as another program may write them.
    QString archive(const QString& name, const std::vector<std::pair<const char*, QByteArray>>& entries) const
    {
        int code = 0;
        // Truncating lets a loop reuse one archive name.
        zip_t* zip = zip_open(QFile::encodeName(path(name)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        for (const auto& [entry, content] : entries) {
            // libzip neither copies nor frees this buffer and reads it in zip_close(), so the
            // entries must live until then.
            zip_source_t* source = zip_source_buffer(zip, content.constData(), content.size(), 0);
            EXPECT_GE(zip_file_add(zip, entry, source, 0), 0) << entry;
        }
        EXPECT_EQ(zip_close(zip), 0);
        return path(name);
    }

    // Folders are listed too, so an unexpected subfolder fails the comparison.
    QStringList files(const QString& subfolder = ".") const
    {
        return QDir(path(subfolder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir folder_;
};

TEST_F(QsZipTest, RestoresWhatItSavedUnderBareNames)
{
    const QByteArray memo(300000, 'm');
    QsZip zip;
    zip.addFile(file("fir.dbf", "firmy"));
    QDir().mkdir(path("memo"));
    // Saved from a subfolder, yet unpacked as plain frm.fpt.
    zip.addFile(file("memo/frm.fpt", memo));
    zip.addFile(file("pusty.cdx", ""));
    // Under exactly the name given, whatever its extension, replacing what was there.
    zip.saveZip(file("kopia.dat", "stara kopia"));

    QsZip::unzipFiles(path("kopia.dat"), path("odtworzone"));
    EXPECT_THAT(files("odtworzone"), testing::ElementsAre("fir.dbf", "frm.fpt", "pusty.cdx"));
    EXPECT_EQ(readFile(path("odtworzone/fir.dbf")), "firmy");
    EXPECT_EQ(readFile(path("odtworzone/frm.fpt")), memo);
    EXPECT_EQ(readFile(path("odtworzone/pusty.cdx")), "");
}

TEST_F(QsZipTest, ReadsTheArchiveChosenNotOneOfAnotherExtension)
{
    QsZip::zipFiles(path("kopia.dat"), {file("frm.dbf", "wybrana")});
    // A neighbour with the same base name and the usual extension must not be picked instead.
    QsZip::zipFiles(path("kopia.zip"), {file("frm.cdx", "inna")});
    QsZip::unzipFiles(path("kopia.dat"), path("cel"));
    EXPECT_THAT(files("cel"), testing::ElementsAre("frm.dbf"));
}

TEST_F(QsZipTest, AnArchiveWithoutFilesIsStillAnArchive)
{
    QsZip().saveZip(path("pusta.zip"));
    QsZip::unzipFiles(path("pusta.zip"), path("cel"));
    EXPECT_THAT(files("cel"), testing::IsEmpty());
}

TEST_F(QsZipTest, RefusesFilesItCannotHoldApart)
{
    QsZip zip;
    EXPECT_ERROR(zip.addFile(path("brak.dbf")), "AddFile(): Nie można odnaleźć pliku");
    zip.addFile(file("FRM.DBF", "1"));
    QDir().mkdir(path("inny"));
    // Entries carry bare names and are compared without regard to case, so FRM.DBF and
    // inny/frm.dbf collide.
    EXPECT_ERROR(zip.addFile(file("inny/frm.dbf", "2")), "AddFile(): Archiwum zawiera już plik o nazwie frm.dbf");
}

TEST_F(QsZipTest, AFailedSaveLeavesTheOldArchive)
{
    QsZip::zipFiles(path("kopia.zip"), {file("fir.dbf", "poprzednia")});
    const QByteArray previous = readFile(path("kopia.zip"));

    QsZip zip;
    zip.addFile(file("frm.dbf", "nowa"));
    zip.addFile(file("frm.fpt", "znika"));
    // addFile() accepted this file while it existed; its loss comes to light when saving.
    QFile::remove(path("frm.fpt"));
    EXPECT_ERROR(zip.saveZip(path("kopia.zip")), "SaveToFile(): Nie można zapisać archiwum");
    EXPECT_EQ(readFile(path("kopia.zip")), previous);
    // No half-written archive may remain beside the old one.
    EXPECT_THAT(files(), testing::ElementsAre("fir.dbf", "frm.dbf", "kopia.zip"));
}

TEST_F(QsZipTest, NamesThatLeaveTheFolderWriteNothing)
{
    for (const char* name :
        {"../poza.txt", "a/../../poza.txt", "/etc/poza.txt", "C:poza.txt", "c:/poza.txt", "a\\..\\poza.txt", ".."}) {
        // The good entry comes first, so the absence of the target folder shows that names are
        // checked before anything is written.
        const QString zip = archive("zla.zip", {{"dobry.txt", "1"}, {name, "2"}});
        EXPECT_ERROR(QsZip::unzipFiles(zip, path("cel")), "UnzipFiles(): Archiwum") << name;
        EXPECT_FALSE(QFileInfo::exists(path("cel"))) << name;
    }
    // A file that climbed one level out of cel would appear here.
    EXPECT_THAT(files(), testing::ElementsAre("zla.zip"));
}

TEST_F(QsZipTest, FoldersInsideTheArchiveAreFlattened)
{
    // The folder entry itself yields nothing, and dane/./fir.dbf is cut to its last part.
    const QString zip = archive("foldery.zip", {{"dane/", ""}, {"dane/./fir.dbf", "1"}, {"frm.dbf", "2"}});
    QsZip::unzipFiles(zip, path("cel"));
    EXPECT_THAT(files("cel"), testing::ElementsAre("fir.dbf", "frm.dbf"));

    const QString twice = archive("dwa.zip", {{"a/fir.dbf", "1"}, {"b/FIR.DBF", "2"}});
    EXPECT_ERROR(QsZip::unzipFiles(twice, path("cel2")), "dwa pliki o nazwie");
}

TEST_F(QsZipTest, DamagedArchivesAreErrors)
{
    EXPECT_ERROR(QsZip::unzipFiles(path("brak.zip"), path("cel")), "UnzipFiles(): Nie można otworzyć archiwum");
    EXPECT_ERROR(QsZip::unzipFiles(file("tekst.zip", "to nie jest archiwum"), path("cel")),
        "UnzipFiles(): Nie można otworzyć archiwum");

    const QByteArray content(5000, 'x');
    QsZip::zipFiles(path("kopia.zip"), {file("frm.dbf", content)});
    QByteArray bytes = readFile(path("kopia.zip"));
    // A zip keeps its directory at the end, so the first half cannot be opened.
    writeFile(path("obcieta.zip"), bytes.left(bytes.size() / 2));
    EXPECT_ERROR(QsZip::unzipFiles(path("obcieta.zip"), path("cel")), "UnzipFiles(): Nie można otworzyć archiwum");

    // The compressed data sit after the local header: 30 bytes and the name.
    bytes[30 + 7 + 2] = bytes[30 + 7 + 2] ^ 0x55;
    // The changed byte is at offset 30 + 7 + 2 = 39, the third of the compressed data, as frm.dbf
    // has seven characters. The directory is intact, so opening works and unpacking fails.
    writeFile(path("zepsuta.zip"), bytes);
    QDir().mkdir(path("cel"));
    writeFile(path("cel/frm.dbf"), "poprzedni");
    EXPECT_ERROR(QsZip::unzipFiles(path("zepsuta.zip"), path("cel")), "UnzipFiles(): Nie można rozpakować pliku");
    // A file already in the target keeps its content when its replacement cannot be unpacked.
    EXPECT_EQ(readFile(path("cel/frm.dbf")), "poprzedni");
}

} // namespace
} // namespace tarvo
