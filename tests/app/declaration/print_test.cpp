// Printing from the declaration window: a CIT-8 return with a sheet on the PDF printer, its preview, a stored return
// printed without a window, and a printer that is gone.
#include "support/testing.h"

#include "window_fixture.h"

#include "forms/registry.h"
#include "printing/declaration_template.h"
#include "printing/printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tarvo::app::test {
namespace {

// Prints CIT-8 returns to PDF files and reads them back with the pdftotext program, which has to
// be installed. The fixture writes the form templates to a temporary folder, and openCit8() points
// each window's print engine and output file there. filledReturn() stores a return with one sheet
// for the cases to print, preview or load again by its id. Where a case opens another window after
// releasing one, settle() comes between, so that the first is really gone.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Windows released go now.
void settle()
{
    // Objects released with deleteLater() wait for an event loop, and none runs here between the
    // steps. Sending the deferred deletions directly, with null for every receiver, destroys them
    // at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PrintFromWindow : public WindowFixture {
protected:
    PrintFromWindow()
    {
        suppliedSchemas();
        // The templates as the build lays them out beside the program: a name that several forms give is the
        // first one's.
        for (const declaration::RegisteredForm& registered : forms::registry().forms())
            for (const printing::Template& report : printing::formTemplates(*registered.form)) {
                if (QFile::exists(reports_.filePath(report.name() + ".report")))
                    continue;
                QFile file(reports_.filePath(report.name() + ".report"));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(report.toText().toUtf8());
            }
    }

    FrmForm* openCit8()
    {
        FrmForm* window = open(forms::registry().find("CIT-8", 21));
        window->print().engine().reportsFolder = reports_.path();
        // The PDF goes to the temporary folder too, so it disappears with the fixture. Every
        // window opened needs this setting, a reopened one as well.
        window->print().pdfFile = reports_.filePath("Zeznanie.pdf");
        return window;
    }

    /// A new return with amounts on its main page and one CIT-D sheet, stored.
    FrmForm* filledReturn()
    {
        FrmForm* window = openCit8();
        EXPECT_TRUE(window->addDeclaration());
        type(*window, "c_form.p27", "1000");
        type(*window, "c_form.p31", "1500,5");
        EXPECT_TRUE(window->addZal("CIT-D"));
        // The added sheet becomes the active document, so its key can be taken here for the cases
        // that show or expect it later.
        sheet_ = window->activeDok();
        type(*window, "c_citd.p23", "2345,67");
        // The answer is queued before save(), which opens the question it is meant for.
        answers_.press("Zapisz");
        EXPECT_TRUE(window->save());
        return window;
    }

    QTemporaryDir reports_;
    QString sheet_;
};

TEST_F(PrintFromWindow, PrintsTheReturnAndThenItsSheetWithEveryValueEntered)
{
    FrmForm* window = filledReturn();
    window->print().settings = printing::pdfPrinterName();
    // Returns to the main document, since adding the sheet left the sheet shown. Both documents
    // are printed all the same.
    window->showDok();
    ASSERT_TRUE(window->printReport()) << testing::PrintToString(said_);
    // The first document takes the file name as given and the second gets -2 before the extension.
    // Amounts come out grouped and with two decimals: 1500,5 is printed as 1 500,50.
    const QString main = pdfText(reports_.filePath("Zeznanie.pdf"));
    const QString sheet = pdfText(reports_.filePath("Zeznanie-2.pdf"));
    EXPECT_THAT(main.toStdString(), testing::HasSubstr("1 000"));
    EXPECT_THAT(main.toStdString(), testing::HasSubstr("1 500,50"));
    EXPECT_THAT(sheet.toStdString(), testing::HasSubstr("2 345,67"));
    EXPECT_THAT(sheet.toStdString(), testing::HasSubstr("Informacja CIT-D"));

    // Only the document shown, once the print dialog has chosen it.
    QFile::remove(reports_.filePath("Zeznanie.pdf"));
    window->showDok(sheet_);
    ASSERT_TRUE(window->printReport(window->print().settings, false, window->activeDok()));
    // Printed alone, the sheet is the first document and lands in Zeznanie.pdf without a suffix.
    // The earlier file was removed so that its text could not be read by mistake.
    EXPECT_THAT(pdfText(reports_.filePath("Zeznanie.pdf")).toStdString(), testing::HasSubstr("2 345,67"));
}

TEST_F(PrintFromWindow, ThePreviewHoldsOneDocumentEachAndStandsOnTheOneShown)
{
    FrmForm* window = filledReturn();
    ASSERT_TRUE(window->printPreview()) << testing::PrintToString(said_);
    QPointer<FrmFormPreview> preview = window->lastPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->docKeys(), QStringList({"_MAIN", sheet_}));
    // Documents are counted from 1, so the sheet, second after _MAIN, is 2.
    EXPECT_EQ(preview->docCurrent(), 2);
    EXPECT_GE(preview->pageCount(), 1);
    if (!qEnvironmentVariableIsEmpty("KEEP"))
        preview->grab().save(QDir::temp().filePath("tarvo-declaration-preview.png"));
    preview->closePreview();

    // With printAllDok off, the preview holds just the document shown, here the main one.
    window->print().printAllDok = false;
    window->showDok();
    ASSERT_TRUE(window->printPreview());
    ASSERT_TRUE(window->lastPreview());
    EXPECT_EQ(window->lastPreview()->docKeys(), QStringList({"_MAIN"}));
    window->lastPreview()->closePreview();
    settle();
}

TEST_F(PrintFromWindow, AStoredReturnPrintsWithoutAWindowAndAMissingPrinterIsNamed)
{
    const int frmid = filledReturn()->formId();
    window_->release();
    settle();

    FrmForm* hidden = openCit8();
    // The return is loaded by its id into a window that is never shown and is left read-only.
    ASSERT_TRUE(hidden->printForm(frmid, printing::pdfPrinterName()));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(hidden->isReadOnly());
    EXPECT_THAT(pdfText(reports_.filePath("Zeznanie-2.pdf")).toStdString(), testing::HasSubstr("2 345,67"));

    answer("Zamknij");
    EXPECT_FALSE(hidden->printForm(frmid, "Drukarka, której nie ma"));
    // The settings are a comma-separated text that begins with the printer's name, so the name
    // given is cut at its comma and the message speaks of Drukarka alone.
    EXPECT_THAT(said_,
        testing::Contains("Wystąpił błąd podczas drukowania | Nie można odnaleźć zapamiętanej drukarki: "
                          "Drukarka. Proszę w ustawieniach drukowania formularza wybrać inną drukarkę."));
}

TEST_F(PrintFromWindow, OnlyThePrinterPaperAndMarginsOutliveTheWindow)
{
    FrmForm* window = openCit8();
    EXPECT_TRUE(window->print().settings.isEmpty()) << "a window opened for the first time keeps nothing";
    // What the form presets on its print job.
    EXPECT_EQ(window->print().engine().setup().duplex, 2);
    EXPECT_TRUE(window->print().engine().setup().rotateReport);
    EXPECT_EQ(window->print().engine().reportTitle, "Zeznanie CIT-8");
    // Twelve fields: the printer, five empty ones, then 3, 150, 80, 0, 2, 3. Nine are expected
    // back, so the last three are dropped and fields 6 to 8 still read 3, 150, 80.
    window->print().settings = printing::pdfPrinterName() + ",,,,,,3,150,80,0,2,3";
    window->print().printAllDok = false;
    window->release();
    settle();

    FrmForm* reopened = openCit8();
    const QStringList kept = reopened->print().settings.split(u',');
    ASSERT_EQ(kept.size(), 9) << reopened->print().settings.toStdString();
    EXPECT_EQ(kept.front(), printing::pdfPrinterName());
    EXPECT_EQ(kept.mid(6), QStringList({"3", "150", "80"}));
    // It was switched off in the first window and is on again in the new one: this choice is not
    // kept.
    EXPECT_TRUE(reopened->print().printAllDok);
}

} // namespace
} // namespace tarvo::app::test
