// The earlier print engine's settings: a string applied whole, and printers and trays that are not there ignored.
#include "support/testing.h"

#include "../printing/fake_printers.h"

#include "legacy/qsprint_old.h"
#include "printing/print_settings.h"
#include "printing/report_cursor.h"
#include "ui/menu_definitions.h"
#include "ui/qsform.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace tarvo::legacy {
namespace {

// Gives each test an engine's surroundings with two unlike printers. Biuro comes from the shared
// office() helper and is the default; Zwykła offers only Letter and A4 and has a single tray, so a
// switch to it forces the engine to give up paper, tray and duplex choices made for Biuro.
class QsPrintOldTest : public testing::Test {
protected:
    QsPrintOldTest()
    {
        printers.installed.append(test::FakePrinters::office("Biuro"));
        test::FakePrinter plain;
        plain.name = "Zwykła";
        plain.sizes = {{"Letter", 1, 2159, 2794}, {"A4", 9, 2100, 2970}};
        plain.sources = {{"Podajnik", 7}};
        // The first two numbers are the driver's own paper and tray. Paper 1 is not the last size
        // listed and tray 7 is not 15, so the tests can tell a fallback to the driver from any
        // other choice.
        plain.driver = {1, 7, 1, 1, 1};
        printers.installed.append(plain);
        printers.defaultName = "Biuro";
    }

    // GoogleTest builds a fixture for each test, so a test may change this list without touching
    // the others. It also outlives the engines, which are locals of the test bodies.
    test::FakePrinters printers;
};

TEST_F(QsPrintOldTest, APrinterThatIsNotInstalledIsIgnoredAndAnotherLooksUpItsPaperAgain)
{
    QsPrintOld engine(printers);
    EXPECT_EQ(engine.printerName(), "Biuro");
    // Paper, duplex and orientation are set away from what Zwykła supports or defaults to, so that
    // each change or lack of change after the switch can be seen.
    engine.setPaperSize("11");
    engine.duplex = 2;
    engine.orientation = 2;
    engine.setPrinterName("Nie ma takiej");
    EXPECT_EQ(engine.printerName(), "Biuro") << "ignored, without an error";
    // The name is found in any letter case, and the engine then holds the spelling of the list.
    // The switch looks the paper up again: 11 is not among Zwykła's 1 and 9, so the driver's 1 is
    // taken.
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
    // These values are set first so that the later checks for an empty font, size 0 and margin 100
    // prove that the string overwrote them.
    engine.reportFontName = "Arial";
    engine.reportFontSize = 10;
    engine.marginTop = 150;
    // The result tells the caller whether anything was applied: false for an empty string, true
    // for one with fields.
    EXPECT_FALSE(engine.setSettings({}));
    EXPECT_EQ(engine.marginTop, 150) << "an empty string changes nothing";

    // Twelve fields in a fixed order: printer, paper, tray, orientation, duplex, form, four
    // margins beginning with top, bottom and left, then font name and size. An empty field does
    // not mean "keep the old value"; it overwrites like any other.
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
    // The text written back is not the text read: empty numbers come out as 0, while the empty
    // font name stays empty.
    EXPECT_EQ(engine.getSettings(),
        printing::joinSettings({"Biuro", "11", "4", "2", "3", "2", "100", "0", "50", "0", "", "0"}));
    EXPECT_EQ(printing::splitSettings(engine.getSettings()).size(), 12) << "no copies and no page choice";
}

/// A band with the blank form (T), a grey area (Z) and a band marked to be turned (R).
printing::Template marked()
{
    // The header counts as record 0, so the band is 1, the label 2, the box 3 and the field 4. The
    // test below reaches the box by that number, and a record added before it would shift it.
    return printing::Template::parse("report-template 1\n"
                                     "header font=\"DejaVu Sans\" size=10\n"
                                     "band code=detail height=20000 comment=\"R\"\n"
                                     "label top=1000 left=1000 width=20000 height=2000 font=\"DejaVu Sans\" size=10 "
                                     "expr=\"FORMULARZ\" comment=\"T\"\n"
                                     "box top=4000 left=1000 width=20000 height=2000 fill=200,200,200 comment=\"Z\"\n"
                                     "field top=7000 left=1000 width=20000 height=2000 font=\"DejaVu Sans\" size=10 "
                                     "expr=\"c_lista.nazwa\"\n",
        "marked");
}

TEST_F(QsPrintOldTest, TheFormIsLeftOutBeforeTheBandsAreStampedAndThePrinterLinesEndWithTheTrueTypeOption)
{
    QsPrintOld engine(printers);
    engine.printForm = printing::overprint;
    const printing::Template overprinted = engine.prepareReport(marked());
    // The form is recognised by the comment T, and stamping replaces the comments of objects in a
    // band. Stamping first would leave nothing to recognise, and all five records would remain
    // instead of four.
    EXPECT_EQ(overprinted.records.size(), marked().records.size() - 1) << "the blank form goes before the stamps";
    EXPECT_EQ(overprinted.header().expression,
        "DEVICE=Biuro\r\nOUTPUT=LPT1:\r\nORIENTATION=0\r\nPAPERSIZE=9\r\nCOPIES=1\r\nDEFAULTSOURCE=1\r\n"
        "DUPLEX=1\r\nTTOPTION=1\r\n");

    engine.printForm = printing::withoutGreyBackgrounds;
    const printing::Template grey = engine.prepareReport(marked());
    EXPECT_EQ(grey.records.size(), marked().records.size());
    // Only the stamp shows that the report was prepared at all; in this engine the variant does
    // not whiten the box.
    EXPECT_EQ(grey.records.at(3).fill, marked().records.at(3).fill) << "the grey stays: printed as complete";
    // The stamp is the band's code and the band's place among the bands: detail has code 4 and is
    // the first band, so 4*0.
    EXPECT_EQ(grey.records.at(3).comment, "4*0") << "stamped with its band";
    // Turning a band would recompute top from left, so an unchanged top shows that the R mark had
    // no effect here.
    EXPECT_EQ(grey.records.at(3).top, marked().records.at(3).top) << "the marked band is not turned";
}

// Adds what a preview needs: a folder holding the template as a file, and a cursor with one row to
// print.
class QsPrintOldPreviewTest : public QsPrintOldTest {
protected:
    QsPrintOldPreviewTest()
    {
        // The preview is asked for "lista", so the file must carry that name with the extension
        // .report.
        QFile file(reports.filePath("lista.report"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(marked().toText().toUtf8());
        // Closing flushes the text to disk before the engine opens the file by its path.
        file.close();
        auto rows = std::make_shared<RowList>(QStringList{"nazwa"});
        rows->append({QString("Firma 1")});
        // The cursor's name must match the prefix in the template's field, c_lista.nazwa, or the
        // field finds no column.
        cursor = std::make_unique<printing::TableCursor>("c_lista", rows);
    }

    QTemporaryDir reports;
    std::unique_ptr<printing::TableCursor> cursor;
};

TEST_F(QsPrintOldPreviewTest, TheHostStandsOverTheMainWindowWhenTheHolderLivesInsideIt)
{
    ui::QsForm main("mainform");
    main.setCentralWidget(new QWidget);
    main.setToolbarClass([](ui::QsForm& window) { return window.addToolBar("Główny"); });
    ui::registerMenuDefinition("mnuLegacyTest", [](QMenuBar& bar, ui::QsForm&) { bar.addMenu("Plik"); });
    main.setGeometry(40, 50, 800, 500);
    main.show();
    main.toolbarShow();
    main.menuShow("mnuLegacyTest");
    auto* panel = new QWidget(main.centralWidget());
    // Sizes are settled only once the window is exposed, so the heights are measured after this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const int toolbar = main.toolbar()->height();
    const int menu = main.menuBar()->sizeHint().height();
    // With a bar of height 0 the sum checked below would hold even if that bar were not counted.
    ASSERT_GT(toolbar, 0);
    ASSERT_GT(menu, 0);

    const QRect over = QsPrintOld::previewHostGeometry(*panel, &main);
    EXPECT_EQ(over.topLeft(), main.geometry().topLeft());
    EXPECT_EQ(over.width(), main.centralWidget()->width());
    // The host covers the content area and the height of both bars, starting from the window's top
    // left corner.
    EXPECT_EQ(over.height(), main.centralWidget()->height() + toolbar + menu);

    // This form is a top-level window, so the host takes its geometry and the main window passed
    // along plays no part.
    ui::QsForm holder("frmLista");
    holder.setGeometry(100, 120, 400, 300);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    EXPECT_EQ(QsPrintOld::previewHostGeometry(holder, &main), holder.geometry()) << "a window of its own";
    EXPECT_EQ(QsPrintOld::previewHostGeometry(*panel, nullptr).topLeft(), main.geometry().topLeft())
        << "without a main window, the window that holds the engine";
}

TEST_F(QsPrintOldPreviewTest, ThePreviewIsAMaximisedChildOfTheHostAndTakesTheHostWithItWhenClosed)
{
    QWidget holder;
    holder.setGeometry(60, 70, 500, 400);
    holder.show();
    QsPrintOld engine(printers);
    engine.reportsFolder = reports.path();
    // An empty template name is a quiet "nothing to show", whereas a name without a file is an
    // error that mentions the name.
    EXPECT_TRUE(engine.printPreview(*cursor, holder, nullptr, {}).isNull()) << "no template named";
    EXPECT_ERROR(engine.printPreview(*cursor, holder, nullptr, "nie_ma"), "nie_ma");

    // A QPointer becomes null when its object is deleted, which is how the last check sees the
    // host go.
    QPointer<QsPrintPreview> host = engine.printPreview(*cursor, holder, nullptr, "lista", "Lista firm");
    ASSERT_FALSE(host.isNull());
    EXPECT_EQ(host->windowTitle(), "Lista firm");
    EXPECT_EQ(host->geometry(), holder.geometry());
    EXPECT_TRUE(host->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(host->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QList<QMdiSubWindow*> children = host->area()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.front()->windowTitle(), "Podgląd wydruku");
    EXPECT_TRUE(children.front()->isMaximized());

    // The preview inside is closed, not the host, because the host has to follow on its own.
    children.front()->widget()->close();
    // No event loop runs here, so deferred deletions are delivered by hand. The second round
    // catches a deletion that was posted only while the first was being carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull()) << "the host goes with the preview";
}

} // namespace
} // namespace tarvo::legacy
