// The earlier print engine's settings: a string applied whole, and printers and trays that are not there ignored.
#include "support/testing.h"

#include "../printing/fake_printers.h"

#include "legacy/qsprint_old.h"
#include "printing/print_settings.h"

namespace tarvo::legacy {
namespace {

class QsPrintOldTest : public testing::Test {
protected:
    QsPrintOldTest()
    {
        printers.installed.append(test::FakePrinters::office("Biuro"));
        test::FakePrinter plain;
        plain.name = "Zwykła";
        plain.sizes = {{"Letter", 1, 2159, 2794}, {"A4", 9, 2100, 2970}};
        plain.sources = {{"Podajnik", 7}};
        plain.driver = {1, 7, 1, 1, 1};
        printers.installed.append(plain);
        printers.defaultName = "Biuro";
    }

    test::FakePrinters printers;
};

TEST_F(QsPrintOldTest, APrinterThatIsNotInstalledIsIgnoredAndAnotherLooksUpItsPaperAgain)
{
    QsPrintOld engine(printers);
    EXPECT_EQ(engine.printerName(), "Biuro");
    engine.setPaperSize("11");
    engine.duplex = 2;
    engine.orientation = 2;
    engine.setPrinterName("Nie ma takiej");
    EXPECT_EQ(engine.printerName(), "Biuro") << "ignored, without an error";
    engine.setPrinterName("zwykła");
    EXPECT_EQ(engine.printerName(), "Zwykła") << "as the printer list writes it";
    EXPECT_EQ(engine.duplex, 1) << "it prints on one side only";
    EXPECT_EQ(engine.orientation, 2) << "orientation is not touched";
    EXPECT_EQ(engine.paperSize(), "1") << "no A5 there: the driver's default paper";
    EXPECT_EQ(engine.paperSource(), "7") << "the upper tray is not there: the driver's tray, not 15";
}

TEST_F(QsPrintOldTest, TheSettingsStringIsAppliedWholeEmptyFieldsIncluded)
{
    QsPrintOld engine(printers);
    engine.reportFontName = "Arial";
    engine.reportFontSize = 10;
    engine.marginTop = 150;
    EXPECT_FALSE(engine.setSettings({}));
    EXPECT_EQ(engine.marginTop, 150) << "an empty string changes nothing";

    const QString settings = printing::joinSettings({"Biuro", "11", "4", "2", "3", "2", "100", "", "50", "", "", ""});
    EXPECT_TRUE(engine.setSettings(settings));
    EXPECT_EQ(engine.paperSize(), "11");
    EXPECT_EQ(engine.paperSource(), "4");
    EXPECT_EQ(engine.orientation, 2);
    EXPECT_EQ(engine.duplex, 3);
    EXPECT_EQ(engine.printForm, 2);
    EXPECT_EQ(engine.marginTop, 100);
    EXPECT_EQ(engine.marginBottom, 0) << "an empty number is 0";
    EXPECT_EQ(engine.marginLeft, 50);
    EXPECT_EQ(engine.reportFontName, "") << "an empty font name clears the font";
    EXPECT_EQ(engine.reportFontSize, 0);
    EXPECT_EQ(engine.getSettings(),
        printing::joinSettings({"Biuro", "11", "4", "2", "3", "2", "100", "0", "50", "0", "", "0"}));
    EXPECT_EQ(printing::splitSettings(engine.getSettings()).size(), 12) << "no copies and no page choice";
}

} // namespace
} // namespace tarvo::legacy
