#include "support/testing.h"

#include "dbf/table.h"
#include "fixture.h"

#include <QElapsedTimer>

#include <limits>

namespace tarvo::dbf {
namespace {

using test::SampleFolder;
using test::sampleRow;

constexpr int manyRows = 100'000;

/// Records the times it takes; the index it leaves has several levels of nodes.
TEST(Speed, ListsAndAppendsInALargeTable)
{
    SampleFolder folder;
    test::fillCopies(folder, manyRows);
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
    // Changing a key of a large table costs little more than of a small one: the index changes node by node.
    SampleFolder small;
    test::fillCopies(small, 100);
    Table few = small.open();
    for (Table* each : {&few, &table}) {
        each->append(sampleRow("NIP-1", "x"));
        each->update(7, {{"typ", QString("PIT-4")}});
    }
    const auto quickest = [](Table& in) {
        qint64 best = std::numeric_limits<qint64>::max();
        QElapsedTimer each;
        for (int i = 0; i < 5; ++i) {
            each.start();
            in.append(sampleRow(QString("IFT-%1").arg(i), "x"));
            in.update(9 + i, {{"typ", QString("PIT-%1").arg(i)}, {"firid", qint32(i)}});
            best = std::min(best, each.nsecsElapsed());
        }
        return best;
    };
    const qint64 changingFew = quickest(few);
    const qint64 changingMany = quickest(table);
    EXPECT_LT(changingMany, 3 * changingFew + 2'000'000) << changingFew << " ns in a small table";
    timer.restart();
    // Its index is current now, and only checked.
    folder.open();
    const qint64 reopening = timer.restart();
    RecordProperty("opening_ms", int(opening));
    RecordProperty("reopening_ms", int(reopening));
    RecordProperty("listing_ms", int(listing));
    RecordProperty("appending_ms", int(appending));
    RecordProperty("updating_ms", int(updating));
    EXPECT_EQ(test::indexDump(folder.file("frm.cdx"), "ID", "num").size(), manyRows + 7);
}

} // namespace
} // namespace tarvo::dbf
