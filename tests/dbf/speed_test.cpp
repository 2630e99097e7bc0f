#include "support/testing.h"

#include "core/files.h"
#include "dbf/table.h"
#include "fixture.h"

#include <QElapsedTimer>
#include <QtEndian>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

constexpr int manyRows = 100'000;

/// A table of many rows made by copying one, as a store of many years holds.
void fill(const SampleFolder& folder)
{
    folder.open().append(sampleRow("CIT-8", "treść"));
    QByteArray content = readFile(folder.path());
    const int headerLength = qFromLittleEndian<quint16>(content.constData() + 8);
    const int recordLength = qFromLittleEndian<quint16>(content.constData() + 10);
    QByteArray row = content.mid(headerLength, recordLength);
    content.truncate(headerLength);
    content.reserve(headerLength + qint64(manyRows) * recordLength + 1);
    for (int i = 1; i <= manyRows; ++i) {
        qToLittleEndian<qint32>(i, row.data() + 1);
        content += row;
    }
    content += '\x1A';
    qToLittleEndian<quint32>(manyRows, content.data() + 4);
    // The auto-increment column's next value.
    qToLittleEndian<qint32>(manyRows + 1, content.data() + 32 + 19);
    writeFile(folder.path(), content);
}

/// Records the times it takes; the index it leaves has several levels of nodes.
TEST(Speed, ListsAndAppendsInALargeTable)
{
    SampleFolder folder;
    fill(folder);
    QElapsedTimer timer;
    timer.start();
    Table table = folder.open();
    const qint64 opening = timer.restart();
    qint64 sum = 0;
    table.scan([&](const Record& record) {
        sum += std::get<qint32>(record.value("id"));
        std::get<QString>(record.value("typ"));
        return true;
    });
    const qint64 listing = timer.restart();
    EXPECT_EQ(sum, qint64(manyRows) * (manyRows + 1) / 2);
    EXPECT_EQ(std::get<qint32>(table.append(sampleRow("NIP-1", "x")).value("id")), manyRows + 1);
    const qint64 appending = timer.restart();
    table.update(5, {{"typ", QString("CIT-2")}});
    const qint64 updating = timer.restart();
    RecordProperty("opening_ms", int(opening));
    RecordProperty("listing_ms", int(listing));
    RecordProperty("appending_ms", int(appending));
    RecordProperty("updating_ms", int(updating));
    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "ID", "num").size(), manyRows + 1);
}

} // namespace
} // namespace tarvo::dbf
