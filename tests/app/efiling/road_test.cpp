// The e-filing windows driven as a person drives them, from the hand-over through signing with the card, sending,
// a restart, fetching the receipt and viewing it, to rejection and withdrawal.
#include "support/testing.h"

#include "app/efiling/certificate_dialogs.h"
#include "app/efiling/frmdeklaracja.h"
#include "app/efiling/frmupo.h"
#include "app/efiling/frmwizodbior.h"
#include "app/efiling/frmwizwysylka.h"
#include "app/efiling/panwysylka.h"
#include "app/printing/preview.h"
#include "core/files.h"
#include "printing/printers.h"
#include "road.h"
#include "support/pki/testpki.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTest>

namespace tarvo::app {
namespace {

using testing::answer;
using testing::message;

// Each sending run on the context of Road, whose gate is T, has to answer this message before its
// other dialogs. The fetching runs below queue no answer for it.
const QString testGateway = QStringLiteral("Łączysz się z serwerem testowym!");

// The caller ends the panel with release(). The tests keep it in a QPointer, which turns null if
// the window is deleted earlier.
PanWysylka* openPanel(EfilingContext& context)
{
    auto* panel = ui::QsForm::create<PanWysylka>(context);
    panel->requery(PanWysylka::allStates, QStringLiteral("202501"));
    return panel;
}

/// Signs with the card's PIN given on the start page, and leaves the wizard on its summary with its report.
std::function<void(QWidget&)> signAndSend(QString* report, int* sent = nullptr)
{
    // Only the pointers are captured, so the report and the counter must outlive the window.
    // Either may be null when the test does not need it.
    return [report, sent](QWidget& window) {
        // A cast to a reference throws std::bad_cast if another window has opened, so the steps
        // below never run on the wrong one.
        auto& wizard = dynamic_cast<FrmWizWysylka&>(window);
        EXPECT_EQ(wizard.windowTitle(), "e-Deklaracje - wysyłka deklaracji - bramka testowa");
        // Page 1 shows up only when the wizard starts from the list; opened for a single
        // declaration it begins on page 2, as the SendingWizard test checks.
        if (wizard.activePage() == 1)
            QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
        // ASSERT returns from this lambda only, not from the test, so the tests also check the
        // outcome after the wizard has closed.
        ASSERT_EQ(wizard.activePage(), 2);
        EXPECT_EQ(wizard.btnNext()->text(), "&Podpisz i wyślij");
        EXPECT_FALSE(wizard.pinBox()->isEnabled()) << "no PIN without the consent";
        // The tick must come before the typing, because the PIN box stays disabled without the
        // consent.
        wizard.consent()->setChecked(true);
        QTest::keyClicks(wizard.pinBox(), test::SoftHsmCard::userPin);
        // Signing and sending finish within this click: the next line already expects the summary
        // page.
        QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
        EXPECT_EQ(wizard.activePage(), 4);
        EXPECT_EQ(wizard.btnCancel()->text(), "Zamknij");
        EXPECT_TRUE(wizard.pinBox()->text().isEmpty()) << "the PIN is not kept";
        // The results are copied before the click that closes the wizard.
        if (report)
            *report = wizard.report();
        if (sent)
            *sent = wizard.cntDocSuccess();
        QTest::mouseClick(wizard.btnCancel(), Qt::LeftButton);
    };
}

// Drives the receipt wizard as signAndSend() drives the sending one, through pages 1, 2 and 4, but
// without consent or PIN. Both pointers must outlive the window and may be null.
std::function<void(QWidget&)> fetch(QString* report, int* fetched = nullptr)
{
    return [report, fetched](QWidget& window) {
        auto& wizard = dynamic_cast<FrmWizOdbior&>(window);
        if (wizard.activePage() == 1)
            QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
        ASSERT_EQ(wizard.activePage(), 2);
        QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
        EXPECT_EQ(wizard.activePage(), 4);
        if (report)
            *report = wizard.report();
        if (fetched)
            *fetched = wizard.docSuccess();
        QTest::mouseClick(wizard.btnCancel(), Qt::LeftButton);
    };
}

// Follows one declaration through its whole life. After the restart only the stored record and the
// gateway's own memory link the receipt to the sending, so the refid written while sending has to
// be right for the fetch to succeed.
TEST(EfilingWindows, ADeclarationIsSentWithTheCardAndItsReceiptFetchedAfterARestart)
{
    testing::Road road;
    const int frmid = road.handOver();
    QPointer<PanWysylka> panel = openPanel(road.context());
    ASSERT_EQ(panel->rowCount(), 1);
    // Column 3 shows the state as text. The same cell is read again after the sending.
    EXPECT_EQ(panel->grid()->model()->index(0, 3).data().toString(), "do wysłania");
    EXPECT_EQ(panel->summary(), "Znaleziono 1 pozycję");

    QString report;
    int sent = 0;
    {
        // The answers are queued before sendDoc(), because its dialogs open inside that call. The
        // block ends their life before the next step queues its own.
        test::PresetAnswers person;
        person.then(message(testGateway)).window(signAndSend(&report, &sent));
        // True works on the whole list, false on the current row: the withdrawal test sends two
        // declarations with one true call and uses false after locate().
        panel->sendDoc(true);
    }
    EXPECT_EQ(sent, 1);
    store::Declaration stored = road.declaration(frmid);
    EXPECT_EQ(stored.sendstat, efiling::sendstat::sent);
    EXPECT_EQ(stored.gate, "T");
    // ASSERT here, because front() on an empty list is undefined.
    ASSERT_EQ(road.gateway().received().size(), 1);
    EXPECT_TRUE(road.gateway().received().front().accepted) << road.gateway().received().front().check.toStdString();
    EXPECT_EQ(stored.refid, road.gateway().received().front().refId);
    EXPECT_THAT(report.toStdString(), ::testing::HasSubstr("  Status operacji: Sukces"));
    EXPECT_THAT(report.toStdString(), ::testing::HasSubstr(("    Identyfikator: " + *stored.refid).toStdString()));
    // No requery() was called since the sending, so the panel has refreshed its row by itself.
    EXPECT_EQ(panel->grid()->model()->index(0, 3).data().toString(), "wysłana");
    // Released before reopen(), which destroys the context that the panel was made on.
    panel->release();

    road.reopen();
    panel = openPanel(road.context());
    ASSERT_EQ(panel->rowCount(), 1);
    int fetched = 0;
    {
        test::PresetAnswers person;
        person.window(fetch(&report, &fetched));
        panel->getUpo(true);
    }
    EXPECT_EQ(fetched, 1);
    stored = road.declaration(frmid);
    EXPECT_EQ(stored.sendstat, efiling::sendstat::accepted);
    EXPECT_TRUE(stored.recvdate.has_value());
    EXPECT_THAT(report.toStdString(), ::testing::HasSubstr("Potwierdzenie odebrane, podpis zweryfikowany"));
    EXPECT_EQ(panel->rowCount(), 0) << "an accepted declaration leaves the list";

    // Fetched again after the question, the answer is stored as for any other declaration.
    panel->requery(efiling::sendstat::accepted, stored.sentdate->toString("yyyyMM"));
    // The accepted declaration had left the list, so the panel was asked for that state in the
    // month of the sending, not in the declaration's own period. locate() then makes its row the
    // current one for getUpo(false).
    ASSERT_TRUE(panel->locate(frmid));
    {
        test::PresetAnswers person;
        // The question comes first and the wizard opens only after "Tak", so the answers are
        // queued in that order.
        person.then(answer("Czy chcesz ponownie pobrać potwierdzenie tej deklaracji?", true)).window(fetch(nullptr));
        panel->getUpo(false);
    }
    EXPECT_EQ(road.declaration(frmid).sendstat, efiling::sendstat::accepted);
    EXPECT_FALSE(road.declaration(frmid).upo.value_or(QString()).isEmpty());
    panel->release();

    QPointer<FrmUpo> viewer = ui::QsForm::create<FrmUpo>(road.context());
    ASSERT_TRUE(viewer->requery(frmid));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Poświadczenie odbioru UPO - Zeznanie");
    EXPECT_EQ(viewer->fields().numerReferencyjny, stored.refid);
    EXPECT_EQ(viewer->fields().przyjeto, 1);
    EXPECT_TRUE(viewer->sigStatus()) << viewer->sigStatusInfo().toStdString();
    QTemporaryDir folder;
    const QString file = folder.filePath("upo.xml");
    EXPECT_TRUE(viewer->exportUpo(file));
    const QString exported = QString::fromUtf8(readFile(file));
    // MatchesRegex must match the whole string, hence only the first line is passed. The dots
    // around the version and the encoding accept either kind of quote.
    EXPECT_THAT(exported.section(u'\n', 0, 0).toStdString(),
        ::testing::MatchesRegex("<\\?xml version=.1\\.0. encoding=.UTF-8.\\?>"));
    EXPECT_TRUE(exported.contains(*stored.refid));
    // Its menu previews the receipt that it shows.
    QAction* preview = nullptr;
    // The action is found by its caption, so renaming the menu item fails the ASSERT below instead
    // of triggering another action.
    for (QAction* item : viewer->menuBar()->findChildren<QAction*>())
        if (item->text() == "Podgląd wydruku")
            preview = item;
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    QPointer<FrmPreview> shown;
    // The preview opens as a window of its own and is not handed back, so it is looked for among
    // the top-level ones. Hidden windows are passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<FrmPreview*>(window); candidate && candidate->isVisible())
            shown = candidate;
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown->pageCount(), 1);
    shown->release();
    viewer->release();

    // Printed without being shown, as a print run after fetching prints it.
    viewer = ui::QsForm::create<FrmUpo>(road.context());
    // The target file has to be set before printForm() runs. That call gets the key itself, so
    // this new viewer needs no requery() and stays hidden.
    viewer->print().pdfFile = folder.filePath("upo.pdf");
    ASSERT_TRUE(viewer->printForm(frmid, printing::pdfPrinterName() + ",9"));
    EXPECT_FALSE(viewer->isVisible());
    QProcess text;
    // Needs pdftotext on the path: if it cannot start, waitForFinished() returns false and the
    // test stops there. The last argument sends the text to standard output, from which it is read
    // below.
    text.start("pdftotext", {"-layout", viewer->print().pdfFile, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_THAT(printed.toStdString(), ::testing::HasSubstr(stored.refid->toStdString()));
    EXPECT_THAT(printed.toStdString(), ::testing::HasSubstr("dokument został zarejestrowany w systemie MF"));
    viewer->release();

    QPointer<FrmDeklaracja> properties = ui::QsForm::create<FrmDeklaracja>(road.context());
    ASSERT_TRUE(properties->edit(frmid));
    // Two signatures are checked apart: the one made with the card on the declaration, and the
    // gateway's on the receipt.
    EXPECT_EQ(properties->signature().status, "Podpis prawidłowy") << properties->signature().statusInfo.toStdString();
    EXPECT_EQ(properties->receipt().status, "Podpis prawidłowy");
    // The description of an accepted declaration is still the user's to change; what its sending learnt stays.
    const store::Declaration before = road.declaration(frmid);
    properties->opisBox()->setText("Zeznanie za 2025");
    ASSERT_TRUE(properties->save());
    properties->release();
    // Read from the store again, so the comparison with the earlier copy shows what save() really
    // wrote: a new opis, with the state, the receipt and the refid untouched.
    const store::Declaration renamed = road.declaration(frmid);
    EXPECT_EQ(renamed.opis, "Zeznanie za 2025");
    EXPECT_EQ(renamed.sendstat, efiling::sendstat::accepted);
    EXPECT_EQ(renamed.upo, before.upo);
    EXPECT_EQ(renamed.refid, before.refid);
}

// Both a rejected declaration and one still waiting for its receipt can be withdrawn, and each
// then loses its refid and mfstatus.
TEST(EfilingWindows, ARejectedDeclarationAndOneSentToTheTestGatewayAreWithdrawn)
{
    testing::Road road;
    const int rejected = road.handOver("Q", "Odrzucona");
    const int waiting = road.handOver("Q", "Czeka");
    // The script holds one answer, so it meets the declaration handed over first; the second send
    // gets the gateway's normal reply. Swapping the two handOver() calls would swap the expected
    // states.
    road.gateway().scriptSends({409});
    QPointer<PanWysylka> panel = openPanel(road.context());
    {
        test::PresetAnswers person;
        person.then(message(testGateway)).window(signAndSend(nullptr));
        panel->sendDoc(true);
    }
    EXPECT_EQ(road.declaration(rejected).sendstat, efiling::sendstat::rejected);
    EXPECT_EQ(road.declaration(waiting).sendstat, efiling::sendstat::sent);
    ASSERT_TRUE(panel->locate(rejected));
    EXPECT_EQ(panel->grid()->currentIndex().siblingAtColumn(3).data().toString(), "odrzucona");
    {
        // Both calls are refused with a message alone. No window answer is queued, since neither
        // wizard may open for a rejected declaration.
        test::PresetAnswers person;
        person.then(message("Ta deklaracja nie może być ponownie wysłana."));
        person.then(message("Nie można pobrać potwierdzenia tej deklaracji."));
        panel->sendDoc(false);
        panel->getUpo(false);
    }
    for (int frmid : {rejected, waiting}) {
        // Located anew on each pass, because the previous withdrawal changed the list and Delete
        // acts on the current row.
        ASSERT_TRUE(panel->locate(frmid));
        test::PresetAnswers person;
        person.then(answer("Chcesz usunąć wybraną deklarację z listy wysyłkowej?", true));
        // The key goes to the grid, where a user's key press would land, so the panel's handling
        // of Delete is tested along with the withdrawal.
        QTest::keyClick(panel->grid(), Qt::Key_Delete);
        const store::Declaration stored = road.declaration(frmid);
        EXPECT_EQ(stored.sendstat, efiling::sendstat::notHandedOver);
        EXPECT_FALSE(stored.refid.has_value());
        EXPECT_FALSE(stored.mfstatus.has_value());
    }
    EXPECT_EQ(panel->rowCount(), 0);
    panel->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

/// Without a remembered certificate the wizard asks for one among the card's, and without the consent the card's
/// PIN is asked for when the key is opened.
TEST(SendingWizard, AsksForTheCertificateAndThenForThePin)
{
    testing::Road road;
    const int frmid = road.handOver();
    CertificateDialogs dialogs;
    // Road fills in the signer's thumbprint, and with it the wizard would have no reason to ask.
    road.context().certificateHash.clear();
    // The choice outlives the run in the main window's option, from which the next run starts.
    QString kept = QStringLiteral("stale");
    road.context().storedCertificate = [] { return QString(); };
    // The string starts as "stale", so the check at the end passes only if this callback ran and
    // brought the chosen thumbprint.
    road.context().keepCertificate = [&kept](const QString& thumbprint) { kept = thumbprint; };
    road.context().certificateDialogs = &dialogs;
    road.context().pins = &dialogs;
    test::PresetAnswers person;
    // Four dialogs are answered in the order they appear: the gateway message, the missing
    // certificate, the card's certificate list and the PIN.
    person.then(message(testGateway))
        .then(message("Nie został wybrany certyfikat do podpisu."))
        .then([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "dlgCertyfikaty");
            test::PresetAnswers::pressButton(dialog, "Wybierz");
        })
        .then([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "dlgPin");
            auto* box = dialog.findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->echoMode(), QLineEdit::Password);
            QTest::keyClicks(box, test::SoftHsmCard::userPin);
            test::PresetAnswers::pressButton(dialog, "OK");
        });
    QPointer<FrmWizWysylka> wizard = ui::QsForm::create<FrmWizWysylka>(road.context());
    wizard->requery(frmid);
    wizard->show();
    ASSERT_EQ(wizard->activePage(), 2) << "opened for one declaration";
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    // The first click is used up by choosing the certificate, so the wizard stays on page 2. Only
    // the second click signs and asks for the PIN.
    EXPECT_EQ(wizard->activePage(), 2);
    EXPECT_EQ(wizard->certificateHash(), testing::Road::signerThumbprint());
    EXPECT_FALSE(wizard->certificateCName().isEmpty());
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 4);
    EXPECT_EQ(wizard->cntDocSuccess(), 1);
    wizard->release();
    // Runs pending events before the checks, so that anything the closing left to the event loop
    // is done by then.
    QApplication::processEvents();
    EXPECT_EQ(road.context().certificateHash, testing::Road::signerThumbprint()) << "written back on closing";
    EXPECT_EQ(kept, testing::Road::signerThumbprint());
    EXPECT_EQ(road.declaration(frmid).sendstat, efiling::sendstat::sent);
}

} // namespace
} // namespace tarvo::app
