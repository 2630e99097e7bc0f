// The earlier printer queries: rows for the caller, repeated numbers kept, and an empty list refused.
#include "support/testing.h"

#include "../printing/fake_printers.h"

#include "legacy/qsprinting_old.h"

namespace tarvo::legacy {
namespace {

TEST(QsPrintingOld, ListsEveryTrayAndPaperAndRefusesAPrinterThatListsNone)
{
    test::FakePrinters printers;
    test::FakePrinter office = test::FakePrinters::office("Biuro");
    // A third tray that reuses number 1. Merging trays by number would return 2 rows instead of 3.
    office.sources.append({"Górny bis", 1});
    printers.installed.append(office);
    // Only the name is set, so this printer is installed but lists no trays.
    test::FakePrinter bare;
    bare.name = "Goła";
    printers.installed.append(bare);
    QsPrintingOld queries(printers);

    QList<QStringList> rows;
    EXPECT_EQ(queries.getPaperSources("Biuro", rows), 3) << "the repeated number is a row of its own";
    EXPECT_EQ(rows.at(2), QStringList({"Górny bis", "1"}));
    EXPECT_EQ(queries.getPaperSizes("Biuro", rows), 2);
    // Each paper row holds name, number, width and height, the last two in centimetres as text.
    EXPECT_EQ(rows.at(0), QStringList({"A4", "9", "21", "29.7"}));
    // An empty printer name gives no rows and no error, unlike the unknown name at the end, which
    // is refused.
    EXPECT_EQ(queries.getPaperSizes({}, rows), 0);
    EXPECT_TRUE(queries.canDuplex("Biuro"));
    EXPECT_ERROR(queries.getPaperSources("Goła", rows), "Błąd odczytu listy podajników drukarki: Goła\n");
    EXPECT_ERROR(queries.getPaperSizes("Nie ma", rows), "Błąd odczytu listy formatów papieru: Nie ma\n");
}

} // namespace
} // namespace tarvo::legacy
