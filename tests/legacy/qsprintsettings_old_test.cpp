// The older print-settings record: its nine-field text both ways, margins in hundredths, and an unknown printer.
#include "support/testing.h"

#include "../printing/fake_printers.h"

#include "legacy/qsprintsettings_old.h"
#include "printing/print_settings.h"

namespace tarvo::legacy {
namespace {

// Holds two printers built by the same helper. The second has a comma in its name, the character
// that also separates the fields of the text, and driver values that differ from a fresh record's.
class QsPrintSettingsOldTest : public testing::Test {
protected:
    QsPrintSettingsOldTest()
    {
        printers.installed.append(test::FakePrinters::office("Biuro"));
        test::FakePrinter comma = test::FakePrinters::office("Kyocera, pokój 2");
        comma.driver = {11, 4, 1, 1, 1};
        printers.installed.append(comma);
        // Only the part of the name before the comma. loadDefault is expected to find the
        // installed printer "Kyocera, pokój 2" from it.
        printers.defaultName = "Kyocera";
    }

    test::FakePrinters printers;
};

TEST_F(QsPrintSettingsOldTest, TheTextHoldsNineFieldsAndReadsBackAsWritten)
{
    QsPrintSettingsOld settings(printers);
    // A fresh record names no printer, paper or tray; orientation, duplex, copies and form are
    // written as 1 and both margins as 0.
    EXPECT_EQ(settings.toString(), printing::joinSettings({"", "", "", "1", "1", "1", "1", "0", "0"}));

    settings.printerName = "Biuro";
    settings.paperSize = "11";
    settings.paperSource = "4";
    settings.orientation = 2;
    settings.duplex = 3;
    settings.copies = 2;
    settings.printForm = true;
    settings.marginLeft = 0.25_dec;
    settings.marginTop = 0.5_dec;
    // The form flag is written as 2 for true and 1 for false. Margins are multiplied by 100, so
    // 0.25 becomes 25 and 0.5 becomes 50, left before top.
    EXPECT_EQ(settings.toString(), "Biuro,11,4,2,3,2,2,25,50");

    struct Case {
        QString text;
        QString readBack;
    };
    for (const Case& item : {
             // The cases in turn: a plain round trip; a printer name in another letter case,
             // accepted and kept as typed; form 3, which reads as false and returns as 1, since
             // only 2 means true; and a text cut after three fields, where missing numbers read as
             // 0 and the missing form as false.
             Case{"Biuro,11,4,2,3,2,2,25,50", "Biuro,11,4,2,3,2,2,25,50"},
             Case{"biuro,9,1,1,1,1,1,150,70", "biuro,9,1,1,1,1,1,150,70"},
             Case{"Biuro,9,1,1,1,1,3,1,0", "Biuro,9,1,1,1,1,1,1,0"},
             Case{"Biuro,9,1", "Biuro,9,1,0,0,0,1,0,0"},
         }) {
        QsPrintSettingsOld read(printers);
        // Set away from the defaults so that a parse that reset the page choice would show.
        read.pageStart = 3;
        read.allPages = false;
        read.parse(item.text);
        EXPECT_EQ(read.toString(), item.readBack) << item.text.toStdString();
        EXPECT_EQ(read.pageStart, 3) << "the page choice is not in the text";
        EXPECT_FALSE(read.allPages);
    }

    QsPrintSettingsOld read(printers);
    read.parse("Biuro,11,4,2,3,2,2,25,50");
    EXPECT_EQ(read.marginLeft, 0.25_dec);
    EXPECT_EQ(read.marginTop, 0.5_dec);
    EXPECT_TRUE(read.printForm);
    EXPECT_EQ(read.copies, 2);

    settings.printerName = "Kyocera, pokój 2";
    // Parsing looks the printer up by name, so it would be refused if the name were cut at its
    // comma.
    read.parse(settings.toString());
    EXPECT_EQ(read.printerName, "Kyocera, pokój 2") << "a comma in the name survives the text";
}

TEST_F(QsPrintSettingsOldTest, APrinterThatIsNotInstalledIsRefusedAndChangesNothing)
{
    QsPrintSettingsOld settings(printers);
    settings.parse("Biuro,11,4,2,3,2,2,25,50");
    // Unknown name, empty name and empty text are all refused alike. The name is checked before
    // any field is stored, so the record keeps what the first parse gave it.
    for (const QString& text : {QString("Nie ma takiej,9,1,1,1,1,1,0,0"), QString(",9,1,1,1,1,1,0,0"), QString()})
        EXPECT_ERROR(settings.parse(text), "Parse(): Niewłaściwa nazwa drukarki.");
    EXPECT_EQ(settings.toString(), "Biuro,11,4,2,3,2,2,25,50");

    settings.printerName = "Nie ma takiej";
    settings.orientation = 7;
    EXPECT_EQ(settings.printerName, "Nie ma takiej") << "an assignment checks nothing";
}

TEST_F(QsPrintSettingsOldTest, TheDefaultsAreThoseOfThePrinterThatPrintingGoesTo)
{
    QsPrintSettingsOld settings(printers);
    settings.parse("Biuro,9,1,2,3,2,2,25,50");
    // The page choice lies outside the text, so loadDefault has to reset it separately, to all
    // pages and an end of 9999.
    settings.allPages = false;
    settings.pageEnd = 4;
    settings.loadDefault();
    // Paper 11 and tray 4 come from the second printer's driver values, not from the Biuro
    // settings read before.
    EXPECT_EQ(
        settings.toString(), printing::joinSettings({"Kyocera, pokój 2", "11", "4", "1", "1", "1", "1", "0", "0"}));
    EXPECT_TRUE(settings.allPages);
    EXPECT_EQ(settings.pageEnd, 9999);

    printers.defaultName.clear();
    EXPECT_ERROR(settings.loadDefault(), "GetDefaultPrinter(): Błąd podczas odczytu domyślnej drukarki");
}

} // namespace
} // namespace tarvo::legacy
