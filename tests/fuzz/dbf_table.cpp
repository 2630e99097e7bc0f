// A table file as any program may have left it: its header, columns and rows read as the store reads them, its
// header checked and mended, and its index built from its rows.
#include "fuzz/fuzz.h"

#include "dbf/check.h"
#include "dbf/memo.h"
#include "dbf/schema.h"
#include "dbf/table.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace tarvo;
using namespace tarvo::dbf;

namespace {

void readEveryColumn(const Record& record)
{
    (void)record.isDeleted();
    for (int column = 0; column < record.schema().fields().size(); ++column) {
        (void)record.isNull(column);
        (void)record.value(column);
    }
}

/// A column that an index tag can key, when the table has one.
const Field* keyable(const QList<Field>& fields)
{
    for (const Field& field : fields)
        if (field.type == FieldType::Character || field.type == FieldType::Integer || field.type == FieldType::Date)
            return &field;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::start();
    const QTemporaryDir folder;
    const QString path = folder.filePath("frm.dbf");
    fuzz::writeFile(path, fuzz::bytes(data, size));
    MemoFile::create(folder.filePath("frm.fpt"));

    fuzz::refused([&] {
        Table table(path, OpenMode::ReadOnly);
        table.scan(
            [](const Record& record) {
                readEveryColumn(record);
                return true;
            },
            true);
        for (quint32 number = 1; number <= std::min(table.recordCount(), quint32(16)); ++number)
            readEveryColumn(table.read(number, true));
    });
    fuzz::refused([&] { (void)dbfCheckFix(path); });
    fuzz::refused([&] {
        QString name;
        Value key;
        {
            Table table(path, OpenMode::ReadOnly);
            const Field* field = keyable(table.fields());
            if (!field)
                return;
            name = field->name;
            if (table.recordCount() > 0)
                key = table.read(1).value(table.column(name));
        }
        Table table(path, OpenMode::Shared, {{"klucz", name}});
        (void)table.find(u"klucz", key);
    });
    return 0;
}
