// What the sending windows do when the gateway or the store fails them: the declaration stays as it was, the run
// says why, and an accepted declaration is never forgotten.
#include "support/testing.h"

#include "app/efiling/frmwizodbior.h"
#include "app/efiling/frmwizwysylka.h"
#include "core/error.h"
#include "printing/printers.h"
#include "road.h"
#include "support/pki/testpki.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace tarvo::app {
namespace {

using testing::answer;
using testing::error;
using testing::message;
using Misbehaviour = test::StandInGateway::Misbehaviour;

// Each sending run in this file meets this notice as its first dialog, while the receipt runs
// preset none. A test that sends therefore queues it before the wizard is driven.
const QString testGateway = QStringLiteral("Łączysz się z serwerem testowym!");

/// A wizard made, read and driven to its summary page, which its caller then looks at.
template <typename Wizard>
QPointer<Wizard> runToSummary(EfilingContext& context)
{
    // Key 0 names no single declaration, so the wizard starts at its list and needs two clicks on
    // Next. The import test passes a real frmid to requery and reaches the end with one click. The
    // QPointer turns null by itself should the window be destroyed.
    QPointer<Wizard> wizard = ui::QsForm::create<Wizard>(context);
    wizard->requery(0);
    wizard->show();
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    // The consent box and the PIN box are asked for in the sending wizard only. With if constexpr
    // the branch is not even instantiated for FrmWizOdbior, so that class need not have these
    // members.
    if constexpr (std::is_same_v<Wizard, FrmWizWysylka>) {
        wizard->consent()->setChecked(true);
        QTest::keyClicks(wizard->pinBox(), test::SoftHsmCard::userPin);
    }
    // This click does the whole run: sending or fetching is over when it returns, and the summary,
    // page 4, is checked at once. Dialogs of the run must therefore be preset before the helper is
    // called. Page 4 is reached after a failed run as well.
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 4);
    return wizard;
}

// One way for an answer to go wrong. The name becomes the last part of the test's name, so it has
// to be unique within the suite.
struct BadAnswer {
    const char* name;
    std::optional<Misbehaviour> misbehaviour; ///< none: the connection is refused
};

class GatewayFault : public ::testing::TestWithParam<BadAnswer> {};

/// Whatever breaks the answer to a send or to a receipt request, the declaration stays as it was and the run's
/// report holds the error.
TEST_P(GatewayFault, LeavesTheDeclarationAsItWasWithTheErrorInTheReport)
{
    testing::Road road;
    const int frmid = road.handOver();
    // The whole declaration is kept, not just its state, so that the comparison after the failed
    // run notices a change in whichever field it compares.
    const store::Declaration before = road.declaration(frmid);
    if (GetParam().misbehaviour)
        road.gateway().misbehaveOnce(*GetParam().misbehaviour);
    else
        road.context().settings.testAddress = QStringLiteral("http://127.0.0.1:1/uslugi");
    QString details;
    {
        // The answers stand in the order the dialogs come up: the notice, the error, then the
        // question whether to go on. The question comes even though the road holds one
        // declaration. The error's details are written to the variable outside the block, to be
        // checked after the run.
        test::PresetAnswers person;
        person.then(message(testGateway))
            .then(error("Wystąpił bład podczas wysyłania deklaracji.", &details))
            .then(answer("Chcesz kontynuować wysyłanie deklaracji?", true));
        QPointer<FrmWizWysylka> wizard = runToSummary<FrmWizWysylka>(road.context());
        EXPECT_EQ(wizard->cntDocSuccess(), 0);
        // The leading spaces belong to the expected text: the report aligns its labels on the
        // colon, so a changed label width fails here too.
        EXPECT_THAT(wizard->report().toStdString(), ::testing::HasSubstr("  Status operacji: Błąd"));
        EXPECT_THAT(wizard->report().toStdString(), ::testing::HasSubstr("             Opis: Błąd: "));
        wizard->release();
    }
    EXPECT_FALSE(details.isEmpty());
    EXPECT_EQ(road.declaration(frmid), before);

    // The same declaration, sent properly, then waits for a receipt that the gateway answers badly.
    road.context().settings.testAddress = road.gateway().address().toString();
    {
        test::PresetAnswers person;
        person.then(message(testGateway));
        runToSummary<FrmWizWysylka>(road.context())->release();
    }
    // This is the new baseline for the second half. The check is an ASSERT because a declaration
    // that was not sent has no receipt to ask for, and the rest would fail for the wrong reason.
    const store::Declaration sent = road.declaration(frmid);
    ASSERT_EQ(sent.sendstat, efiling::sendstat::sent);
    if (GetParam().misbehaviour)
        road.gateway().misbehaveOnce(*GetParam().misbehaviour);
    else
        road.context().settings.testAddress = QStringLiteral("http://127.0.0.1:1/uslugi");
    {
        // Fetching shows no test gateway notice, so the error is the first dialog here. Answering
        // no ends the run, yet the wizard still gets to its summary and counts the one error.
        test::PresetAnswers person;
        person.then(error("Wystąpił bład podczas pobierania potwierdzenia."))
            .then(answer("Chcesz kontynuować pobieranie pozostałych potwierdzeń?", false));
        QPointer<FrmWizOdbior> wizard = runToSummary<FrmWizOdbior>(road.context());
        EXPECT_EQ(wizard->docError(), 1);
        EXPECT_THAT(wizard->report().toStdString(), ::testing::HasSubstr("             Opis: Błąd: "));
        wizard->release();
    }
    // A failed fetch must leave the sent state and the reference number in place, since the number
    // is what ties the declaration to its receipt.
    EXPECT_EQ(road.declaration(frmid), sent);
}

// The last argument turns each case's name into the test's suffix, such as
// Answers/GatewayFault.<test>/SoapFault. GoogleTest accepts only letters, digits and underscores
// there, so a new case needs a name without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Answers, GatewayFault,
    ::testing::Values(BadAnswer{"Refused", std::nullopt}, BadAnswer{"SoapFault", Misbehaviour::SoapFault},
        BadAnswer{"HtmlPage", Misbehaviour::HtmlPage}, BadAnswer{"HalfAnswer", Misbehaviour::HalfAnswer},
        BadAnswer{"ServerError", Misbehaviour::ServerError}),
    [](const auto& info) { return std::string(info.param.name); });

/// A store whose next writes of sending fields fail.
class FailingStore : public store::Store {
public:
    // The real store is borrowed, not owned, and has to outlive this object.
    explicit FailingStore(store::Store& real)
        : real_(real)
    {
    }
    // How many of the next recordSending calls are to fail. Each failing call takes one off: with
    // 2, the first two calls throw and the third reaches the real store.
    int failures = 0;

    Kind kind() const override { return real_.kind(); }
    std::vector<store::CompanyListRow> companies(const store::CompanyQuery& query) const override
    {
        return real_.companies(query);
    }
    QStringList companyGroups() const override { return real_.companyGroups(); }
    store::Company company(int firid) const override { return real_.company(firid); }
    int addCompany(const store::Company& company) override { return real_.addCompany(company); }
    void saveCompany(const store::Company& asRead, const store::Company& edited) override
    {
        real_.saveCompany(asRead, edited);
    }
    void deleteCompany(const store::Company& asRead) override { real_.deleteCompany(asRead); }
    std::vector<store::DeclarationListRow> declarations(const store::DeclarationQuery& query) const override
    {
        return real_.declarations(query);
    }
    store::Declaration declaration(int frmid) const override { return real_.declaration(frmid); }
    std::pair<std::optional<QString>, std::optional<QString>> periodRange() const override
    {
        return real_.periodRange();
    }
    int addDeclaration(const store::Declaration& declaration) override { return real_.addDeclaration(declaration); }
    void saveProperties(const store::Declaration& asRead, const store::Declaration& edited) override
    {
        real_.saveProperties(asRead, edited);
    }
    void saveDeclaration(const store::Declaration& asRead, const store::Declaration& edited) override
    {
        real_.saveDeclaration(asRead, edited);
    }
    void deleteDeclaration(const store::Declaration& asRead) override { real_.deleteDeclaration(asRead); }
    void handOver(const store::Declaration& asRead) override { real_.handOver(asRead); }
    void withdraw(const store::Declaration& asRead) override { real_.withdraw(asRead); }
    // The one method that does more than forward. It throws before the real store is touched, so a
    // failed call leaves the stored declaration exactly as it was.
    void recordSending(const store::Declaration& asRead, const store::SendingRecord& record) override
    {
        if (failures > 0) {
            --failures;
            throw Error("Dysk jest pełny.");
        }
        real_.recordSending(asRead, record);
    }

private:
    store::Store& real_;
};

/// The gateway accepted the declaration: its reference number must not be thrown away by a failing save, which
/// would invite a second filing. One failure is overcome; two leave an error that says it was sent and gives the
/// number.
TEST(SendingWizard, KeepsOrReportsTheReferenceNumberWhenTheSaveAfterAnAcceptanceFails)
{
    testing::Road road;
    FailingStore failing(road.store());
    // The wizard writes through the failing store, while the checks below read through the road.
    // As this context is put together by hand, the signer's certificate has to be set on it
    // separately.
    EfilingContext context{failing, road.context().settings};
    context.certificateHash = testing::Road::signerThumbprint();

    const int once = road.handOver();
    // The first save throws and brings the count to 0, so the second attempt gets through. No
    // error dialog is preset, because a failure that was overcome is not shown to the user.
    failing.failures = 1;
    {
        test::PresetAnswers person;
        person.then(message(testGateway));
        runToSummary<FrmWizWysylka>(context)->release();
    }
    EXPECT_EQ(road.declaration(once).sendstat, efiling::sendstat::sent);
    EXPECT_EQ(road.declaration(once).refid, road.gateway().received().back().refId);

    const int twice = road.handOver();
    // Now the second attempt throws as well, which is what brings up the error and the question.
    failing.failures = 2;
    QString details;
    {
        test::PresetAnswers person;
        person.then(message(testGateway))
            .then(error("Wystąpił bład podczas wysyłania deklaracji.", &details))
            .then(answer("Chcesz kontynuować wysyłanie deklaracji?", true));
        QPointer<FrmWizWysylka> wizard = runToSummary<FrmWizWysylka>(context);
        // The number is taken from what the gateway received last, and so does not depend on what
        // the wizard says or the store holds.
        const QString refId = road.gateway().received().back().refId;
        EXPECT_THAT(details.toStdString(), ::testing::HasSubstr("została wysłana"));
        EXPECT_THAT(details.toStdString(), ::testing::HasSubstr(refId.toStdString()));
        EXPECT_THAT(
            wizard->report().toStdString(), ::testing::HasSubstr(("    Identyfikator: " + refId).toStdString()));
        EXPECT_THAT(wizard->report().toStdString(), ::testing::HasSubstr("została wysłana"));
        wizard->release();
    }
    // The store still calls the declaration handed over. The error's details and the report are
    // thus the places where the user can find the number, hence the checks of both above.
    EXPECT_EQ(road.declaration(twice).sendstat, efiling::sendstat::handedOver);
}

/// A stop asked for while a declaration is on its way takes effect once that declaration is stored.
TEST(SendingWizard, StopsBetweenDeclarations)
{
    testing::Road road;
    const int first = road.handOver("Q", "Pierwsza");
    const int second = road.handOver("Q", "Druga");
    test::PresetAnswers person;
    person.then(message(testGateway)).then(answer("Czy chcesz przerwać wysyłkę?", true));
    // The steps of runToSummary are written out here because the timer has to be started between
    // typing the PIN and the last click on Next.
    QPointer<FrmWizWysylka> wizard = ui::QsForm::create<FrmWizWysylka>(road.context());
    wizard->requery(0);
    wizard->show();
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    wizard->consent()->setChecked(true);
    QTest::keyClicks(wizard->pinBox(), test::SoftHsmCard::userPin);
    // The click comes while the gateway holds the first declaration and the wizard waits for its answer.
    QTimer watch;
    watch.setInterval(1);
    // The timer can fire only while events are processed, which happens inside the last click on
    // Next, as the wizard waits for the gateway. Passing the wizard as context drops the
    // connection if the window goes first.
    QObject::connect(&watch, &QTimer::timeout, wizard, [&] {
        if (road.gateway().received().isEmpty())
            return;
        // The timer is stopped before the click on Cancel: the question that follows runs its own
        // event loop, in which a live timer would click again.
        watch.stop();
        EXPECT_EQ(wizard->activePage(), 3);
        EXPECT_EQ(wizard->progressMessage(), "Deklaracja 1 z 2");
        QTest::mouseClick(wizard->btnCancel(), Qt::LeftButton);
    });
    watch.start();
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 4);
    // The stop does not cut off the declaration under way: the first one is stored as sent, the
    // second stays handed over and is reported as not sent.
    EXPECT_EQ(road.declaration(first).sendstat, efiling::sendstat::sent);
    EXPECT_EQ(road.declaration(second).sendstat, efiling::sendstat::handedOver);
    EXPECT_THAT(wizard->report().toStdString(), ::testing::HasSubstr("  Status operacji: Nie wysłano"));
    wizard->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

/// After fetching, the receipts print through the receipt viewer; the declarations need their forms' windows, and
/// a declaration that has none is named, after which the run may go on or stop.
TEST(ReceiptWizard, PrintsTheFetchedReceiptsAndNamesADeclarationItCannotPrint)
{
    testing::Road road;
    road.handOver();
    {
        test::PresetAnswers person;
        person.then(message(testGateway));
        runToSummary<FrmWizWysylka>(road.context())->release();
    }
    // The printed PDF files land in Documents under the home folder, so HOME points to a temporary
    // folder for the test and is put back at the end. Documents has to be created first, as the
    // new home is empty.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents"));
    test::PresetAnswers person;
    QPointer<FrmWizOdbior> wizard = runToSummary<FrmWizOdbior>(road.context());
    ASSERT_EQ(wizard->docSuccess(), 1);
    EXPECT_EQ(wizard->shownPrinter(), printing::systemPrinters().defaultPrinterName())
        << "the summary names the printer before any change of the settings";
    wizard->print().settings = printing::pdfPrinterName() + ",9";
    // Scope 2 prints the receipts alone, which gives 1 here. Scope 1, used further down, takes the
    // declarations too.
    wizard->setPrintScope(2);
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 6);
    EXPECT_EQ(wizard->docPrinted(), 1);
    EXPECT_FALSE(QDir(home.filePath("Documents")).entryList({"*.pdf"}).isEmpty());

    QTest::mouseClick(wizard->btnPrev(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 4);
    wizard->setPrintScope(1);
    // These answers are queued only now because the first print run is expected to pass without a
    // dialog. Refusing to go on ends the run before the receipt is printed, so the count is 0.
    person.then(error("Wystąpił bład podczas drukowania deklaracji."))
        .then(answer("Chcesz kontynuować drukowanie pozostałych deklaracji?", false));
    QTest::mouseClick(wizard->btnNext(), Qt::LeftButton);
    EXPECT_EQ(wizard->activePage(), 6);
    EXPECT_EQ(wizard->docPrinted(), 0) << "each run counts afresh";
    wizard->release();
    qputenv("HOME", oldHome);
}

/// The batch receipt report prints every stored receipt of the list with what its declaration says.
TEST(ReceiptWizard, PrintsTheBatchReceiptReport)
{
    testing::Road road;
    road.handOver();
    {
        test::PresetAnswers person;
        person.then(message(testGateway));
        runToSummary<FrmWizWysylka>(road.context())->release();
    }
    QPointer<FrmWizOdbior> wizard = runToSummary<FrmWizOdbior>(road.context());
    ASSERT_EQ(wizard->docSuccess(), 1);
    // The reference number is optional, and it is dereferenced only after the assertion that a
    // receipt was fetched, which needs a sent declaration.
    const QString refid = *road.declaration(wizard->list().at(0).declaration.frmid).refid;
    QTemporaryDir folder;
    wizard->print().settings = printing::pdfPrinterName();
    wizard->print().pdfFile = folder.filePath("upo.pdf");
    test::PresetAnswers person;
    // Instead of a ready answer, this step is given the open dialog and presses its OK button. It
    // must be queued before printUpo, which returns only after the dialog is closed.
    person.then([](QDialog& dialog) { test::PresetAnswers::pressButton(dialog, "OK"); });
    ASSERT_TRUE(wizard->printUpo());
    wizard->release();
    QProcess text;
    // The trailing hyphen makes pdftotext write to standard output, and the tool has to be on the
    // search path. waitForFinished is false both when the program cannot start and when it takes
    // over 60 seconds.
    text.start("pdftotext", {"-layout", folder.filePath("upo.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const std::string printed = QString::fromUtf8(text.readAllStandardOutput()).toStdString();
    for (const QString& expected : {QStringLiteral("Zbiorczy wydruk UPO"), refid, QStringLiteral("CIT-8 (21)"),
             QStringLiteral("Zakład Łódź"), QStringLiteral("zarejestrowany"), QStringLiteral("1111111111")})
        EXPECT_THAT(printed, ::testing::HasSubstr(expected.toStdString()));
}

} // namespace
} // namespace tarvo::app
