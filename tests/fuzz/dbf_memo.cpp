// A memo file as any program may have left it, beside a sound table whose rows point into it: read, and then
// written to, as a save of the store does.
#include "fuzz/fuzz.h"
#include "fuzz/sample_table.h"

#include <QTemporaryDir>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QTemporaryDir folder;
    const QString path = fuzz::copySampleTable(folder.path());
    fuzz::writeFile(folder.filePath("frm.fpt"), fuzz::bytes(data, size));

    fuzz::refused([&] {
        dbf::Table table(path, dbf::OpenMode::Shared, dbf::test::sampleTags());
        fuzz::readSampleTable(table);
        const dbf::Record added = table.append(dbf::test::sampleRow("PIT-36", "<FORM/>"));
        table.update(1, {{"form", QString("<FORM TYP=\"CIT-8\" WER=\"21\"/>")}});
        fuzz::readSampleTable(table);
        (void)added;
    });
    return 0;
}
