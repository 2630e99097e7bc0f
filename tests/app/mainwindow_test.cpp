// The main window as a person meets it: the first start, a store that cannot be opened, closing with unsaved work,
// backup and restore, and the options kept between runs.
#include "support/testing.h"

#include "app/data/dlgmanagedata.h"
#include "app/data/dlgopendata.h"
#include "app/declaration/frmform.h"
#include "app/efiling/frmwizodbior.h"
#include "app/efiling/panwysylka.h"
#include "app/efiling/sending_panel.h"
#include "app/panels/pandeklaracje.h"
#include "app/wizards/wizarch.h"
#include "app_fixture.h"
#include "printing/printers.h"
#include "store/data_store.h"
#include "store/dictionaries/suppliedtables.h"
#include "store/query.h"
#include "ui/edit_box.h"
#include "ui/task_links.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tarvo::test {
namespace {

/// A window holding a change that is not stored; saving it stores it.
class Unsaved : public ui::QsForm {
public:
    Unsaved()
        : QsForm(QStringLiteral("frmUnsaved"))
    {
    }
    // Reads the plain flag, so a test can play an edited or a clean window by setting modified
    // from outside.
    bool isDataModified() override { return modified; }
    bool save() override
    {
        // Clearing the flag makes isDataModified() answer false from here on, so a close that
        // saved first is not held up a second time. The counter is raised once for each save.
        modified = false;
        ++saved;
        return true;
    }
    bool modified = true;
    int saved = 0;
};

// Builds an answer that finds a task link by its object name and clicks it. The name is captured
// by value because the answer runs later, when the dialog opens, long after this call has
// returned. The assertions leave only the lambda: after a failure nothing is clicked and the test
// itself goes on.
PresetAnswers::Answer chooseTask(const QString& name)
{
    return [name](QDialog& dialog) {
        auto* task = dialog.findChild<ui::QsTskSecondary*>(name);
        ASSERT_NE(task, nullptr) << name.toStdString();
        // A disabled button ignores click(), so without this check a task that is switched off
        // would look like a dialog that did not react.
        ASSERT_TRUE(task->isEnabled()) << name.toStdString();
        task->button()->click();
    };
}

// Fills the short name and derives the full one from it: "Abc" gives firma "Abc" and nazwa "Abc
// sp. z o.o.". The other fields keep their defaults.
store::Company company(const QString& name)
{
    store::Company made;
    made.firma = name;
    made.nazwa = name + QStringLiteral(" sp. z o.o.");
    return made;
}

// Reads the short names with an unfiltered query and keeps the order in which the store returns
// the rows. A test with several companies should therefore compare the count or sort first.
QStringList companyNames(store::Store& store)
{
    QStringList names;
    for (const store::CompanyListRow& row : store.companies(store::CompanyQuery{}))
        names.append(row.firma);
    return names;
}

using MainWindowTest = AppTest;

TEST_F(MainWindowTest, TheFirstStartCreatesTheDefaultStoreAndShowsTheStartPage)
{
    // Made before start() so that a dialog opened during the start is caught and noted in shown,
    // which must still be empty at the end.
    PresetAnswers answers;
    const QPointer<app::MainWindow> window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->started());
    ASSERT_TRUE(window->isDataOpened());
    // A data source is "NATIVE;" followed by the folder, so cutting the 7 characters of the prefix
    // leaves the bare path.
    const QString folder = window->dataSource().mid(QStringLiteral("NATIVE;").size());
    // The data source carries the separators of the platform and the default folder is compared
    // with forward slashes, hence the conversion.
    EXPECT_EQ(QDir::fromNativeSeparators(folder), store::defaultDataFolder());
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("frm.dbf")));
    ASSERT_NE(window->activePanel(), nullptr);
    EXPECT_EQ(window->activePanel()->name(), "panStart");
    EXPECT_TRUE(answers.shown.isEmpty());

    window->close();
    // Read after close(), so this checks what the next start would find and not only what the
    // window held in memory.
    EXPECT_EQ(option("DataSource"), window->dataSource());
}

TEST_F(MainWindowTest, AMissingDataFolderLeadsToTheDataManagementDialog)
{
    // Native separators here let the substring check on the location box below match the text as
    // the dialog shows it.
    const QString missing = QDir::toNativeSeparators(folder("gone"));
    setOption("DataSource", "NATIVE;" + missing);
    PresetAnswers answers;
    // The answers are used in the order in which the dialogs appear: the error, the data
    // management dialog, the wizard that its create task opens, and the confirmation. A changed
    // order in the program shows up as an answer meeting the wrong dialog.
    answers.then(sayingThen("Wystąpił błąd podczas otwierania danych.", "Zamknij"))
        .then([&](QDialog& dialog) {
            // The cast to a reference throws when another dialog has come up, so the checks below
            // cannot read a dialog of the wrong kind.
            auto& manage = dynamic_cast<app::DlgManageData&>(dialog);
            EXPECT_EQ(manage.findChild<ui::QsTextBox*>("txtStatus")->text(), "zamkniete");
            EXPECT_THAT(manage.findChild<ui::QsEditBox*>("txtLocation")->toPlainText().toStdString(),
                testing::HasSubstr(missing.toStdString()));
            chooseTask("tskCreate")(dialog);
        })
        .then([&](QDialog& dialog) {
            auto& wizard = dynamic_cast<app::DlgOpenData&>(dialog);
            wizard.setDataConnString("NATIVE;" + QDir::toNativeSeparators(folder("new")));
            // The folder is made before the wizard moves on, so the new store gets an existing,
            // empty place.
            QDir().mkpath(folder("new"));
            wizard.next();
            wizard.next();
            // Two steps from the page that the create task opens must land on page 4, where the
            // closing button is pressed.
            EXPECT_EQ(wizard.page(), 4);
            PresetAnswers::pressButton(dialog, "Zakończ");
        })
        .then(sayingThen("Dane zostały utworzone pomyślnie.", "Zamknij"));
    const QPointer<app::MainWindow> window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->started());
    // The source in use is the one chosen in the wizard; the missing folder from the options must
    // be gone.
    EXPECT_EQ(window->dataSource(), "NATIVE;" + QDir::toNativeSeparators(folder("new")));
    EXPECT_EQ(window->activePanel()->name(), "panStart");
}

TEST_F(MainWindowTest, ClosingTheDataManagementDialogWithoutDataEndsTheStart)
{
    setOption("DataSource", "NATIVE;" + folder("gone"));
    PresetAnswers answers;
    // The first "Zamknij" closes the error about the missing folder, the second closes the data
    // management dialog without choosing any data.
    answers.press("Zamknij").press("Zamknij");
    const QPointer<app::MainWindow> window = start();
    // The window object exists even though the start was given up. Code that creates it has to ask
    // started() and cannot rely on a null pointer.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->started());
    EXPECT_FALSE(window->isDataOpened());
}

TEST_F(MainWindowTest, ClosingAsksEveryChangedWindowAndNoKeepsTheApplicationOpen)
{
    const QPointer<app::MainWindow> window = start();
    // Held by a QPointer so that the end of the test can see the form being deleted: the pointer
    // turns null by itself.
    const QPointer<Unsaved> unsaved = ui::QsForm::create<Unsaved>();
    unsaved->show();
    {
        // The first set of answers lives only in this block, so the second close below begins with
        // a set of its own.
        PresetAnswers answers;
        answers.then(sayingThen("zapisać wprowadzone zmiany", "Nie"));
        EXPECT_FALSE(window->close());
    }
    // A refused close must change nothing: both windows stay visible, the store stays open and a
    // panel is still active. Tearing anything down before all windows were asked would break one
    // of these four checks.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isDataOpened());
    EXPECT_TRUE(unsaved->isVisible());
    EXPECT_NE(window->activePanel(), nullptr);

    PresetAnswers answers;
    // "Tak" leads to save(), which clears the flag, and the close can then go through.
    answers.press("Tak");
    EXPECT_TRUE(window->close());
    // Closed forms wait for deletion in the event queue, and no event loop runs here to deliver
    // it. Without this call both pointers would still be set in the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(unsaved.isNull());
    EXPECT_TRUE(window.isNull());
}

TEST_F(MainWindowTest, OpeningAnotherStoreAsksAChangedWindowFirst)
{
    const QPointer<app::MainWindow> window = start();
    const QString before = window->dataSource();
    QDir().mkpath(folder("other"));
    // The other store really exists, so the refusal below can only come from the unsaved window
    // and not from a folder that cannot be opened.
    store::createStore("NATIVE;" + folder("other"));
    const QPointer<Unsaved> unsaved = ui::QsForm::create<Unsaved>();
    unsaved->show();
    PresetAnswers answers;
    // "Nie" to the question about unsaved work means not going on, the same as when the main
    // window is closed.
    answers.press("Nie");
    EXPECT_FALSE(window->openData("NATIVE;" + folder("other")));
    EXPECT_EQ(window->dataSource(), before);
    EXPECT_TRUE(window->isDataOpened());
    // With the flag cleared the closing window has nothing to ask. No further answer is prepared,
    // so a question here would go unanswered.
    unsaved->modified = false;
    window->close();
}

TEST_F(MainWindowTest, BackupChangeAndRestoreBringTheOldRowsBack)
{
    const QPointer<app::MainWindow> window = start();
    // Quotes, Polish letters, an ampersand and a percent sign are what a wrong code page or
    // careless escaping would damage on the way through the archive.
    window->store().addCompany(company("Zakład \"Ąś\" & 100%"));
    const QString zip = folder("kopia.zip");
    const QString data = window->dataSource().mid(QStringLiteral("NATIVE;").size());
    {
        PresetAnswers answers;
        answers.then(pick(zip)).then(sayingThen("Kopia bezpieczeństwa została wykonana.", "Zamknij"));
        EXPECT_TRUE(window->backup());
    }
    EXPECT_TRUE(QFile::exists(zip));
    // The folder of the chosen file is kept as the backup path: for "kopia.zip" in the test's
    // folder that is the folder itself.
    EXPECT_EQ(QDir::fromNativeSeparators(window->backupPath()), folders.path());

    // This row is added after the backup, so it must be gone after the restore. The count of 2
    // proves that there is something to undo.
    window->store().addCompany(company("Później"));
    ASSERT_EQ(companyNames(window->store()).size(), 2);
    {
        PresetAnswers answers;
        // The restore asks four times, in this order: whether to go on, the target folder, the
        // archive, and the closing message.
        answers.then(sayingThen("Chcesz odtworzyć dane z kopii bezpieczeństwa?", "Tak"))
            .then([&](QDialog& dialog) {
                auto& picker = dynamic_cast<QFileDialog&>(dialog);
                EXPECT_EQ(picker.windowTitle(), "Odtwarzanie danych");
                EXPECT_EQ(
                    picker.labelText(QFileDialog::LookIn), "Wskaż folder, do którego mają zostać odtworzone dane:");
                // The target is the folder of the store that is open at this moment, so the
                // restore replaces the data under a running window.
                pick(data)(dialog);
            })
            .then(pick(zip))
            .then(sayingThen("Dane zostały odtworzone pomyślnie.", "Zamknij"));
        EXPECT_TRUE(window->restore());
    }
    // The window has to come out of the restore with a store open again, because the rows are read
    // through it on the next line.
    ASSERT_TRUE(window->isDataOpened());
    EXPECT_EQ(companyNames(window->store()), QStringList{"Zakład \"Ąś\" & 100%"});
    EXPECT_EQ(window->activePanel()->name(), "panStart");
    window->close();
}

TEST_F(MainWindowTest, CancellingTheRestoreLeavesTheStoreOpen)
{
    const QPointer<app::MainWindow> window = start();
    const QString before = window->dataSource();
    PresetAnswers answers;
    // The second dialog is the choice of the target folder. Rejecting it comes after the "Tak", so
    // this covers backing out once the restore was already agreed to.
    answers.press("Tak").then([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(window->restore());
    EXPECT_TRUE(window->isDataOpened());
    EXPECT_EQ(window->dataSource(), before);
    EXPECT_NE(window->activePanel(), nullptr);
    window->close();
}

TEST_F(MainWindowTest, TheOptionsAreReadAndWrittenBackAsTheyStand)
{
    // Set before start(), because the window takes the options over while it starts.
    setOption("StartType", "7");
    setOption("AutoUpdate", "0");
    setOption("LastUpdate", "20240131");
    setOption("ServiceType", "2");
    const QPointer<app::MainWindow> window = start();
    EXPECT_EQ(window->startType(), 7);
    EXPECT_EQ(window->autoUpdate(), 0);
    // The stored text is year, month and day without separators: "20240131" becomes 31 January
    // 2024.
    EXPECT_EQ(window->lastUpdate(), QDate(2024, 1, 31));
    // The gate is derived from the option and not stored under its own name: ServiceType "2" gives
    // "T".
    EXPECT_EQ(window->mfGate(), "T");
    EXPECT_EQ(window->activePanel()->name(), "panStart");
    window->close();
    // After the close the options must hold the same text as before. A "0" that is dropped as if
    // it were unset, or a date written in another form, would fail here.
    EXPECT_EQ(option("StartType"), "7");
    EXPECT_EQ(option("AutoUpdate"), "0");
    EXPECT_EQ(option("LastUpdate"), "20240131");
}

TEST_F(MainWindowTest, DeclarationsWaitingForTheirReceiptAreOfferedAtStart)
{
    QDir().mkpath(folder("data"));
    const QString data = "NATIVE;" + QDir::toNativeSeparators(folder("data"));
    store::createStore(data);
    {
        // The store is opened in a block of its own so that it is closed again before the window
        // opens the same folder.
        const std::unique_ptr<store::Store> opened = store::openStore(data);
        // Of these three states only 4 waits for a receipt, so one declaration is counted below; 1
        // and 5 are there to be passed over.
        for (const int sendstat : {1, 4, 5}) {
            store::Declaration sent;
            sent.typ = "CIT-8";
            sent.wer = "21";
            sent.sendstat = sendstat;
            sent.data = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
            opened->addDeclaration(sent);
        }
    }
    setOption("DataSource", data);
    app::MainWindowServices given = services();
    // The counter is captured by reference in the service, so it has to outlive the window and is
    // declared before it.
    int fetched = 0;
    // Replaces the real fetching with a counter: the test sees that "Tak" reached the service
    // without anything being sent.
    given.fetchReceipts = [&](QWidget&) { ++fetched; };
    PresetAnswers answers;
    answers.then(sayingThen("Kilka deklaracji wymaga pobrania potwierdzeń UPO.", "Tak"));
    // The window is created directly here because the changed services have to be handed over,
    // while start() takes no arguments.
    const QPointer<app::MainWindow> window = ui::QsForm::create<app::MainWindow>(std::move(given));
    EXPECT_TRUE(window->started());
    EXPECT_EQ(window->dataCheckUpo(), 1);
    EXPECT_EQ(fetched, 1);
    window->close();
}

TEST_F(MainWindowTest, TheUpdateCheckIsOfferedOnceItIsDue)
{
    // Thirty days is the smallest age at which the check is due, as the two dates at the end of
    // the test show.
    setOption("LastUpdate", QDate::currentDate().addDays(-30).toString("yyyyMMdd"));
    app::MainWindowServices given = services();
    // True tells the window that the update tool has been started, which ends the start and leaves
    // started() false.
    given.checkUpdate = [](QWidget&) { return true; };
    PresetAnswers answers;
    answers.then(sayingThen("ponad 30 dni temu.", "Tak"));
    // The update tool took over: the application ends.
    const QPointer<app::MainWindow> window = ui::QsForm::create<app::MainWindow>(std::move(given));
    EXPECT_FALSE(window->started());

    // A fixed day makes the limit independent of the clock. 29 days back is 2 May and not yet due;
    // 30 days back is 1 May and due.
    const QDate today(2024, 5, 31);
    window->setLastUpdate(today.addDays(-29));
    EXPECT_FALSE(window->updateCheckDue(today));
    window->setLastUpdate(today.addDays(-30));
    EXPECT_TRUE(window->updateCheckDue(today));
}

TEST_F(MainWindowTest, AnUnreachableUpdateServiceIsReportedAndAMissingUpdateToolRaises)
{
    const QPointer<app::MainWindow> window = start();
    EXPECT_FALSE(app::MainWindow::updateServiceSet()) << "nothing is offered until the service is set";
    // A loopback port on which normally nothing listens: the connection fails without leaving the
    // machine. The change takes effect at once, so the option is read on each call and not kept
    // from the start.
    setOption("AppServicesUrl", "http://127.0.0.1:9/");
    EXPECT_TRUE(app::MainWindow::updateServiceSet());
    PresetAnswers answers;
    answers.then(sayingThen("Sprawdź, czy jest dostępne połączenie z Internetem.", "Zamknij"));
    // A failed check must leave the date of the last one unset. A date stored here would count as
    // a check made and put off the next offer.
    EXPECT_FALSE(window->appCheckUpdate());
    EXPECT_FALSE(window->lastUpdate().isValid()) << "the question never reached the service";
    EXPECT_ERROR(window->appGetUpdate(), "GetUpdate(): Bład podczas uruchamiania menadżera aktualizacji.");
    window->close();
}

TEST_F(MainWindowTest, ThePrinterChosenServesAllLaterOutput)
{
    const QPointer<app::MainWindow> window = start();
    PresetAnswers answers;
    // Rejecting the choice must return false. The same answers object then takes a further answer,
    // because the first is used up by the time printSetup() returns.
    answers.then([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(window->printSetup());
    answers.then([](QDialog& dialog) {
        auto& choice = dynamic_cast<QInputDialog&>(dialog);
        // The PDF printer has to be among the choices even on a machine with no printer installed,
        // so the test can rely on it.
        EXPECT_TRUE(choice.comboBoxItems().contains(printing::pdfPrinterName()));
        choice.setTextValue(printing::pdfPrinterName());
        dialog.accept();
    });
    EXPECT_TRUE(window->printSetup());
    EXPECT_EQ(printing::systemPrinters().defaultPrinterName(), printing::pdfPrinterName());
    // The chosen printer belongs to the whole process and not to this window. Without the reset it
    // would stay the default for the tests that run afterwards.
    printing::setApplicationPrinter({});
    window->close();
}

TEST_F(MainWindowTest, TheDeclarationsPanelsCompanyFilterIsTheCompanyPreset)
{
    const QPointer<app::MainWindow> window = start();
    const int firid = window->store().addCompany(company("Żółć & O'Neil"));
    ASSERT_TRUE(window->navigateTo("panDeklaracje"));
    auto& panel = dynamic_cast<app::PanDeklaracje&>(*window->activePanel());
    // The filter is text while the preset is a number: the id written out becomes that id, and "*"
    // becomes no value at all.
    panel.requery(QString::number(firid));
    EXPECT_EQ(window->pFirid(), firid);
    panel.requery(QString("*"));
    EXPECT_EQ(window->pFirid(), std::nullopt);
    window->close();
}

TEST_F(MainWindowTest, TheDeclarationsPanelShowsPropertiesAndReceiptsOverTheSendingWindowsContext)
{
    const QPointer<app::MainWindow> window = start();
    store::Declaration declaration;
    declaration.typ = "CIT-8";
    declaration.wer = "21";
    declaration.opis = "Zeznanie 2024";
    declaration.sendstat = 1;
    declaration.data = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
    window->store().addDeclaration(declaration);
    ASSERT_TRUE(window->navigateTo("panDeklaracje"));
    auto& panel = dynamic_cast<app::PanDeklaracje&>(*window->activePanel());
    // The declaration has no period, and a filter for one year would leave it out. "**" also lists
    // declarations without a period.
    panel.requery(QString("*"), QString("*"), QString("**"));
    PresetAnswers answers;
    answers.then(sayingThen("Ta deklaracja nie ma potwierdzenia", "Zamknij"));
    EXPECT_FALSE(panel.displayUpo());

    ASSERT_TRUE(panel.editProperties());
    // The window is looked up among the top-level widgets by its form name, which also shows that
    // exactly one was opened. The lambda is called on the spot so that the finished list can be
    // const.
    const QList<ui::QsForm*> shown = [] {
        QList<ui::QsForm*> forms;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ui::QsForm*>(widget); form && form->name() == "frmDeklaracja")
                forms.append(form);
        return forms;
    }();
    ASSERT_EQ(shown.size(), 1);
    // The texts of all line edits are gathered, so the check does not depend on which box shows
    // the description.
    QStringList boxes;
    for (const QLineEdit* box : shown.front()->findChildren<QLineEdit*>())
        boxes.append(box->text());
    EXPECT_TRUE(boxes.contains("Zeznanie 2024")) << boxes.join(", ").toStdString();
    window->close();
}

TEST_F(MainWindowTest, TheReceiptWizardAtStartListsEveryDeclarationWaitingForItsReceipt)
{
    const QPointer<app::MainWindow> window = start();
    // Two of the four are in state 4, so the wizard must list 2; states 5 and 1 are left out.
    for (const int sendstat : {4, 4, 5, 1}) {
        store::Declaration sent;
        sent.typ = "CIT-8";
        sent.wer = "21";
        sent.sendstat = sendstat;
        sent.data = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
        window->store().addDeclaration(sent);
    }
    PresetAnswers answers;
    // Starts at -1 so that a wizard that was never shown can be told from one that was shown with
    // an empty list.
    int listed = -1;
    // The wizard arrives as a plain widget through window() and not as a dialog. The size is taken
    // inside the callback, while the wizard still exists.
    answers.window([&](QWidget& wizard) { listed = dynamic_cast<app::FrmWizOdbior&>(wizard).list().size(); });
    app::fetchWaitingReceipts(*window);
    EXPECT_EQ(listed, 2);
    window->close();
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWasLeft)
{
    {
        const QPointer<app::MainWindow> window = start();
        window->resize(700, 460);
        window->close();
        // Lets the first window be deleted before the second starts, so the size below must come
        // from what was stored at the close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QPointer<app::MainWindow> window = start();
    EXPECT_EQ(window->size(), QSize(700, 460));
    window->close();
}

TEST_F(MainWindowTest, TheSendingPanelIsShownAndANameOfNoPanelDoesNothing)
{
    const QPointer<app::MainWindow> window = start();
    EXPECT_TRUE(window->navigateTo("panWysylka"));
    EXPECT_EQ(window->activePanel()->windowTitle(), "Wysyłanie deklaracji");
    // The panel itself asks for the change, and the result is read from the main window, so this
    // covers the way from a panel to the window that owns it.
    window->activePanel()->navigate("panDeklaracje");
    EXPECT_EQ(window->activePanel()->name(), "panDeklaracje");
    PresetAnswers answers;
    // An unknown name returns false, opens no dialog and leaves no trace in the history checked
    // below.
    EXPECT_FALSE(window->navigateTo("panDekl"));
    // This other name leads to the start page and is recorded under the panel's own name,
    // "panStart".
    EXPECT_TRUE(window->navigateTo("panStartowy"));
    // The history has one leading entry that stands for no panel, so mid(1) skips it. What remains
    // is the start page, the two panels visited and the start page again.
    EXPECT_EQ(window->panels().history().mid(1), (QStringList{"panStart", "panWysylka", "panDeklaracje", "panStart"}));
    window->close();
}

/// The sending panel opens its declaration read-only in the window of its form, which the main window provides.
TEST_F(MainWindowTest, TheSendingPanelOpensItsDeclarationInTheWindowOfItsForm)
{
    QDir().mkpath(folder("data"));
    const QString data = "NATIVE;" + QDir::toNativeSeparators(folder("data"));
    store::createStore(data);
    int frmid = 0;
    {
        const std::unique_ptr<store::Store> opened = store::openStore(data);
        store::Declaration waiting;
        waiting.typ = "CIT-8";
        waiting.wer = "21";
        waiting.opis = "Zeznanie";
        // Stored as editable and then passed on through handOver(), so it reaches the sending list
        // by the store's own step and not by a state written by hand.
        waiting.sendstat = store::sendstate::editable;
        waiting.sigtype = "Q";
        frmid = opened->addDeclaration(waiting);
        // The declaration is read back first, so what is handed over is the stored row with the id
        // it was given.
        opened->handOver(opened->declaration(frmid));
    }
    setOption("DataSource", data);
    // The form's window reads the dictionaries supplied with the program.
    QDir().mkpath(folder("dane"));
    dictionaries::writeSuppliedTables(folder("dane"));
    const QPointer<app::MainWindow> window = start();
    ASSERT_TRUE(window->navigateTo("panWysylka"));
    auto* panel = dynamic_cast<app::PanWysylka*>(window->activePanel());
    ASSERT_NE(panel, nullptr);
    // displayDoc() works on the current row, so the row is selected by its id first.
    ASSERT_TRUE(panel->locate(frmid));
    EXPECT_TRUE(panel->displayDoc());
    QPointer<app::FrmForm> shown;
    // The form opens as a window of its own and is not returned, so it is searched for. Hidden
    // forms are passed over, since a form that is merely prepared does not count as shown.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<app::FrmForm*>(top); form && form->isVisible())
            shown = form;
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown->formId(), frmid);
    // A declaration that was handed over may be looked at but not changed.
    EXPECT_TRUE(shown->isReadOnly());
    shown->release();
    window->close();
}

} // namespace
} // namespace tarvo::test

namespace tarvo::test {
namespace {

// Finds a menu entry by its exact text, with the ampersand that marks its letter, and returns the
// first match or null. The search goes through all levels below the menu bar, so it finds only
// actions owned by the bar or by something in it.
QAction* menuEntry(app::MainWindow& window, const QString& text)
{
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST_F(MainWindowTest, EveryEntryOfAMenuHasALetterOfItsOwn)
{
    // Two entries of one menu under one letter make the letter move between them instead of choosing either.
    const QPointer<app::MainWindow> window = start();
    QStringList menus;
    for (QAction* top : window->menuBar()->actions()) {
        menus.append(top->text());
        QMenu* menu = top->menu();
        ASSERT_TRUE(menu) << top->text().toStdString();
        // Sent by hand because no menu is really opened here; entries that are set up on opening
        // are then in place before they are read.
        emit menu->aboutToShow();
        QMap<QChar, QString> taken;
        for (QAction* action : menu->actions()) {
            const QString text = action->text();
            // The letter is the character after the first ampersand: "Ws&tecz" gives t and
            // "S&zukaj..." gives z.
            const qsizetype at = text.indexOf(u'&');
            // Separators, texts without an ampersand and texts that end with one have no letter to
            // compare. The length check also keeps the at() call below in range.
            if (action->isSeparator() || at < 0 || at + 1 >= text.size())
                continue;
            // Keys do not tell capitals apart, so "&Dane" and "&dane" would clash and have to be
            // compared in one case.
            const QChar letter = text.at(at + 1).toLower();
            EXPECT_FALSE(taken.contains(letter)) << top->text().toStdString() << ": "
                                                 << taken.value(letter).toStdString() << " and " << text.toStdString();
            taken.insert(letter, text);
        }
    }
    EXPECT_EQ(menus, QStringList({"&Dane", "&Widok", "&Lista", "&Narzędzia", "&Pomoc"}));
    window->close();
}

TEST_F(MainWindowTest, TheListsKeysFollowThePanelInFrontWhetherOrNotItsMenuWasOpened)
{
    // A key works only while its entry is enabled: the entries must follow the panel, not the menu last opened.
    const QPointer<app::MainWindow> window = start();
    QAction* search = menuEntry(*window, "S&zukaj...");
    QAction* back = menuEntry(*window, "Ws&tecz");
    ASSERT_TRUE(search && back);
    ASSERT_TRUE(window->navigateTo("panStart"));
    // The entry's parent is the menu it was created in, which gives the menu without knowing its
    // title.
    auto* list = qobject_cast<QMenu*>(search->parent());
    ASSERT_TRUE(list);
    // Opening the menu on the start page settles the entry as disabled. The checks after the next
    // navigation then show whether it is enabled again without another opening.
    emit list->aboutToShow();
    EXPECT_FALSE(search->isEnabled());

    ASSERT_TRUE(window->navigateTo("panDeklaracje"));
    EXPECT_TRUE(search->isEnabled());
    // The way back is compared with the window's own flag, so the check holds whatever the history
    // is at this point.
    EXPECT_EQ(back->isEnabled(), window->panelPrevFlag());
    ASSERT_TRUE(window->navigateTo("panStart"));
    EXPECT_FALSE(search->isEnabled());
    window->close();
}

TEST_F(MainWindowTest, TheDataMenuArchivesDeclarationsAndReadsThemBack)
{
    const QPointer<app::MainWindow> window = start();
    store::Declaration declaration;
    declaration.typ = "CIT-8";
    declaration.wer = "21";
    declaration.opis = "Do archiwum";
    declaration.data = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    declaration.sendstat = 1;
    const int frmid = window->store().addDeclaration(declaration);
    const QString zip = folder("archiwum.zip");
    QAction* archive = menuEntry(*window, "Archiwizuj &deklaracje...");
    QAction* restore = menuEntry(*window, "Odczytaj deklaracje z &archiwum...");
    ASSERT_TRUE(archive && restore);
    {
        PresetAnswers answers;
        // Runs the whole export while the wizard is shown: the file is named, two steps carry it
        // out, and cancel() closes the wizard once the count is read.
        answers.window([&zip](QWidget& shown) {
            auto& wizard = dynamic_cast<app::WizArchExp&>(shown);
            EXPECT_EQ(wizard.list().size(), 1);
            wizard.fileBox()->setText(zip);
            wizard.next();
            wizard.next();
            EXPECT_EQ(wizard.docDone(), 1);
            wizard.cancel();
        });
        archive->trigger();
    }
    // The declaration is deleted after it was archived, so the single row found at the end can
    // only have come from the archive.
    window->store().deleteDeclaration(window->store().declaration(frmid));
    {
        PresetAnswers answers;
        answers.window([&zip](QWidget& shown) {
            auto& wizard = dynamic_cast<app::WizArchImp&>(shown);
            // If the archive cannot be opened, the assertion leaves only this callback, and the
            // count of rows below then fails as well.
            ASSERT_TRUE(wizard.openArchive(zip));
            wizard.next();
            wizard.next();
            EXPECT_EQ(wizard.docDone(), 1);
            wizard.cancel();
        });
        restore->trigger();
    }
    const auto rows = window->store().declarations({});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].opis, "Do archiwum");
    window->close();
}

} // namespace
} // namespace tarvo::test
