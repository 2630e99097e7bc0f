/*
 * Runs the print engine over fixture templates and a generated list of companies, and checks the
 * run as a whole: errors, scope, page choice, held pages, TIFF and preview. Runs mostly go into a
 * listener that holds the pages in memory, where they can be counted, drawn at any resolution,
 * printed or saved later. Wherever a test moves the cursor first, it also checks where the run
 * leaves it.
 */
#include "support/testing.h"

#include "fake_printers.h"
#include "pdf_words.h"

#include "printing/list_report.h"
#include "printing/print_engine.h"

#include "support/folders.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include <tiffio.h>

namespace tarvo::printing {
namespace {

/// Amounts as the store hands them over, exact.
TableCursor companies(int rows)
{
    auto list = std::make_shared<RowList>(QStringList{"firma", "nip", "kwota"});
    // Row 120 gets 120 × 100000 + 5 = 12000005 units with two decimals, that is 120000.05, printed
    // as "120 000,05". The odd 5 would expose rounding.
    for (int row = 1; row <= rows; ++row)
        list->append({QString("Firma %1").arg(row), QString::number(5260000000LL + row),
            QVariant::fromValue(Decimal::fromUnits(row * 100000LL + 5, 2))});
    return TableCursor("c_firmy", list);
}

Template companyList()
{
    return listTemplate({"Lista firm",
        {{"Firma", "firma", 3}, {"NIP", "nip", 2},
            {"Kwota", "kwota", 2, FieldFormat::amount, 2, HorizontalAlign::right}}});
}

// Engine, three companies and a listener for held pages. The data window's layout has seven fields
// before the page choice, two fewer than the declaration window's, as it has no margins in the
// string.
class RunTest : public testing::Test {
protected:
    RunTest()
        : engine_(SettingsLayout::dataWindow())
        , cursor_(companies(3))
    {
        engine_.reportsFolder = test::sourceFile("tests/printing/fixtures");
        engine_.loadDefault();
    }

    QsPrint engine_;
    TableCursor cursor_;
    QsReportListener held_{QsReportListener::heldPages, "Lista"};
};

TEST_F(RunTest, MissingArgumentsAreReportedBeforeTheSettingsAreApplied)
{
    // "Nowhere" would fail as a printer, so getting the message about the argument proves that
    // arguments are checked first.
    EXPECT_ERROR(engine_.processReport(nullptr, "", "Nowhere", cursor_), "Brak parametru ReportListener");
    EXPECT_ERROR(engine_.processReport(&held_, "", "Nowhere", cursor_), "Brak parametru ReportName");
    try {
        engine_.processReport(&held_, "declaration", "Nowhere,9", cursor_);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Drukarka nie istnieje: Nowhere") << "the callers recognise it by its beginning";
    }
}

TEST_F(RunTest, ABadTemplateFailsTheRunAndLeavesTheCursorWhereItWas)
{
    cursor_.goTo(2);
    // The second name leads to a template that does exist, and is still reported as not found: a
    // name may not carry a path.
    for (const auto& [name, cause] : std::initializer_list<std::pair<QString, QString>>{
             {"missing", "PrepareReport(): Nie można odnaleźć szablonu wydruku missing."},
             {"../fixtures/declaration",
                 "PrepareReport(): Nie można odnaleźć szablonu wydruku ../fixtures/declaration."},
             {"damaged", "PrepareReport(): Uszkodzony szablon wydruku damaged, wiersz 4: niezamknięty cudzysłów."},
             {"unknown_field", "Szablon unknown_field odwołuje się do nieznanego pola c_form.p999."},
         }) {
        try {
            engine_.processReport(&held_, name, "", cursor_);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const Error& error) {
            // The general message and its cause are joined by a carriage return.
            EXPECT_EQ(error.message(), "ProcessReport(): Błąd podczas przetwarzania raportu.\r" + cause);
        }
        // A failed run may leave no trace: the cursor is back, no report name is remembered and no
        // page is held.
        EXPECT_EQ(cursor_.recordNumber(), 2);
        EXPECT_TRUE(engine_.reportName.isEmpty());
        EXPECT_EQ(held_.outputPageCount(), 0);
    }
}

TEST_F(RunTest, TheScopeChoosesTheRecordsAndTheCursorReturns)
{
    const Template list = companyList();
    cursor_.goTo(2);
    engine_.processReport(&held_, list, "", cursor_, "next 1");
    EXPECT_EQ(cursor_.recordNumber(), 2);
    EXPECT_EQ(held_.outputPageCount(), 1);

    // A run that starts past the end leaves the cursor on its last record.
    cursor_.goTo(4);
    engine_.processReport(&held_, list, "", cursor_);
    EXPECT_EQ(cursor_.recordNumber(), 3);
    EXPECT_ERROR(engine_.processReport(&held_, list, "", cursor_, "while x"), "Niewłaściwy zakres rekordów");
}

TEST_F(RunTest, AListRepeatsItsHeadingsOnEveryPageAndPrintsOnlyThePagesAsked)
{
    TableCursor many = companies(120);
    const Template list = companyList();
    engine_.processReport(&held_, list, "", many);
    ASSERT_EQ(held_.outputPageCount(), 3);
    // A4 at 960 units to the inch: 210 / 25.4 × 960 = 7937 and 297 / 25.4 × 960 = 11225.
    EXPECT_EQ(held_.pageWidth(), 7937);
    EXPECT_EQ(held_.pageHeight(), 11225);

    QTemporaryDir folder;
    folder.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP"));
    QsReportListener printed(QsReportListener::printerOutput, "Lista firm");
    printed.outputFile = folder.filePath("list.pdf");
    // Seven empty fields keep the settings as they are; then 0 turns off "all pages" and 2,3 is
    // the range.
    engine_.processReport(&printed, list, ",,,,,,,0,2,3", many);
    const auto words = test::pdfWords(printed.outputFile);
    int headings = 0;
    QStringList pages;
    for (const test::PdfWord& word : words) {
        // A true comparison adds 1, so this counts the pages that carry the heading.
        headings += word.text == "NIP";
        if (word.text == "Strona")
            pages.append(QString::number(word.page));
    }
    EXPECT_EQ(headings, 2);
    // The file holds two pages, its own numbers 1 and 2, while the footers below still say 2 and 3
    // of 3: numbering follows the whole report, not the selection.
    EXPECT_EQ(pages, QStringList({"1", "2"}));
    const QString text = test::pdfText(printed.outputFile);
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Lista firm")) << "with no ligature in it";
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Strona 2 z 3"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Strona 3 z 3"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Firma 120"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("120 000,05"));
    // The space at the end matters: without it "Firma 1" would also be found in "Firma 120".
    EXPECT_THAT(text.toStdString(), testing::Not(testing::HasSubstr("Firma 1 ")));
}

TEST_F(RunTest, AnObjectWithARotationEntryIsDrawnTurnedWhateverTheSettings)
{
    // Margins would shift the bar, and the pixel positions below are exact.
    engine_.setup().marginLeft = engine_.setup().marginTop = 0;
    engine_.processReport(&held_, "rotated", "", cursor_, "next 1");
    const QImage page = held_.pageImage(1, 96);
    // The bar of 192 by 19 pixels at (384, 96) turns clockwise about that corner.
    const QPoint corner(384, 96);
    // Turned, the bar covers x from 365 to 384 and y from 96 to 288, so (374, 196) is black. The
    // point (484, 106) lies where the bar would be if it were not turned.
    EXPECT_EQ(page.pixelColor(corner + QPoint(-10, 100)), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(corner + QPoint(100, 10)), QColor(Qt::white));
}

TEST_F(RunTest, HeldPagesDrawAtAnySizeAndPrintWhenThePreviewAsks)
{
    engine_.processReport(&held_, companyList(), "", cursor_);
    // A point of the grey row of headings where no heading stands: 55 % across, halfway down the row, which
    // starts 3000 units below the top margin of 1 cm (38 whole pixels).
    const double centimetre = 10000 / 2.54;
    // The units are 1/10000 inch. The point comes to about (45073, 7858), which is pixel (433, 75)
    // at 96 dpi; the same point is then scaled for the other two resolutions.
    const QPointF grey(centimetre + 0.55 * (82666 - 2 * centimetre), 38 * 10000 / 96.0 + 3000 + 900);
    for (const double dpi : {48.0, 96.0, 144.0}) {
        const QImage page = held_.pageImage(1, dpi);
        EXPECT_EQ(page.width(), qRound(210 / 25.4 * dpi));
        EXPECT_EQ(page.pixelColor((grey * dpi / 10000).toPoint()), QColor(220, 220, 220)) << dpi;
    }

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("again.pdf"));
    // The pages are drawn again from memory on a printer the engine knows nothing of. Closing the
    // preview is what lets go of them.
    held_.printPages(printer);
    EXPECT_THAT(test::pdfText(printer.outputFileName()).toStdString(), testing::HasSubstr("Firma 3"));
    held_.previewClosed();
    EXPECT_EQ(held_.outputPageCount(), 0);
}

TEST_F(RunTest, HeldPagesAreSavedAsOneMultiPageTiff)
{
    TableCursor many = companies(120);
    engine_.processReport(&held_, companyList(), "", many);
    QTemporaryDir folder;
    const QString path = folder.filePath("Deklaracja.tif");
    saveTiff(held_, path);
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    // One TIFF directory for each page: 120 companies fill three, as in the list test above.
    EXPECT_EQ(TIFFNumberOfDirectories(tiff), 3);
    uint32_t width = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    // 210 / 25.4 × 200 = 1653.5, rounded up.
    EXPECT_EQ(width, 1654u) << "A4 at 200 pixels per inch";
    TIFFClose(tiff);
}

TEST_F(RunTest, ALongListTakesTimeInProportionToItsLength)
{
    const Template list = companyList();
    const auto timed = [&](int rows) {
        TableCursor cursor = companies(rows);
        QElapsedTimer timer;
        // Started after the rows are made, so only the run is measured.
        timer.start();
        engine_.processReport(&held_, list, "", cursor);
        return timer.elapsed();
    };
    // A first run whose time is thrown away, so that one-time work such as loading fonts does not
    // count against the 1000 rows.
    timed(1000);
    const qint64 thousand = std::max<qint64>(timed(1000), 1);
    const qint64 tenThousand = timed(10000);
    EXPECT_EQ(held_.pageNumber(held_.outputPageCount()), held_.outputPageCount());
    EXPECT_GT(held_.outputPageCount(), 150);
    // Ten times the rows should take about ten times as long, and about a hundred times if the
    // work grew with the square. The limit lies between: with 20 ms for 1000 rows it is 800 ms,
    // against 200 and 2000. The extra 200 ms absorb noise in very short runs.
    EXPECT_LT(tenThousand, 30 * thousand + 200) << "1000 rows: " << thousand << " ms, 10000 rows: " << tenThousand;
}

/// Preview windows that only note what they were given.
class NotedPreviews : public PreviewHost {
public:
    struct Window : PreviewWindow {
        explicit Window(NotedPreviews& host)
            : host(host)
        {
        }
        // Adds 1 when the window goes away without having shown anything. Windows refer to the
        // host, so it has to outlive them.
        ~Window() override { host.dropped += !shown; }
        void showPages(std::shared_ptr<QsReportListener> listener) override
        {
            shown = true;
            host.shown.push_back(std::move(listener));
        }
        NotedPreviews& host;
        bool shown = false;
    };

    QString caption() const override { return "Okno"; }
    std::unique_ptr<PreviewWindow> createPreview() override { return std::make_unique<Window>(*this); }

    std::vector<std::shared_ptr<QsReportListener>> shown;
    int dropped = 0;
};

TEST_F(RunTest, TheEnginesOwnPreviewShowsEveryPageInAWindowOfTheHolder)
{
    TableCursor forms("c_form", {"nazwa", "data", "p27", "korekta"},
        {{QString("A"), QDate(2026, 1, 1), QString("1"), false}, {QString("B"), QDate(2026, 1, 1), QString("2"), false},
            {QString("C"), QDate(2026, 1, 1), QString("3"), false}});
    NotedPreviews host;
    EXPECT_FALSE(engine_.printPreview(forms, host)) << "neither a name given nor one set";
    EXPECT_TRUE(host.shown.empty());

    // A choice of page 2 alone leaves nothing of a one-page report, which makes it visible who
    // obeys it: the preview still shows its page, the run into held pages further down gets none.
    engine_.setup().allPages = false;
    engine_.setup().pageStart = 2;
    engine_.setup().pageEnd = 2;
    forms.goTo(2);
    ASSERT_TRUE(engine_.printPreview(forms, host, "declaration", "Deklaracje"));
    ASSERT_EQ(host.shown.size(), 1u);
    const QsReportListener& pages = *host.shown.front();
    EXPECT_EQ(pages.listenerType(), QsReportListener::enginePreview);
    EXPECT_EQ(pages.printJobName, "Okno") << "the job is named after the window holding the engine";
    EXPECT_EQ(pages.outputPageCount(), 1) << "a preview has no page choice";
    EXPECT_EQ(forms.recordNumber(), 2);
    EXPECT_EQ(engine_.reportName, "declaration") << "kept for the next run";
    EXPECT_EQ(engine_.reportTitle, "Deklaracje");
    // The empty settings string keeps the page choice set above.
    engine_.processReport(&held_, "declaration", "", forms);
    EXPECT_EQ(held_.outputPageCount(), 0) << "where a run into held pages has";

    try {
        engine_.printPreview(forms, host, "missing");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(),
            "PrintPreview(): Błąd podczas generowania podglądu wydruku.\r"
            "PrepareReport(): Nie można odnaleźć szablonu wydruku missing.");
    }
    EXPECT_EQ(host.shown.size(), 1u);
    // The window is created before the report is prepared, so the failure discards it unseen. A
    // count of exactly 1 also shows that the call without a name created no window.
    EXPECT_EQ(host.dropped, 1) << "the hidden window goes unseen";
}

} // namespace
} // namespace tarvo::printing
