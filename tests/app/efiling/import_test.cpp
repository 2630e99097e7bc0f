// Declarations read from files onto the sending road, driven through the real form windows: a file that its schema
// accepts is stored and handed over, sent with the card, and printed with its receipt after the fetch.
#include "support/testing.h"

#include "app/declaration/form_windows.h"
#include "app/declaration/frmform.h"
#include "app/efiling/frmwizimport.h"
#include "app/efiling/frmwizodbior.h"
#include "app/efiling/frmwizwysylka.h"
#include "core/decimal.h"
#include "core/files.h"
#include "printing/printers.h"
#include "road.h"
#include "support/pki/testpki.h"

#include <QPointer>
#include <QProcess>
#include <QTest>

namespace tarvo::app {
namespace {

using testing::answer;
using testing::error;
using testing::message;

/// A CIT-8 written by its own window with what the schema asks for.
void writeReturn(DeclarationWindows& windows, const QString& file)
{
    // The file name comes in as a parameter and nothing is returned, because GoogleTest's ASSERT
    // macros work only in functions that return void.
    DeclarationWindow* made = windows.formCreate("CIT-8", "21");
    ASSERT_TRUE(made->add());
    auto* window = qobject_cast<FrmForm*>(made->widget());
    ASSERT_NE(window, nullptr);
    // The values go in through enter, one by one in this order, each with its own type: dates,
    // text, decimals and a whole number. The NIP is entered with hyphens but exported as
    // 5260001246, the form the test below searches for.
    for (const auto& [key, value] : std::vector<std::pair<QString, declaration::Value>>{
             {"c_form.info_okresod", QDate(2013, 1, 1)}, {"c_form.info_okresdo", QDate(2013, 12, 31)},
             {"c_form.info_uskid", "1471"}, {"c_form.dane_nip", "526-000-12-46"},
             {"c_form.dane_nazwa", "Przykład Sp. z o.o."}, {"c_form.dane_regon", "012345678"},
             {"c_form.dane_wojewodztwo", "MAZOWIECKIE"}, {"c_form.dane_powiat", "Warszawa"},
             {"c_form.dane_gmina", "Warszawa"}, {"c_form.dane_ulica", "Prosta"}, {"c_form.dane_nrdomu", "1"},
             {"c_form.dane_miejscowosc", "Warszawa"}, {"c_form.dane_kod", "00-001"}, {"c_form.dane_poczta", "Warszawa"},
             {"c_form.p27", 150000_dec}, {"c_form.p31", 100000.5_dec}, {"c_form.p53", 19}, {"c_form.p60", 1500_dec}})
        window->declaration().enter(key, value);
    ASSERT_TRUE(window->exportMf(file));
    made->release();
}

QString pdfText(const QString& file)
{
    // A function that returns a value cannot use ASSERT, so a failed conversion is recorded with
    // EXPECT and whatever was read, perhaps nothing, is returned.
    QProcess text;
    text.start("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

TEST(ImportWizard, AReadFileIsSentAndPrintedWithItsReceipt)
{
    testing::Road road;
    FormWindows windows([&road]() -> store::Store& { return road.store(); },
        store::SuppliedTables(store::SuppliedTables::programFolder()));
    // The import wizard stores a file through this callback, which opens the form's own window for
    // it. The lambda holds references, so the windows and the road must outlive each wizard that
    // uses the context.
    road.context().storeDeclarationFile = [&windows, &road](const QString& file) {
        return storeThroughWindow(windows, road.context().supplied, file);
    };
    QTemporaryDir folder;
    const QString valid = folder.filePath("zeznanie.xml");
    writeReturn(windows, valid);
    const QString broken = folder.filePath("zepsute.xml");
    // Cutting the ten-digit NIP to eight digits leaves a well-formed file that breaks only the
    // schema's rule for that field.
    writeFile(broken, readFile(valid).replace("5260001246", "52600012"));
    const QString foreign = folder.filePath("obce.xml");
    // Good XML again, but with a root element that belongs to no declaration form.
    writeFile(foreign, "<?xml version=\"1.0\"?><Faktura/>");

    QPointer<FrmWizImport> wizard = ui::QsForm::create<FrmWizImport>(road.context());
    // The first file is passed twice, so four names give three rows.
    wizard->addFiles({valid, broken, foreign, valid});
    EXPECT_EQ(wizard->files().size(), 3) << "a file is listed once";
    wizard->show();
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    ASSERT_EQ(wizard->activePage(), 2);
    {
        test::PresetAnswers person;
        QString details;
        person.then(error("Wystąpił błąd podczas wczytywania deklaracji.", &details))
            .then(answer("Chcesz kontynuować wczytywanie pozostałych deklaracji?", true));
        QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
        EXPECT_THAT(details.toStdString(), ::testing::HasSubstr("nie został wczytany"));
    }
    EXPECT_EQ(wizard->activePage(), 4);
    // Three listed files give one import and two errors. After the error the run goes on because
    // the question is answered yes.
    EXPECT_EQ(wizard->docImported(), 1);
    EXPECT_EQ(wizard->docError(), 2);
    const std::string report = wizard->report().toStdString();
    EXPECT_THAT(report, ::testing::HasSubstr("Wczytano jako CIT-8 (21) i przekazano do wysyłki"));
    EXPECT_THAT(report, ::testing::HasSubstr("Status operacji: Błąd"));
    ASSERT_EQ(wizard->stored().size(), 1) << "a file that fails its schema is not stored";
    const int frmid = wizard->stored().front();
    wizard->release();
    store::Declaration stored = road.declaration(frmid);
    EXPECT_EQ(stored.sendstat, efiling::sendstat::handedOver);
    // An imported declaration is tied to no company of the store, even though its XML carries the
    // taxpayer's data.
    EXPECT_FALSE(stored.firid.has_value());
    // The full NIP in the stored XML shows that the valid file was taken and not the shortened
    // copy.
    EXPECT_THAT(stored.formmf.value_or("").toStdString(), ::testing::HasSubstr("5260001246"));

    // Sent with the card and fetched: the declaration prints through its own window, then its receipt.
    {
        test::PresetAnswers person;
        person.then(message("Łączysz się z serwerem testowym!"));
        QPointer<FrmWizWysylka> sending = ui::QsForm::create<FrmWizWysylka>(road.context());
        // With a single frmid the wizard skips its list, so consent and PIN can be given at once
        // and one click on Next sends.
        sending->requery(frmid);
        sending->show();
        sending->consent()->setChecked(true);
        QTest::keyClicks(sending->pinBox(), test::SoftHsmCard::userPin);
        QTest::mouseClick(sending->btnNext(), Qt::LeftButton);
        EXPECT_EQ(sending->cntDocSuccess(), 1);
        sending->release();
    }
    EXPECT_EQ(road.declaration(frmid).sendstat, efiling::sendstat::sent);
    // The receipt wizard prints declarations through this callback, so it has to be set before the
    // print run. Each call opens a window of the right form and version, prints and releases it,
    // and passes the result back to the wizard.
    road.context().printDeclaration = [&windows](
                                          int key, const QString& typ, const QString& wer, const QString& settings) {
        DeclarationWindow* window = windows.formCreate(typ, wer);
        const bool printed = window->printForm(key, settings);
        window->release();
        return printed;
    };
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
    QPointer<FrmWizOdbior> receipts = ui::QsForm::create<FrmWizOdbior>(road.context());
    receipts->requery(frmid);
    receipts->show();
    QTest::mouseClick(receipts->btnNext(), Qt::LeftButton);
    ASSERT_EQ(receipts->activePage(), 4);
    ASSERT_EQ(receipts->docSuccess(), 1);
    receipts->print().settings = printing::pdfPrinterName() + ",9";
    receipts->setPrintScope(1);
    QTest::mouseClick(receipts->btnNext(), Qt::LeftButton);
    // Scope 1 prints two documents for the one declaration: the form itself and its receipt.
    EXPECT_EQ(receipts->docPrinted(), 2);
    receipts->release();
    qputenv("HOME", oldHome);
    // The copy read after the import predates the sending, so it is read again for the accepted
    // state and for the reference number used below.
    stored = road.declaration(frmid);
    EXPECT_EQ(stored.sendstat, efiling::sendstat::accepted);

    QStringList printed = QDir(home.filePath("Documents")).entryList({"*.pdf"}, QDir::Files, QDir::Time);
    ASSERT_EQ(printed.size(), 2);
    QString all;
    // The texts of both files are joined, so the checks do not depend on which document was
    // printed first.
    for (const QString& file : printed)
        all += pdfText(home.filePath("Documents/" + file));
    // This is field p27, entered as 150000 and printed with a space between the thousands.
    EXPECT_THAT(all.toStdString(), ::testing::HasSubstr("150 000"));
    EXPECT_THAT(all.toStdString(), ::testing::HasSubstr(stored.refid->toStdString()));
}

} // namespace
} // namespace tarvo::app
