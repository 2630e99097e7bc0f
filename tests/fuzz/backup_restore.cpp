// A backup zip as a person may pick any file for it: unpacked, its tables read through, and the restored store
// opened and read.
#include "fuzz/fuzz.h"

#include "store/data_store.h"
#include "store/store.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QTemporaryDir folder;
    const QString zip = folder.filePath("TarvoBackup_202401021230.zip");
    fuzz::writeFile(zip, fuzz::bytes(data, size));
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
