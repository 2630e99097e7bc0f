/*
 * Drives the preview windows, the printing of lists and the engine's own preview from the outside,
 * through keys, clicks, wheel turns and answered dialogs. Reports are built from generated company
 * rows and held in a listener, which a window then pages through, scales, saves or prints. Results
 * are read back from the window's state, or from the TIFF and PDF files written. Dialogs block the
 * call that opens them, so their answers are queued beforehand. Closed windows are freed by
 * deferred deletion, so the tests flush those events before checking that a window is gone.
 */
#include "support/testing.h"

#include "app/printing/preview.h"
#include "app/printing/print_dialogs.h"
#include "app/printing/window_print.h"
#include "printing/list_report.h"
#include "ui/boxes.h"
#include "ui/error_dialog.h"
#include "ui/simple_controls.h"

#include "support/folders.h"
#include "ui/preset_answers.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <tiffio.h>

#include <cmath>

namespace tarvo::app {
namespace {

using printing::QsReportListener;
using test::PresetAnswers;

printing::TableCursor companies(int rows)
{
    // The numbers run from 5260000001 for row 1, which is beyond a 32-bit int, hence the LL.
    auto list = std::make_shared<RowList>(QStringList{"firma", "nip"});
    for (int row = 1; row <= rows; ++row)
        list->append({QString("Firma %1").arg(row), QString::number(5260000000LL + row)});
    return printing::TableCursor("c_firmy", list);
}

printing::Template companyList(const QString& title)
{
    return printing::listTemplate({title, {{"Firma", "firma", 3}, {"NIP", "nip", 2}}});
}

/// A report of that many companies, 50 a page, held for a preview.
QsPreview::Listener held(int rows, const QString& title = "Lista firm")
{
    printing::QsPrint engine(printing::SettingsLayout::dataWindow());
    engine.loadDefault();
    printing::TableCursor cursor = companies(rows);
    auto listener = std::make_shared<QsReportListener>(QsReportListener::heldPages, title);
    engine.processReport(listener.get(), companyList(title), "", cursor);
    // The engine and the cursor end here, while the listener keeps the finished pages. With 50
    // rows a page, 120 rows give pages of 50, 50 and 20.
    return listener;
}

QString pdfText(const QString& path)
{
    QProcess process;
    // The final dash sends the text to standard output, where it is read back. If the tool cannot
    // be started, the wait fails the test and the text comes back empty.
    process.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

int tiffPages(const QString& path)
{
    // A file that is missing or unreadable counts as 0 pages, so the caller's comparison fails
    // instead of the test crashing.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return 0;
    // Each page of a TIFF file is a directory of its own, so this is the page count.
    const int pages = TIFFNumberOfDirectories(tiff);
    TIFFClose(tiff);
    return pages;
}

/// Answers the save dialog with the file.
PresetAnswers::Answer saveAs(const QString& path)
{
    // The path is captured by value because the answer runs later, when the dialog opens, after
    // this function has returned.
    return [path](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.nameFilters(), QStringList({"Pliki graficzne TIFF (*.tif)", "Wszystkie pliki (*.*)"}));
        files.selectFile(path);
        // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog&>(files).accept();
    };
}

void wheel(QWidget* target, int turn, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    // The turn is in eighths of a degree, so 120 is one notch of a common wheel. A positive turn
    // is away from the user.
    QWheelEvent event(at, target->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void settle()
{
    // Processing events in the ordinary way does not carry out a deleteLater() made at the same
    // loop level, so those deletions are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keeps track of the windows a test opens and deletes those still alive at its end, even when an
// ASSERT has left the test early.
class PreviewTest : public testing::Test {
protected:
    template <typename Window>
    Window* open(QsPreview::Listener listener = held(120))
    {
        auto* window = ui::QsForm::create<Window>();
        window->setReport(std::move(listener));
        window->show();
        // A fixed size makes the fitted scales comparable, since in the fitting modes the scale
        // depends on the window.
        window->resize(900, 700);
        windows_.append(window);
        return window;
    }

    ~PreviewTest() override
    {
        // A window that was closed and has already freed itself leaves a null pointer here, and
        // deleting null does nothing, so no window is deleted twice.
        for (const QPointer<QsPreview>& window : windows_)
            delete window.data();
    }

    // Key presses are sent to the scroll area inside the preview, not to the window itself.
    static QWidget* keys(QsPreview& preview) { return preview.findChild<QScrollArea*>(); }

    QList<QPointer<QsPreview>> windows_;
};

TEST_F(PreviewTest, PagesThroughTheReportWithinItsPagesByButtonsAndKeys)
{
    FrmPreview* preview = open<FrmPreview>();
    EXPECT_EQ(preview->windowTitle(), "Podgląd wydruku - Lista firm");
    ASSERT_EQ(preview->pageCount(), 3);
    preview->pagePrev();
    EXPECT_EQ(preview->pageNo(), 1);
    // One turn more than needed to pass the end: from page 1 the number goes 2, 3, 3, 3.
    for (int turn = 0; turn < 4; ++turn)
        preview->pageNext();
    EXPECT_EQ(preview->pageNo(), 3);

    // Each press starts from the page the one before it left, beginning at page 3, so the order of
    // the rows matters. The rows with Shift or Ctrl repeat the page above them, because those
    // combinations must not turn pages.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } presses[] = {
        {Qt::Key_Home, {}, 1},
        {Qt::Key_PageDown, {}, 2},
        {Qt::Key_PageDown, Qt::ShiftModifier, 2},
        {Qt::Key_End, {}, 3},
        {Qt::Key_PageUp, {}, 2},
        {Qt::Key_Home, Qt::ControlModifier, 2},
    };
    for (const auto& press : presses) {
        QTest::keyClick(keys(*preview), press.key, press.modifiers);
        EXPECT_EQ(preview->pageNo(), press.page) << press.key;
    }

    ui::QsForm* one = open<FrmPreview>(held(3));
    auto* single = static_cast<QsPreview*>(one);
    // Three rows fill a single page, so the last page is also the first.
    single->pageLast();
    EXPECT_EQ(single->pageNo(), 1);
}

TEST_F(PreviewTest, ScalesWithinATenthAndTenTimesAndFollowsTheWindowUnlessTheScaleIsOwn)
{
    FrmPreview* preview = open<FrmPreview>();
    EXPECT_EQ(preview->scalingMode(), QsPreview::pageWidth);
    // This is the object name Qt itself gives to the viewport of a scroll area.
    const QWidget* viewport = keys(*preview)->findChild<QWidget*>("qt_scrollarea_viewport");
    // The fitted page leaves 24 pixels of the viewport's width free, and the tolerance of 1 allows
    // for rounding to whole pixels.
    EXPECT_NEAR(preview->pageSurface()->width(), viewport->width() - 24, 1);
    const double fitted = preview->currentScale();
    // A scale out of range is refused, not moved to the nearest limit, so the fitted scale must
    // remain exactly as it was.
    EXPECT_FALSE(preview->setScale(0.05));
    EXPECT_FALSE(preview->setScale(20));
    EXPECT_EQ(preview->currentScale(), fitted);

    preview->resize(600, 700);
    EXPECT_LT(preview->currentScale(), fitted);
    EXPECT_NEAR(preview->pageSurface()->width(), viewport->width() - 24, 1);

    ASSERT_TRUE(preview->setScaleWholePage());
    EXPECT_LE(preview->pageSurface()->height(), viewport->height() - 24 + 1);

    ASSERT_TRUE(preview->setScaleCustom(8));
    wheel(preview->pageSurface(), 120, Qt::ControlModifier);
    // One notch multiplies by the square root of 2, and 8 would become about 11.3. The step is
    // refused as a whole, so the scale stays at 8 and does not stop at 10.
    EXPECT_EQ(preview->currentScale(), 8) << "8 times the square root of 2 is beyond 10";
    EXPECT_EQ(preview->scalingMode(), QsPreview::customScale);
    wheel(preview->pageSurface(), -120, Qt::ControlModifier);
    // One notch back divides by the same factor, giving about 5.66.
    EXPECT_NEAR(preview->currentScale(), 8 / std::sqrt(2.0), 1e-9);
    wheel(preview->pageSurface(), -120, Qt::NoModifier);
    EXPECT_NEAR(preview->currentScale(), 8 / std::sqrt(2.0), 1e-9) << "the wheel alone scrolls";
    const int width = preview->pageSurface()->width();
    // A scale set by the user does not follow the window, so the page keeps its width here, unlike
    // after the resize in page width mode above.
    preview->resize(800, 700);
    EXPECT_EQ(preview->pageSurface()->width(), width);
    // With the scale at about 5.657 this is 793.7 times 5.657, or 4489 once the fraction is cut
    // off. The cast truncates, so a surface that rounded up would differ by one.
    EXPECT_EQ(int(1 / 10.0 * 7937 * preview->currentScale()), width) << "page width in 1/960 inch, at 96 per inch";
}

TEST_F(PreviewTest, AClickOnThePageAlternatesBetweenPageWidthAndWholePage)
{
    FrmPreview* preview = open<FrmPreview>();
    // The preview opens in page width mode, so the first click leads to the whole page and the
    // second one back.
    QTest::mouseClick(preview->pageSurface(), Qt::LeftButton);
    EXPECT_EQ(preview->scalingMode(), QsPreview::wholePage);
    QTest::mouseClick(preview->pageSurface(), Qt::LeftButton);
    EXPECT_EQ(preview->scalingMode(), QsPreview::pageWidth);
}

TEST_F(PreviewTest, SavesEveryPageAsOneTiffAndNothingWhenCancelled)
{
    QTemporaryDir folder;
    FrmPreview* preview = open<FrmPreview>();
    {
        // The inner block ends this set of answers before the next one is made, so the cancelling
        // answer cannot reach the second dialog.
        PresetAnswers answers;
        answers.then([](QDialog& dialog) { dialog.reject(); });
        EXPECT_FALSE(preview->saveToFile());
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
    PresetAnswers answers;
    answers.then(saveAs(folder.filePath("Lista.tif")));
    QTest::keyClick(keys(*preview), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tiffPages(folder.filePath("Lista.tif")), 3);
    // Any working file left beside the result would show up in this listing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Lista.tif"})) << "nothing else stays";
}

TEST_F(PreviewTest, PrintsTheShownPageThroughThePrinterDialog)
{
    QTemporaryDir folder;
    FrmPreview* preview = open<FrmPreview>();
    // Page 2 of 3 is shown, so the page offered and printed can be told from both the first and
    // the last.
    preview->pageNext();
    PresetAnswers answers;
    int offered = 0;
    answers.then([&](QDialog& dialog) {
        auto& printing = static_cast<QPrintDialog&>(dialog);
        offered = printing.fromPage();
        EXPECT_TRUE(printing.testOption(QAbstractPrintDialog::PrintCurrentPage));
        QPrinter* printer = printing.printer();
        // The dialog's printer is the one the report goes to afterwards, so turning it to a PDF
        // file here lets the test read what was printed.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath("strona.pdf"));
        printer->setPrintRange(QPrinter::CurrentPage);
        printing.done(QDialog::Accepted);
    });
    ASSERT_TRUE(preview->printReport());
    EXPECT_EQ(offered, 2);
    const QString text = pdfText(folder.filePath("strona.pdf"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Strona 2 z 3"));
    // The page 1 footer must be absent, which shows that the current page range was kept and not
    // the whole report printed.
    EXPECT_THAT(text.toStdString(), testing::Not(testing::HasSubstr("Strona 1 z 3")));
}

TEST_F(PreviewTest, EscapeClosesThePreviewAndFreesItsPages)
{
    // The test keeps its own share of the listener, so the page count can still be read after the
    // window is gone. It must be 0 because closing empties the listener, not because the listener
    // died.
    QsPreview::Listener listener = held(120);
    QPointer<FrmPreview> preview = open<FrmPreview>(listener);
    QTest::keyClick(keys(*preview), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(preview.isNull());
    EXPECT_EQ(listener->outputPageCount(), 0);
}

TEST_F(PreviewTest, ADeclarationPreviewShowsItsDocumentsOneAtATime)
{
    // Made without open(), because each document here is set with a key. It is added to the list
    // by hand so that it is still deleted if the test stops early.
    auto* preview = ui::QsForm::create<FrmFormPreview>();
    windows_.append(preview);
    const QsPreview::Listener main = held(60, "CIT-8 - Zeznanie");
    const QsPreview::Listener first = held(3, "CIT-D - Załącznik");
    const QsPreview::Listener second = held(120, "ORD-ZU - Uzasadnienie");
    preview->setReport(main, "_MAIN");
    preview->setReport(first, "12");
    preview->setReport(second, "15");
    // Setting reports shows none of them: the current document is 0 until showDoc() succeeds, and
    // documents then count from 1.
    EXPECT_EQ(preview->docCurrent(), 0);
    EXPECT_EQ(preview->docKeys(), QStringList({"_MAIN", "12", "15"}));
    // An unknown key and a number past the third document are both refused, and the current
    // document stays as it was.
    EXPECT_FALSE(preview->showDoc("99"));
    EXPECT_FALSE(preview->showDoc(4));
    EXPECT_EQ(preview->docCurrent(), 0);

    ASSERT_TRUE(preview->showDoc("_MAIN"));
    preview->resize(900, 700);
    preview->show();
    // The main document has 60 rows and so two pages. Moving to page 2 lets the next checks tell a
    // document left alone from one shown anew, which starts at page 1.
    preview->pageNext();
    EXPECT_EQ(preview->windowTitle(), "Podgląd wydruku - CIT-8 - Zeznanie");
    preview->docPrev();
    EXPECT_EQ(preview->docCurrent(), 1);
    EXPECT_EQ(preview->pageNo(), 2) << "nothing changes before the first document";
    preview->docNext();
    EXPECT_EQ(preview->docCurrent(), 2);
    EXPECT_EQ(preview->pageNo(), 1);
    preview->docLast();
    preview->docNext();
    EXPECT_EQ(preview->docCurrent(), 3);
    EXPECT_EQ(preview->windowTitle(), "Podgląd wydruku - ORD-ZU - Uzasadnienie");

    // Ctrl+S saves the document shown, and only that one.
    QTemporaryDir folder;
    // Back to the second document, whose 3 rows make one page. The others have 2 and 3 pages, so
    // the page count of the saved file tells which document was written.
    preview->docPrev();
    {
        PresetAnswers answers;
        answers.then(saveAs(folder.filePath("Deklaracja.tif")));
        QTest::keyClick(keys(*preview), Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(tiffPages(folder.filePath("Deklaracja.tif")), 1);

    preview->closePreview();
    settle();
    for (const QsPreview::Listener& listener : {main, first, second})
        EXPECT_EQ(listener->outputPageCount(), 0);
}

TEST_F(PreviewTest, TheToolbarComesWithTheFirstActivationAndDrivesThePreview)
{
    FrmFormPreview* preview = ui::QsForm::create<FrmFormPreview>();
    windows_.append(preview);
    preview->setReport(held(120), "_MAIN");
    preview->setReport(held(3), "7");
    preview->showDoc(1);
    preview->show();
    QApplication::setActiveWindow(preview);
    // The activation is also sent directly, so the toolbar appears even where the desktop does not
    // hand activation to the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(preview, &activate);
    QToolBar* bar = preview->toolbar();
    ASSERT_TRUE(bar);
    QStringList tips;
    for (const ui::QsToolButton* button : bar->findChildren<ui::QsToolButton*>())
        tips.append(button->toolTip());
    // The list is compared in order, and findChildren() gives the buttons in the order they were
    // added, so a new or moved button has to be changed here too.
    EXPECT_EQ(tips,
        QStringList({"Poprzedni dokument", "Następny dokument", "Pierwsza strona", "Poprzednia strona",
            "Następna strona", "Ostatnia strona", "Wyświetl całą stronę", "Powiększ do szerokości strony",
            "Drukuj bieżący dokument", "Zamknij podgląd"}));
    bar->findChild<QToolButton*>("btnPageLast")->click();
    // The first document has 120 rows, so its last page is 3.
    EXPECT_EQ(preview->pageNo(), 3);
    bar->findChild<QToolButton*>("btnNextDoc")->click();
    EXPECT_EQ(preview->docCurrent(), 2);
    bar->findChild<QToolButton*>("btnWholePage")->click();
    EXPECT_EQ(preview->scalingMode(), QsPreview::wholePage);
}

/// A window that prints a list: to the PDF printer, into a preview, and the failures it reports.
class ListPrintTest : public testing::Test {
protected:
    // Members are built in the order they are declared, so the window and the folder exist before
    // the body and the print object use them.
    ListPrintTest()
        : print_(window_, printing::SettingsLayout::dataWindow())
    {
        print_.engine().reportsFolder = test::sourceFile("tests/app/printing/fixtures");
        print_.pdfFile = folder_.filePath("Lista.pdf");
    }

    /// The title and details of the error dialog that the answer saw.
    static PresetAnswers::Answer readError(QString& text)
    {
        return [&text](QDialog& dialog) {
            // Casting to a reference throws if some other dialog appears, so a wrong window cannot
            // pass for the error box.
            auto& box = dynamic_cast<ui::DlgErrorBox&>(dialog);
            text = box.title() + u'|' + box.details();
            // Pressing the button closes the box, without which the print call that opened it
            // would not return.
            PresetAnswers::pressButton(box, "Zamknij");
        };
    }

    QWidget window_;
    QTemporaryDir folder_;
    WindowPrint print_;
    printing::TableCursor cursor_ = companies(3);
};

TEST_F(ListPrintTest, PrintsASmallTemplateOnThePdfPrinterAndPreviewsIt)
{
    EXPECT_TRUE(DlgPrintForm().printerNames().contains(printing::pdfPrinterName())) << "also without any printer";
    // The printer's name is the part before the comma, as the message about a missing printer in
    // the next test shows.
    print_.settings = printing::pdfPrinterName() + ",9";
    ASSERT_TRUE(print_.printReport(companyList("Lista firm"), "Lista firm", cursor_));
    EXPECT_THAT(pdfText(print_.pdfFile).toStdString(), testing::HasSubstr("Firma 3"));

    QPointer<FrmPreview> preview = print_.printPreview(companyList("Lista firm"), "Lista firm", cursor_);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->pageCount(), 1);
    preview->closePreview();
    settle();
}

TEST_F(ListPrintTest, AMissingPrinterOrADamagedTemplateIsReportedAndLeavesNoFile)
{
    // The report is either a ready template or a name to be looked up in the reports folder, and
    // the cases use both forms.
    struct Case {
        QString settings;
        ReportSource report;
        QString details;
    };
    // Only a damaged.report stands in the fixtures folder, so the name "damaged" is found and
    // fails while being read, and "missing" is not found at all.
    const Case cases[] = {
        {"Usunięta drukarka,9", companyList("Lista"), "Drukarka nie istnieje: Usunięta drukarka"},
        {"", QString("damaged"), "PrepareReport(): Uszkodzony szablon wydruku damaged, wiersz 3"},
        {"", QString("missing"), "Nie można odnaleźć szablonu wydruku missing."},
    };
    for (const Case& c : cases) {
        print_.settings = c.settings;
        QString shown;
        {
            PresetAnswers answers;
            answers.then(readError(shown));
            EXPECT_FALSE(print_.printReport(c.report, "Lista", cursor_));
        }
        EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Wystąpił błąd podczas drukowania."));
        EXPECT_THAT(shown.toStdString(), testing::HasSubstr(c.details.toStdString()));
        {
            // Every case is run again as a preview, with fresh answers, since the two ways share
            // the details but have different titles.
            PresetAnswers answers;
            answers.then(readError(shown));
            EXPECT_FALSE(print_.printPreview(c.report, "Lista", cursor_));
        }
        EXPECT_THAT(shown.toStdString(), testing::HasSubstr("Wystąpił błąd podczas podlądu wydruku."));
        EXPECT_TRUE(QDir(folder_.path()).isEmpty()) << c.details.toStdString();
        // The templates' folder must be left unchanged as well. A new file among the fixtures has
        // to be added to this list, or every case fails.
        EXPECT_EQ(QDir(test::sourceFile("tests/app/printing/fixtures")).entryList(QDir::Files),
            QStringList({"damaged.report"}));
    }
}

TEST(EnginePreviewTest, TheEnginesOwnPreviewOpensAFrmpreviewCaptionedAsItsWindow)
{
    QWidget holder;
    holder.setWindowTitle("Lista firm");
    printing::QsPrint engine(printing::SettingsLayout::dataWindow());
    engine.reportsFolder = tarvo::test::sourceFile("tests/printing/fixtures");
    engine.loadDefault();
    printing::TableCursor cursor(
        "c_form", {"nazwa", "data", "p27", "korekta"}, {{QString("Firma"), QDate(2026, 1, 1), QString("1"), false}});
    EnginePreviews previews(holder);
    // Hidden windows are counted too, so a preview that was created but not shown, or only hidden,
    // would still be noticed.
    const auto open = [] { return QApplication::topLevelWidgets().count(); };
    const qsizetype before = open();

    EXPECT_ERROR(engine.printPreview(cursor, previews, "missing"), "PrintPreview(): ");
    // A failed preview may still be waiting for its deferred deletion, so that is carried out
    // before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open(), before) << "no window is left after a failure";
    EXPECT_FALSE(previews.lastPreview());

    ASSERT_TRUE(engine.printPreview(cursor, previews, "declaration"));
    QPointer<FrmPreview> preview = previews.lastPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    // The holder's window title reaches the listener as the name of the print job.
    EXPECT_EQ(preview->listener()->printJobName, "Lista firm");
    EXPECT_GE(preview->pageCount(), 1);
    preview->closePreview();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer clears itself when the window is destroyed, so this shows that closing frees the
    // window and does not just hide it.
    EXPECT_FALSE(preview);
}

} // namespace
} // namespace tarvo::app
