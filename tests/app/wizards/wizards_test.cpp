// The batch wizards of the declarations list and the archive wizards, driven as a person would, over a folder store.
#include "support/testing.h"

#include "../panel_fixture.h"

#include "app/declaration/xml_dialogs.h"
#include "app/panels/pandeklaracje.h"
#include "app/wizards/archive.h"
#include "app/wizards/frmwizdrukuj.h"
#include "app/wizards/frmwizprzekaz.h"
#include "app/wizards/wizarch.h"
#include "declaration/schema/suppliedtables.h"
#include "printing/printers.h"
#include "store/folder/folder_store.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace tarvo::app {
namespace {

/// A CIT-8 of the registered version that the recogniser reads; its schema finds boxes missing.
const QString incompleteCit8 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2014/01/02/1446/\">"
    "<Naglowek><KodFormularza kodSystemowy=\"CIT-8 (21)\" kodPodatku=\"CIT\" rodzajZobowiazania=\"Z\" "
    "wersjaSchemy=\"3-2E\">CIT-8</KodFormularza><WariantFormularza>21</WariantFormularza></Naglowek>"
    "</Deklaracja>";

class WizardsTest : public test::PanelTest {
protected:
    // Makes a form over the fixture's workspace. The tests end it with release(), and the QPointer
    // turns null once the form is deleted.
    template <typename Wizard>
    QPointer<Wizard> make()
    {
        return ui::QsForm::create<Wizard>(workspace());
    }

    // Replaces the declaration's document. saveDeclaration takes the record as it was read
    // together with the edited one, so both are passed.
    void setFormmf(int frmid, const QString& formmf)
    {
        store::Declaration read = store().declaration(frmid);
        store::Declaration edited = read;
        edited.formmf = formmf;
        store().saveDeclaration(read, edited);
    }

    /// The first page's choice, the start page, the run: the wizard ends on its summary.
    static void run(ListRunWizard& wizard)
    {
        wizard.next();
        ASSERT_EQ(wizard.activePage(), 2);
        // The whole run happens inside this call, so answers to the questions it raises have to be
        // queued before run().
        wizard.next();
        EXPECT_EQ(wizard.activePage(), 4);
    }
};

TEST_F(WizardsTest, HandOverListsTheFilterAndLeavesDeclarationsWithErrorsOrFailuresAsTheyWere)
{
    const int company = addCompany("Alfa");
    // Has no document set, so validating it fails with an error, unlike the next one, whose
    // document can be read but has boxes missing.
    const int unreadable = addDeclaration(company, "202401", 1);
    const int incomplete = addDeclaration(company, "202402", 1);
    setFormmf(incomplete, incompleteCit8);
    // Status 2 is what a handed-over declaration gets, so this one is left out; the one after it
    // has no company and falls to the company filter.
    addDeclaration(company, "202403", 2);
    addDeclaration(std::nullopt, "202404", 1);
    QPointer<FrmWizPrzekaz> wizard = make<FrmWizPrzekaz>();
    ASSERT_TRUE(wizard->requery(QString::number(company), "*", "2024*"));
    EXPECT_EQ(wizard->list().size(), 2) << "only the company's declarations that may still be handed over";

    test::PresetAnswers answers;
    expectError(answers, "Wystąpił błąd podczas przekazywania deklaracji do wysyłki.", "xmlValidate(): ");
    // Only a failure asks whether to go on. Yes leads to the second declaration, which is skipped
    // for its errors without a question.
    expectQuestion(answers, "Chcesz kontynuować przekazywanie pozostałych deklaracji?", true);
    run(*wizard);
    EXPECT_EQ(wizard->docSelected(), 2);
    EXPECT_EQ(wizard->docDone(), 0);
    EXPECT_EQ(wizard->docSkipped(), 1);
    EXPECT_EQ(wizard->docFailed(), 1);
    // Neither a failure nor a skip may leave a trace: the status stays 1 and no validity is
    // stored.
    for (int frmid : {unreadable, incomplete}) {
        EXPECT_EQ(store().declaration(frmid).sendstat, 1);
        EXPECT_EQ(store().declaration(frmid).valid, std::nullopt);
    }
    EXPECT_THAT(wizard->report().toStdString(), testing::HasSubstr("Deklaracja zawiera błędy"));
    wizard->release();
}

/// A CIT-8 of its own namespace whose schema takes any header and an optional whole number.
QString numberedCit8(const QString& number)
{
    // The number fills P_1: "5" fits the schema's xs:int and "pięć" does not, which makes it the
    // one difference between a good and a wrong document.
    return QString("<Deklaracja xmlns=\"urn:tarvo:test:cit8\"><Naglowek><KodFormularza kodSystemowy=\"CIT-8 (21)\" "
                   "wersjaSchemy=\"3-2E\">CIT-8</KodFormularza><WariantFormularza>21</WariantFormularza></Naglowek>"
                   "<P_1>%1</P_1></Deklaracja>")
        .arg(number);
}

/// Supplied tables that register CIT-8 (21) with the schema of `numberedCit8`.
void writeNumberedCit8Tables(const QString& folder)
{
    store::FormType form;
    form.typ = "CIT-8";
    form.wer = "21";
    form.grupa = "CIT";
    form.mf = true;
    form.form = "frmcit8_21";
    declaration::schema::SchemaDocument schema;
    schema.address = "urn:tarvo:test:cit8/schemat.xsd";
    schema.root = true;
    schema.typ = "CIT-8";
    schema.wer = "21";
    // The code and version repeat the kodSystemowy and wersjaSchemy attributes in the header of
    // numberedCit8; change them together.
    schema.kod = "CIT-8 (21)";
    schema.wers = "3-2E";
    // The header takes whatever elements it is given without checking them, so only the value of
    // P_1 can be wrong in these tests. The elements are qualified because the document puts them
    // all in its default namespace.
    schema.text = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:tarvo:test:cit8"
        elementFormDefault="qualified"><xs:element name="Deklaracja"><xs:complexType><xs:sequence>
        <xs:element name="Naglowek"><xs:complexType><xs:sequence><xs:any processContents="skip" minOccurs="0"
        maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
        <xs:element name="P_1" type="xs:int" minOccurs="0"/></xs:sequence></xs:complexType></xs:element>
        </xs:schema>)";
    declaration::schema::writeRegistryTables(folder, {form}, {schema});
}

TEST_F(WizardsTest, HandOverPassesTheDeclarationsWithoutErrorsAndOnlyThose)
{
    QTemporaryDir supplied;
    writeNumberedCit8Tables(supplied.path());
    const int good = addDeclaration(std::nullopt, "2024", 1);
    setFormmf(good, numberedCit8("5"));
    const int wrong = addDeclaration(std::nullopt, "2024", 1);
    setFormmf(wrong, numberedCit8("pięć"));

    // The same store, but with the tables written above in place of the fixture's, so these
    // documents are checked against the small schema.
    Workspace checked{store(), store::SuppliedTables(supplied.path())};
    QPointer<FrmWizPrzekaz> wizard = ui::QsForm::create<FrmWizPrzekaz>(checked);
    ASSERT_TRUE(wizard->requery("*", "*", "**"));
    run(*wizard);
    EXPECT_EQ(wizard->docDone(), 1);
    EXPECT_EQ(wizard->docSkipped(), 1);
    // Passing moves the status from 1 to 2 and stores the result; the wrong one keeps its 1.
    EXPECT_EQ(store().declaration(good).sendstat, 2);
    EXPECT_EQ(store().declaration(good).valid, "O");
    EXPECT_EQ(store().declaration(wrong).sendstat, 1);
    wizard->release();
}

TEST_F(WizardsTest, TheDeclarationsListShowsTheSchemaErrorsOfOneDeclarationInTheErrorsDialog)
{
    QTemporaryDir supplied;
    writeNumberedCit8Tables(supplied.path());
    const int wrong = addDeclaration(std::nullopt, "2024", 1);
    setFormmf(wrong, numberedCit8("pięć"));
    Workspace checked{store(), store::SuppliedTables(supplied.path())};
    QPointer<PanDeklaracje> panel = ui::QsForm::create<PanDeklaracje>(checked);
    panel->requery(QString("*"), QString("*"), QString("**"));

    test::PresetAnswers answers;
    // Used for both ways to the errors dialog. It is closed with cancel(), so that the call which
    // opened it can go on.
    const auto errorsDialog = [](QDialog& dialog) {
        // A message box is a QDialog as well, so only the cast tells the two apart.
        auto* errors = dynamic_cast<DlgXmlErrors*>(&dialog);
        ASSERT_NE(errors, nullptr) << "the errors dialog, not a message";
        EXPECT_EQ(errors->findChild<ui::QsTextBox*>()->text(), "1");
        EXPECT_THAT(errors->errorSummary().toStdString(), testing::HasSubstr("P_1"));
        errors->cancel();
    };
    // The answers are used in the order they are queued: the question about sending, the one about
    // details, then the dialog itself.
    expectQuestion(answers, "Chcesz przekazać tę deklarację do wysyłki?", true);
    expectQuestion(answers, "Dokument zawiera błędy. Chcesz wyświetlić szczegóły?", true);
    answers.then(errorsDialog);
    panel->sendMf();
    EXPECT_EQ(store().declaration(wrong).sendstat, 1);

    // Validating alone doesn't ask about sending, so its first question is already the one about
    // details.
    expectQuestion(answers, "Deklaracja zawiera błędy. Chcesz wyświetlić szczegóły?", true);
    answers.then(errorsDialog);
    EXPECT_FALSE(panel->validateMf());
    panel->release();
}

TEST_F(WizardsTest, PrintStopsBetweenDeclarationsWhenAskedAndSkipsThoseWithoutAReceipt)
{
    addDeclaration(std::nullopt, "202401", 1);
    addDeclaration(std::nullopt, "202402", 1);
    {
        // Receipts only: neither declaration has one, so nothing is printed and nothing fails.
        QPointer<FrmWizDrukuj> wizard = make<FrmWizDrukuj>();
        ASSERT_TRUE(wizard->requery("*", "*", "**"));
        EXPECT_EQ(wizard->shownPrinter(), printing::systemPrinters().defaultPrinterName())
            << "the page names the printer before any change of the settings";
        wizard->setPrintScope(2);
        run(*wizard);
        EXPECT_EQ(wizard->docSkipped(), 2);
        EXPECT_EQ(wizard->docPrinted(), 0);
        wizard->release();
    }
    // Without the form windows the first print fails; the person stops the run there.
    QPointer<FrmWizDrukuj> wizard = make<FrmWizDrukuj>();
    ASSERT_TRUE(wizard->requery("*", "*", "**"));
    // This scope takes in the declaration itself and not just its receipt, so the missing form now
    // counts as a failure, where scope 2 only skipped.
    wizard->setPrintScope(3);
    test::PresetAnswers answers;
    expectError(answers, "Wystąpił błąd podczas drukowania deklaracji.", "Formularz nie jest zarejestrowany.");
    // The false answers no: the run ends after the first failure, yet the wizard still reaches its
    // summary page.
    expectQuestion(answers, "Chcesz kontynuować drukowanie pozostałych deklaracji?", false);
    run(*wizard);
    EXPECT_EQ(wizard->docFailed(), 1);
    EXPECT_EQ(wizard->docSkipped(), 0) << "the second declaration was not tried";
    wizard->release();
}

TEST_F(WizardsTest, TheDeclarationsListsLinksOpenBothBatchWizardsOverItsFilters)
{
    addDeclaration(std::nullopt, "202401", 1);
    // Lies outside the panel's 2024 filter. A wizard that ignored the filter would list two
    // declarations instead of one.
    addDeclaration(std::nullopt, "202301", 1);
    QPointer<PanDeklaracje> panel = ui::QsForm::create<PanDeklaracje>(workspace());
    panel->requery(QString("*"), QString("*"), QString("2024*"));
    test::PresetAnswers answers;
    // The windows are expected in the order the links are pressed below: printing first, then
    // handing over. The title is captured by value, as the handlers run after this loop has ended.
    for (const char* title : {"Drukowanie deklaracji i potwierdzeń UPO", "Przekazywanie deklaracji do wysyłki"})
        answers.window([title](QWidget& window) {
            // A cast to a reference throws when another kind of window opens, so a wrong link
            // can't pass unnoticed.
            auto& wizard = dynamic_cast<ListRunWizard&>(window);
            EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8(title));
            EXPECT_EQ(wizard.list().size(), 1);
            wizard.cancel();
        });
    for (const char* link : {"tskDrukuj", "tskSend"}) {
        auto* task = panel->findChild<ui::QsTskSecondary*>(QString::fromLatin1(link));
        ASSERT_NE(task, nullptr) << link;
        task->button()->click();
    }
    panel->release();
}

// A sent and accepted declaration with its receipt and an attachment. It is both stored at the
// start and used as the expected record after the import, so a column filled in here is compared
// too. The company number is a parameter because the two stores may number the same company
// differently.
store::Declaration receiptDeclaration(int firid)
{
    store::Declaration d;
    d.firid = firid;
    d.grupa = "CIT";
    d.typ = "CIT-8";
    d.wer = "21";
    d.okres = "2024";
    d.opis = "Zeznanie z UPO";
    d.data = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 15));
    d.form = "<FORM/>";
    d.formmf = incompleteCit8;
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. Seven bytes: 00, 01, z, a, two for ł in UTF-8, and FF.
    d.attach = QByteArray("\x00\x01zał\xff", 7);
    d.sendstat = store::sendstate::accepted;
    d.valid = "O";
    d.sigtype = "Q";
    d.gate = "P";
    d.sentdate = QDateTime(QDate(2025, 3, 2), QTime(10, 0));
    d.refid = "abc123";
    d.recvdate = QDateTime(QDate(2025, 3, 3), QTime(11, 0));
    d.upo = "<Potwierdzenie/>";
    d.mfstatus = 200;
    d.mfstatinfo = "Przetwarzanie dokumentu zakończone poprawnie";
    return d;
}

TEST_F(WizardsTest, AnArchiveCarriesDeclarationsWithTheirCompaniesAndReceiptsAndAddsOnlyWhatIsMissing)
{
    const int alfa = addCompany("Alfa");
    const int withReceipt = store().addDeclaration(receiptDeclaration(alfa));
    // One more declaration of the company and one without a company, so the archive has to carry
    // both kinds.
    const int open = addDeclaration(alfa, "202402", 1);
    const int loose = addDeclaration(std::nullopt, "202403", 1);
    QTemporaryDir folder;
    const QString zip = folder.filePath("archiwum.zip");
    {
        QPointer<WizArchExp> wizard = make<WizArchExp>();
        ASSERT_TRUE(wizard->requery());
        wizard->fileBox()->setText(zip);
        run(*wizard);
        EXPECT_EQ(wizard->docDone(), 3);
        wizard->release();
    }

    // Into another store that has a company of the same short name: it is used, neither doubled nor changed.
    store::folder::createFolderStore(folder.filePath("inne"));
    store::folder::FolderStore other(folder.filePath("inne"));
    // Matches the archived company by its short name but differs in the full one, so an import
    // that overwrote it would show below.
    store::Company known;
    known.firma = "Alfa";
    known.nazwa = "Alfa tam";
    const int otherAlfa = other.addCompany(known);
    const ArchiveContents contents = readArchive(zip);
    ArchiveImport import(other, contents);
    // Each one counts as added here, since this store holds no declarations yet.
    for (const store::Declaration& d : contents.declarations)
        EXPECT_TRUE(import.importDeclaration(d));
    EXPECT_EQ(import.companiesAdded(), 0);
    EXPECT_EQ(other.company(otherAlfa).nazwa, "Alfa tam");
    const auto imported = other.declarations({});
    ASSERT_EQ(imported.size(), 3u);
    for (const store::DeclarationListRow& row : imported) {
        if (row.opis != "Zeznanie z UPO")
            continue;
        store::Declaration expected = receiptDeclaration(otherAlfa);
        // The receiving store gives its own number, so it is taken over before the records are
        // compared as a whole.
        expected.frmid = row.frmid;
        EXPECT_EQ(other.declaration(row.frmid), expected) << "every column, the receipt and attachment included";
    }

    // Back into the store it came from, one declaration deleted meanwhile: only that one is added again.
    store().deleteDeclaration(store().declaration(open));
    QPointer<WizArchImp> wizard = make<WizArchImp>();
    wizard->requery();
    ASSERT_TRUE(wizard->openArchive(zip));
    // The list shows the archive's whole contents. What the store already has is sorted out only
    // in the run: one added, two skipped.
    EXPECT_EQ(wizard->list().size(), 3);
    run(*wizard);
    EXPECT_EQ(wizard->docDone(), 1);
    EXPECT_EQ(wizard->docSkipped(), 2);
    EXPECT_EQ(wizard->companiesAdded(), 0);
    EXPECT_EQ(store().declarations({}).size(), 3u);
    EXPECT_EQ(store().declaration(withReceipt).upo, "<Potwierdzenie/>");
    // A declaration archived without a company must not pick one up.
    EXPECT_EQ(store().declaration(loose).firid, std::nullopt);
    wizard->release();
}

TEST_F(WizardsTest, AFileThatIsNoArchiveIsRefusedAndListsNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("nie.zip");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Begins with PK as a zip file does but has nothing of its structure, so looking at the first
    // two letters would not be enough to refuse it.
    file.write("PK nie archiwum");
    // Closing writes the buffered bytes out before the wizard reads the file.
    file.close();
    QPointer<WizArchImp> wizard = make<WizArchImp>();
    test::PresetAnswers answers;
    expectError(answers, "Nie można odczytać archiwum.", "ReadArchive(): ");
    EXPECT_FALSE(wizard->openArchive(path));
    EXPECT_EQ(wizard->list().size(), 0);
    // With an empty list the wizard has nothing to run on, so next() gives this message and stays
    // on the first page.
    expectMessage(answers, "Wybierz jakieś deklaracje.");
    wizard->next();
    EXPECT_EQ(wizard->activePage(), 1);
    wizard->release();
}

} // namespace
} // namespace tarvo::app
