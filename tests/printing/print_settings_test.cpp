/*
 * Checks how a print settings string is read, completed and written back, and how printers are
 * looked up by name. The string is a comma-separated list whose first field is the printer; a
 * SettingsLayout decides which fields follow, and the last three hold the page choice: all pages
 * or not, first page, last page. Most tests work on fake printers, so the papers, trays and driver
 * defaults are known exactly; the last one asks the real system.
 */
#include "support/testing.h"

#include "fake_printers.h"

#include "printing/print_engine.h"
#include "printing/printer_info.h"

namespace tarvo::printing {
namespace {

using test::FakePrinter;
using test::FakePrinters;

/// A printer of A4 only, without trays or two-sided printing.
FakePrinter simple(const QString& name)
{
    // The size entry is name, code, width and length in tenths of a millimetre; code 9 is what the
    // second field of a settings string holds.
    FakePrinter printer;
    printer.name = name;
    printer.sizes = {{"A4", 9, 2100, 2970}};
    return printer;
}

// Gives each test three printers: a plain one that is also the default, and two office ones. The
// tests reach them by position, so the order in the list matters: 0 is "Simple", 2 is "HP".
class PrintSettingsTest : public testing::Test {
protected:
    PrintSettingsTest()
    {
        printers_.installed = {simple("Simple"), FakePrinters::office("Office, 2nd floor"), FakePrinters::office("HP")};
        printers_.installed[2].sizes.append({"Letter", 1, 2159, 2794});
        // The values differ from the usual defaults, so a test can tell a field filled by the
        // driver from one left alone: paper 11, tray 4, then 3, 2 and 2.
        printers_.installed[2].driver = {11, 4, 3, 2, 2};
        printers_.defaultName = "Simple";
    }

    // A QsPrint sees later changes to this object, which lets a test alter a printer's driver or
    // empty the list between two calls.
    FakePrinters printers_;
};

TEST_F(PrintSettingsTest, EachHolderStoresItsOwnLayoutWithItsPresets)
{
    QsPrint panel(SettingsLayout::dataWindow(), printers_);
    panel.loadDefault();
    EXPECT_EQ(panel.getSettings(), "Simple,9,15,1,1,1,1");
    // The argument true appends the page choice, here all pages, 1 to 9999. Without it the string
    // ends at the layout's own fields.
    EXPECT_EQ(panel.getSettings(true), "Simple,9,15,1,1,1,1,1,1,9999");
    EXPECT_EQ(panel.setup().marginBottom, 100);

    QsPrint declaration(SettingsLayout::declarationWindow(), printers_);
    // The defaults name no printer, so the first field is empty; loadDefault() is what puts the
    // default printer there.
    EXPECT_EQ(declaration.defaultSettings(), ",9,15,1,1,1,1,100,70,1,1,9999");
    declaration.loadDefault();
    EXPECT_EQ(declaration.getSettings(), "Simple,9,15,1,1,1,1,100,70");
    EXPECT_EQ(declaration.setup().scope, "next 1");

    QsPrint engine(SettingsLayout::engine(), printers_);
    engine.loadDefault();
    EXPECT_EQ(engine.getSettings(true), "Simple,9,15,1,1,1,0,0,0,0,,0,1,1,1,9999");
}

TEST_F(PrintSettingsTest, APrinterBringsItsDriverDefaultsAndTheLaterFieldsGoOverThem)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    print.setSettings("hp");
    EXPECT_EQ(print.printerName(), "HP");
    EXPECT_EQ(print.printerPort(), "LPT1:");
    // Only the name was given, so paper 11 and tray 4 come from the driver, as does the 3 in the
    // fifth field. The margins 100 and 70 are the layout's own presets.
    EXPECT_EQ(print.getSettings(), "HP,11,4,2,3,2,1,100,70");
    EXPECT_EQ(print.paperWidth(), 1480);
    EXPECT_EQ(print.paperLenght(), 2100);

    // All twelve fields are given, so nothing of the driver's is left: 3 copies, margins 70 and 0,
    // pages 2 to 5.
    print.setSettings("HP,1,1,1,1,3,2,70,0,0,2,5");
    EXPECT_EQ(print.getSettings(true), "HP,1,1,1,1,3,2,70,0,0,2,5");
    EXPECT_EQ(print.setup().marginLeft, 70);
    EXPECT_EQ(print.setup().marginTop, 0);
}

TEST_F(PrintSettingsTest, EmptyFieldsAndAShorterStringLeaveTheRestAsItIs)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    print.loadDefault();
    // Turns off "all pages" and asks for 2 to 3, values unlike the defaults, so that a reset by
    // the empty string below would show.
    print.setSettings("HP,,,,,,,,,0,2,3");
    const QString before = print.getSettings(true);
    print.setSettings("");
    EXPECT_EQ(print.getSettings(true), before);
    // Copies are the sixth field. The five empty ones before it, the printer among them, keep
    // their values.
    print.setSettings(",,,,,4");
    EXPECT_EQ(print.setup().copies, 4);
    EXPECT_EQ(print.printerName(), "HP");

    // A nine-field string keeps the page choice of the defaults.
    print.loadDefault();
    print.setSettings("HP,9,1,1,2,1,1,100,70");
    EXPECT_TRUE(print.setup().allPages);
    EXPECT_EQ(print.setup().pageStart, 1);
    EXPECT_EQ(print.setup().pageEnd, 9999);
}

TEST_F(PrintSettingsTest, PaperAndTraysThatThePrinterLacksGiveWayToItsDefaults)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    // HP has neither paper 8 nor tray 7, so both fall back to the driver's 11 and 4.
    print.setSettings("HP,8,7");
    EXPECT_EQ(print.paperSize(), "11");
    EXPECT_EQ(print.paperSource(), "4");

    // With no usable tray from the driver either, the source ends at 15, the value that
    // loadDefault() also gives.
    printers_.installed[2].driver.paperSource = 0;
    print.setSettings("HP,9,7");
    EXPECT_EQ(print.paperSource(), "15");

    print.setSettings("Simple,9,4");
    EXPECT_EQ(print.paperSource(), "15") << "a printer without trays keeps the form source";

    // The paper asked for and the driver's own are now both missing from the printer's list, which
    // leaves nothing to fall back on and is an error.
    printers_.installed[0].driver.paperSize = 8;
    EXPECT_ERROR(print.setSettings("Simple,11"), "Błąd podczas odczytu formatu papieru.");
}

TEST_F(PrintSettingsTest, AMissingPrinterStopsTheStringAtItsFirstField)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    print.loadDefault();
    try {
        print.setSettings("Removed printer,9,15,2,1,3");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Drukarka nie istnieje: Removed printer");
    }
    // The printer is settled before the other fields are read, so a failure there leaves the
    // previous printer and orientation in place.
    EXPECT_EQ(print.printerName(), "Simple");
    EXPECT_EQ(print.setup().orientation, 1);

    printers_.installed.clear();
    EXPECT_ERROR(print.setSettings("Simple"), "Brak zdefiniowanych drukarek.");
}

TEST_F(PrintSettingsTest, APrinterWithACommaInItsNameSurvivesTheString)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    // As the print dialog chooses it.
    print.setPrinterName("office, 2nd FLOOR");
    EXPECT_EQ(print.printerName(), "Office, 2nd floor");
    const QString stored = print.getSettings();
    // Nine fields need eight commas, so the comma within the name must not be stored as one;
    // otherwise reading would split the name.
    EXPECT_EQ(stored.count(u','), 8);

    QsPrint reopened(SettingsLayout::declarationWindow(), printers_);
    reopened.loadDefault();
    reopened.setSettings(stored);
    EXPECT_EQ(reopened.printerName(), "Office, 2nd floor");
    EXPECT_EQ(reopened.getSettings(), stored);
}

TEST_F(PrintSettingsTest, AClosingWindowKeepsItsStringWithoutThePageChoiceOrNothingWhenItFails)
{
    QsPrint print(SettingsLayout::declarationWindow(), printers_);
    EXPECT_EQ(print.settingsToKeep(""), "Simple,9,15,1,1,1,1,100,70");
    // Twelve fields come back as nine: the page choice 0,2,5 belongs to one print and is not
    // remembered.
    EXPECT_EQ(print.settingsToKeep("HP,9,1,1,2,1,3,100,70,0,2,5"), "HP,9,1,1,2,1,3,100,70");
    EXPECT_EQ(print.settingsToKeep("Removed,9,1"), std::nullopt);

    try {
        print.setSettings("Removed,9,1");
    } catch (const Error& error) {
        // The name is taken back out of the error text, so the wording of that message is part of
        // the contract.
        EXPECT_EQ(missingPrinterName(error.message()), "Removed");
    }
    EXPECT_EQ(missingPrinterName("Brak zdefiniowanych drukarek."), std::nullopt);
}

TEST(PrinterQueriesTest, NamesAreFoundWholeAndWithoutRegardToCase)
{
    FakePrinters printers;
    printers.installed = {FakePrinters::office("Kyocera FS-1370"), FakePrinters::office("\\\\server\\HP")};
    // The beginning of a name is enough for the system's default printer, while isPrinter() below
    // refuses "Kyocera" and wants the whole name.
    printers.defaultName = "kyocera";
    EXPECT_TRUE(isPrinter(printers, "KYOCERA fs-1370"));
    EXPECT_TRUE(isPrinter(printers, "\\\\SERVER\\hp"));
    EXPECT_FALSE(isPrinter(printers, "Kyocera"));
    EXPECT_FALSE(isPrinter(printers, ""));
    EXPECT_EQ(getDefaultPrinter(printers), "Kyocera FS-1370");
    printers.defaultName = "Canon";
    EXPECT_ERROR(getDefaultPrinter(printers), "GetDefaultPrinter(): Błąd podczas odczytu domyślnej drukarki");
    // A printer listed after another whose name begins with its own is still the one chosen.
    printers.installed = {FakePrinters::office("Kyocera FS-1370 KX"), FakePrinters::office("Kyocera FS-1370")};
    printers.defaultName = "KYOCERA FS-1370";
    EXPECT_EQ(getDefaultPrinter(printers), "Kyocera FS-1370");
    EXPECT_TRUE(aPaperSizes(printers, "").isEmpty());
    EXPECT_EQ(aPaperSizes(printers, "Kyocera FS-1370").front().heightCm(), 29.7_dec);
}

TEST(PrinterInfoTest, TakesThePrinterAsListedWithEachPaperAndTrayOnce)
{
    FakePrinters printers;
    printers.installed = {FakePrinters::office("Kyocera"), simple("Simple")};
    // Repeats a tray code and a paper code already listed. The counts below stay at 2 and the
    // first name of each code is kept.
    printers.installed[0].sources.append({"Górny (drugi raz)", 1});
    printers.installed[0].sizes.append({QString(64, u'x'), 9, 1, 1});
    printers.installed[0].jobs = 3;

    QsPrinter printer(printers);
    EXPECT_FALSE(printer.canDuplex());
    printer.setPrinterName("kyocera");
    EXPECT_EQ(printer.printerName(), "Kyocera");
    EXPECT_TRUE(printer.canDuplex());
    ASSERT_EQ(printer.paperSources().size(), 2);
    EXPECT_EQ(printer.paperSources()[0].name, "Górny");
    ASSERT_EQ(printer.paperSizes().size(), 2);
    EXPECT_EQ(printer.paperSizes()[0].name, "A4");
    EXPECT_EQ(printer.printerJobCount(), 3);
    // Asked twice on purpose: the number of jobs changes while a program runs, so each call has to
    // query the system again, as jobQueries shows.
    EXPECT_EQ(printer.printerJobCount(), 3);
    EXPECT_EQ(printers.jobQueries, 2);

    EXPECT_ERROR(printer.setPrinterName("Canon"), "Niewłaściwa nazwa drukarki: Canon");
    // A refused name leaves the earlier printer and its lists untouched.
    EXPECT_EQ(printer.printerName(), "Kyocera");
    EXPECT_EQ(printer.paperSizes().size(), 2);
    EXPECT_ERROR(printer.getPaperSizes(""), "Niepoprawny parametr. Brak nazwy drukarki.");

    printer.setPrinterName("Simple");
    EXPECT_TRUE(printer.paperSources().isEmpty());
    EXPECT_FALSE(printer.canDuplex());
}

TEST(SystemPrintersTest, ThePdfPrinterIsAlwaysThere)
{
    // Runs against whatever printers this machine has, so it checks only what must hold even with
    // none installed.
    const PrinterSystem& system = systemPrinters();
    EXPECT_TRUE(isPrinter(system, pdfPrinterName()));
    EXPECT_FALSE(getDefaultPrinter(system).isEmpty());
    QsPrint print(SettingsLayout::declarationWindow());
    print.setSettings(pdfPrinterName());
    EXPECT_EQ(print.paperSize(), "9");
    EXPECT_EQ(print.paperWidth(), 2100);
}

} // namespace
} // namespace tarvo::printing
