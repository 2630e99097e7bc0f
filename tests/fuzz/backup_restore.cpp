// A backup zip as a person may pick any file for it: unpacked, its tables read through, and the restored store
// opened and read. An input that is no zip ("PK" does not begin it) is taken for the declarations' table of a
// backup of the sample store whose other files are sound, so that the restore's reading of tables is reached past
// the zip's checksums.
#include "fuzz/fuzz.h"
#include "fuzz/sample_table.h"

#include "core/qszip.h"
#include "store/data_store.h"
#include "store/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tarvo;

namespace {

/// Zips the files of the sample store with the declarations' table replaced by the bytes.
void zipWithDeclarations(const QString& zip, const QByteArray& table)
{
    const QTemporaryDir folder;
    fuzz::writeSampleStore(folder.path());
    fuzz::writeFile(folder.filePath("frm.dbf"), table);
    QStringList files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        files << folder.filePath(name);
    QsZip::zipFiles(zip, files);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QTemporaryDir folder;
    const QString zip = folder.filePath("TarvoBackup_202401021230.zip");
    const QByteArray input = fuzz::bytes(data, size);
    if (input.startsWith("PK"))
        fuzz::writeFile(zip, input);
    else
        zipWithDeclarations(zip, input);
    const QString storeFolder = folder.filePath("store");
    QDir().mkdir(storeFolder);

    fuzz::refused([&] {
        const auto restored =
            store::restoreStore("NATIVE;" + storeFolder, zip, QDateTime(QDate(2024, 1, 2), QTime(12, 30)));
        for (const store::CompanyListRow& row : restored->companies({}))
            (void)restored->company(row.firid);
        for (const store::DeclarationListRow& row : restored->declarations({}))
            (void)restored->declaration(row.frmid);
    });
    return 0;
}
