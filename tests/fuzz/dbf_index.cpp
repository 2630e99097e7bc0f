// An index file as any program may have left it, beside a sound table: the table opens with its tags, answers
// look-ups and takes changes, whether the index is kept or built anew.
#include "fuzz/fuzz.h"
#include "fuzz/sample_table.h"

#include <QTemporaryDir>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QTemporaryDir folder;
    const QString path = fuzz::copySampleTable(folder.path());
    fuzz::writeFile(folder.filePath("frm.cdx"), fuzz::bytes(data, size));

    fuzz::refused([&] {
        dbf::Table table(path, dbf::OpenMode::Shared, dbf::test::sampleTags());
        fuzz::readSampleTable(table);
        table.append(dbf::test::sampleRow("PIT-36", "<FORM/>"));
        table.update(1, {{"typ", QString("CIT-8AB")}, {"firid", qint32(9)}});
        table.setDeleted(2, true);
        fuzz::readSampleTable(table);
    });
    return 0;
}
