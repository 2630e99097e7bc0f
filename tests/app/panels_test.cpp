/*
 * Runs the lists of declarations, companies and form types over a real store in a temporary
 * folder, and checks what the grids show and what the commands leave behind. A test adds its rows
 * to the store first, then creates a panel and lets requery() read them with the filters it names.
 * Commands act on the current row, and the answers to their boxes are queued beforehand. Filters
 * are written to the options when a panel is released, so a second panel can be checked for
 * remembering them.
 */
#include "support/testing.h"

#include "panel_fixture.h"

#include "app/declaration/choice_dialogs.h"
#include "app/panels/dlgformnew.h"
#include "app/panels/frmfirma.h"
#include "app/panels/list_models.h"
#include "app/panels/pandeklaracje.h"
#include "app/panels/panfirmy.h"
#include "app/panels/panformularze.h"
#include "core/options.h"
#include "core/windows1250.h"
#include "ui/combo_box.h"
#include "ui/grid.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace tarvo::app {
namespace {

using test::PresetAnswers;

// Collects the display texts of one column in the order of the model that the grid shows, so the
// result reflects sorting and filtering as well as the contents.
QStringList column(const QAbstractItemModel& shown, int column)
{
    QStringList texts;
    for (int row = 0; row < shown.rowCount(); ++row)
        texts.append(shown.index(row, column).data().toString());
    return texts;
}

class PanelsTest : public test::PanelTest {
protected:
    PanDeklaracje* declarations() { return ui::QsForm::create<PanDeklaracje>(workspace()); }
    PanFirmy* companies() { return ui::QsForm::create<PanFirmy>(workspace()); }
};

TEST(StateTexts, FollowTheStateAndTheSignature)
{
    EXPECT_EQ(sendStateText(0, {}), "-");
    EXPECT_EQ(sendStateText(1, {}), "");
    // Only in state 2 does the signature change the text; one that is not known gives an empty
    // text instead of a guess.
    EXPECT_EQ(sendStateText(2, QString("Q")), "do wysłania");
    EXPECT_EQ(sendStateText(2, QString("A")), "do wysłania (aut.)");
    EXPECT_EQ(sendStateText(2, QString("X")), "");
    EXPECT_EQ(sendStateText(5, {}), "przyjęta");
    EXPECT_EQ(sendStateText(9, {}), "odrzucona");
    EXPECT_EQ(sendStateText(std::nullopt, {}), "");
    EXPECT_EQ(validationText(std::nullopt), "-");
    EXPECT_EQ(validationText(QString("O")), "poprawna");
    EXPECT_EQ(validationText(QString("E")), "zawiera błędy");
    // Six digits are split after the year, while a bare year stays as it is.
    EXPECT_EQ(periodText(QString("202403")), "2024-03");
    EXPECT_EQ(periodText(QString("2024")), "2024");
}

TEST_F(PanelsTest, TheDeclarationsListFollowsItsCompanyGroupAndPeriodFilters)
{
    const int abc = addCompany("Żółć & O'Neil");
    addDeclaration(abc, "202412");
    addDeclaration(abc, "202403");
    addDeclaration(abc, "2024");
    addDeclaration(std::nullopt, "202403", 0, "Inne", "IFT-1");
    addDeclaration(abc, {}, 1);
    addDeclaration(abc, "2023");

    QPointer<PanDeklaracje> panel = declarations();
    // "2024*" takes the whole year and its months: 202412, both 202403 and the bare 2024 make 4.
    // The one from 2023 and the one without a period stay out. The later period comes first, and
    // the bare year follows its months.
    panel->requery(QString("*"), QString("*"), QString("2024*"));
    EXPECT_EQ(column(*panel->grid()->model(), 2), QStringList({"2024-12", "2024-03", "2024-03", "2024"}));
    EXPECT_EQ(panel->summary(), "Znaleziono 4 pozycje");

    // "0" asks for declarations without a company. The group and the period are not given and keep
    // their last values, so only the IFT-1 row is left.
    panel->requery(QString("0"));
    EXPECT_EQ(column(*panel->grid()->model(), 1), QStringList({"IFT-1 (21)"}));
    EXPECT_EQ(panel->companyBox()->currentText(), "(bez firmy)");

    // A full period matches exactly. The other declaration of 202403 has no company and is dropped
    // by the company filter.
    panel->requery(QString(QString::number(abc)), QString("*"), QString("202403"));
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Żółć & O'Neil"}));
    EXPECT_TRUE(panel->monthBox()->isEnabled());

    panel->requery(QString("*"), QString("CIT"), QString("**"));
    EXPECT_EQ(column(*panel->grid()->model(), 2), QStringList({"2024-12", "2024-03", "2024", "2023", ""}))
        << "any period lists those without one last";
    // A month means something only within a year, so the month box is off while any year is
    // accepted.
    EXPECT_FALSE(panel->monthBox()->isEnabled());
    EXPECT_EQ(panel->pRok(), "*");
    EXPECT_EQ(panel->pMies(), "");
    panel->release();
}

TEST_F(PanelsTest, TheFiltersAreRememberedAndATextFilterSurvivesARead)
{
    const int abc = addCompany("Abc");
    addDeclaration(abc, "202402");
    addDeclaration(abc, "202402", 1, "CIT", "CIT-8AB");
    PanDeklaracje* panel = declarations();
    EXPECT_EQ(panel->pFirid(), "*");
    // The fixture has cleared the stored filters, so these are the defaults: every company and the
    // current year with all its months.
    EXPECT_EQ(panel->pOkres(), QString::number(QDate::currentDate().year()) + "*");
    panel->requery(QString::number(abc), QString("CIT"), QString("202402"));
    // The text filter narrows the two rows to the one of type CIT-8AB, and the requery() without
    // arguments must keep it.
    panel->filter("8AB");
    panel->requery();
    EXPECT_EQ(panel->summary(), "Znaleziono 1 pozycję (filtr)");
    panel->release();
    test::PanelTest::settle();
    // Stored as group, period and company id in that order, which is the form the next panel reads
    // back.
    EXPECT_EQ(Options("panDeklaracje").get("Parameters"), "CIT,202402," + QString::number(abc));

    PanDeklaracje* again = declarations();
    EXPECT_EQ(again->pGrupa(), "CIT");
    // The remembered "202402" is split again into the year 2024 and the month 02.
    EXPECT_EQ(again->pRok(), "2024");
    EXPECT_EQ(again->pMies(), "02");
    EXPECT_EQ(again->pFirid(), QString::number(abc));
    again->requery();
    EXPECT_EQ(again->companyBox()->currentText(), "Abc");
    // Both rows are back: the text filter is not among the filters that are remembered.
    EXPECT_EQ(again->grid()->model()->rowCount(), 2);
    again->release();
}

TEST_F(PanelsTest, DeletingIsGuardedByTheSendStateAndAsksFirst)
{
    const int sent = addDeclaration(std::nullopt, "202401", 4);
    const int mine = addDeclaration(std::nullopt, "202402", 1);
    PanDeklaracje* panel = declarations();
    panel->requery(QString("*"), QString("*"), QString("**"));
    PresetAnswers answers;
    // Rows are found by id, because their place in the list depends on the sorting.
    panel->setCurrentRow(panel->rows().rowOf(sent));
    // For a declaration already sent the refusal comes at once, without the question whether to
    // delete.
    expectMessage(answers, "Nie można usunąć tej deklaracji",
        "Nie można usunąć tej deklaracji, ponieważ została wysłana drogą elektroniczną.");
    EXPECT_FALSE(panel->deleteDeclaration());

    panel->setCurrentRow(panel->rows().rowOf(mine));
    // Answering no must leave the row in place, as the second attempt on the same row shows.
    expectQuestion(answers, "Czy chcesz usunąć wybraną deklarację?", false);
    EXPECT_FALSE(panel->deleteDeclaration());
    expectQuestion(answers, "Czy chcesz usunąć wybraną deklarację?", true);
    EXPECT_TRUE(panel->deleteDeclaration());
    EXPECT_EQ(panel->grid()->model()->rowCount(), 1);
    // The later period stands first, so the deleted row was row 0 and the one that was sent moves
    // up into its place.
    EXPECT_EQ(panel->current()->frmid, sent) << "the next row, or the last, becomes current";
    EXPECT_EQ(store().declarations({}).size(), 1u);
    panel->release();
}

TEST_F(PanelsTest, HandingOverRefusesWhatCannotBeSentAndReportsAFailedCheck)
{
    // One declaration for each way out: state 0 cannot be sent at all, state 2 has already been
    // handed over, and state 1 may go on to the check.
    const int paper = addDeclaration(std::nullopt, "202401", 0);
    const int handed = addDeclaration(std::nullopt, "202402", 2);
    const int open = addDeclaration(std::nullopt, "202403", 1);
    PanDeklaracje* panel = declarations();
    panel->requery(QString("*"), QString("*"), QString("**"));
    PresetAnswers answers;
    panel->setCurrentRow(panel->rows().rowOf(paper));
    expectMessage(answers, "Ten formularz nie może być wysyłany droga elektroniczną.");
    EXPECT_FALSE(panel->sendMf());
    panel->setCurrentRow(panel->rows().rowOf(handed));
    expectMessage(answers, "Ta deklaracja już została przekazana do wysyłki.");
    EXPECT_FALSE(panel->sendMf());

    // A document that names no form cannot be checked: the declaration stays as it was.
    panel->setCurrentRow(panel->rows().rowOf(open));
    expectQuestion(answers, "Chcesz przekazać tę deklarację do wysyłki?", true);
    expectError(answers, "Wystąpił błąd podczas weryfikacji deklaracji.", "xmlValidate(): ");
    panel->sendMf();
    EXPECT_EQ(store().declaration(open).sendstat, 1);
    // A check that could not run is not a verdict: the result stays unset and is not recorded as a
    // document with errors.
    EXPECT_EQ(store().declaration(open).valid, std::nullopt);
    panel->release();
}

TEST_F(PanelsTest, TheCompaniesListShowsTaxNumbersAndTownsAndNarrowsByGroup)
{
    // The tax number and the town are taken from the XML in info. The two companies without it
    // show empty cells.
    addCompany("Beta", "AB", "<FIRMA><DANE><NIP>111</NIP><MIEJSCOWOSC>Łódź</MIEJSCOWOSC></DANE></FIRMA>");
    addCompany("Alfa", "ABC");
    addCompany("Gamma", {});
    PanFirmy* panel = companies();
    panel->requery("*");
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Alfa", "Beta", "Gamma"}));
    EXPECT_EQ(column(*panel->grid()->model(), 2), QStringList({"", "111", ""}));
    EXPECT_EQ(column(*panel->grid()->model(), 3), QStringList({"", "Łódź", ""}));
    // The group filter matches the beginning of the name: "AB" lists Beta from group AB and also
    // Alfa from group ABC.
    panel->requery("AB");
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Alfa", "Beta"}));
    // "-" stands for companies without a group, as distinct from "*", which lists them all.
    panel->requery("-");
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Gamma"}));
    EXPECT_EQ(panel->groupBox()->currentText(), "(bez grupy)");
    panel->release();
    test::PanelTest::settle();
    EXPECT_EQ(Options("panFirmy").get("Parameters"), "-");
    PanFirmy* again = companies();
    EXPECT_EQ(again->pGrupa(), "-");
    again->release();
}

TEST_F(PanelsTest, ACompanyWithDeclarationsIsNotDeleted)
{
    const int kept = addCompany("Z deklaracją");
    addCompany("Bez deklaracji");
    addDeclaration(kept, "2024");
    PanFirmy* panel = companies();
    panel->requery("*");
    PresetAnswers answers;
    panel->setCurrentRow(panel->rows().rowOf(kept));
    // The question comes first even for a company that cannot be deleted; only after the "Tak"
    // does the declaration tied to it stop the deletion.
    expectQuestion(answers, "Chcesz usunąć tą firmę?", true);
    expectMessage(answers, "Nie można usunąć tej firmy.");
    EXPECT_FALSE(panel->deleteCompany());
    // With two rows numbered 0 and 1, taking the row from 1 gives the other one.
    panel->setCurrentRow(1 - panel->rows().rowOf(kept));
    expectQuestion(answers, "Chcesz usunąć tą firmę?", true);
    EXPECT_TRUE(panel->deleteCompany());
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Z deklaracją"}));
    panel->release();
}

TEST_F(PanelsTest, ACompanySavedInItsWindowBecomesTheCurrentRow)
{
    addCompany("Alfa");
    PanFirmy* panel = companies();
    panel->requery("*");
    // The window is returned while it is still open, so the test can fill it in. Saving it must
    // refresh the list of the panel and move the current row to the new company.
    FrmFirma* window = panel->addCompany();
    ASSERT_TRUE(window);
    window->findChild<ui::QsTextBox*>("txtID")->setText("Omega");
    ASSERT_TRUE(window->save());
    EXPECT_EQ(column(*panel->grid()->model(), 0), QStringList({"Alfa", "Omega"}));
    EXPECT_EQ(panel->currentRow(), 1);
    window->release();
    panel->release();
}

TEST(DlgFormNew, OffersTheCurrentFormsOfTheGroupAndTheCompanies)
{
    std::vector<store::FormType> types = {
        {"CIT-8", "21", "CIT", "", {}, {}, "", true, "CIT-8/O;CIT-D;ORD-ZU", true, false, "cit8_21"},
        {"CIT-8", "20", "CIT", "", {}, {}, "", true, "CIT-8/O", false, true, "cit8_20"},
        {"CIT-10R", "01", "CIT", "", {}, {}, "", true, "ORD-ZU", true, false, "cit10r_01"},
        {"NIP-1", "05", "NIP", "", {}, {}, "", false, "", false, false, "nip1_05"},
        {"NIP-1", "04", "NIP", "", {}, {}, "", false, "", false, false, "nip1_04"}};
    DlgFormNew dialog(types, {{7, "Żółć & O'Neil"}, {9, "Abc"}});
    // CIT-8 (20) is left out; of the five it is the only one with the second-last field, the flag
    // before the form's name, set to true. Both versions of NIP-1 stay. The note about attachments
    // appears for CIT-8 with its three entries but not for CIT-10R, whose only entry is ORD-ZU.
    EXPECT_EQ(column(*dialog.formList()->model(), 0),
        QStringList({"CIT-10R (01)", "CIT-8 (21) z załącznikami", "NIP-1 (04)", "NIP-1 (05)"}));
    dialog.setFrtGrupa("NIP");
    EXPECT_EQ(column(*dialog.formList()->model(), 0), QStringList({"NIP-1 (04)", "NIP-1 (05)"}));
    // The type and the version are filled with spaces up to ten characters: "NIP-1" gets five and
    // "04" gets eight. A caller that compares them has to trim first. They belong to the first
    // row, which is selected whenever the group changes.
    EXPECT_EQ(dialog.frtTyp(), "NIP-1     ");
    EXPECT_EQ(dialog.frtWersja(), "04        ");
    dialog.setFrtGrupa("*");
    EXPECT_EQ(dialog.formList()->model()->rowCount(), 4);
    dialog.setFrtGrupa("PIT");
    EXPECT_EQ(dialog.formList()->model()->rowCount(), 0);
    // Without a row the type is an empty text and not ten spaces.
    EXPECT_EQ(dialog.frtTyp(), "");

    // 0 means that no company is chosen.
    EXPECT_EQ(dialog.frtFirma(), 0);
    dialog.setFrtFirma(7);
    EXPECT_EQ(dialog.companyBox()->currentText(), "Żółć & O'Neil");
    EXPECT_EQ(dialog.frtFirma(), 7);
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

class FormTypesTest : public test::PanelTest {};

TEST_F(FormTypesTest, TheRegistryIsListedByGroupAndItsPropertiesShown)
{
    auto* panel = ui::QsForm::create<PanFormularze>(workspace());
    panel->requery(2, "CIT");
    const QStringList forms = column(*panel->grid()->model(), 0);
    // Has to hold before going on, because the position found here is used as a row number.
    ASSERT_TRUE(forms.contains("CIT-8 (21)")) << forms.join(", ").toStdString();
    const int row = int(forms.indexOf("CIT-8 (21)"));
    EXPECT_EQ(panel->grid()->model()->index(row, 4).data().toString(), "tak");
    panel->setCurrentRow(row);
    FrmFormType* window = panel->editProperties();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->formText(), "CIT-8 (21)");
    // The registry separates attachments with semicolons; the window must show them without.
    EXPECT_FALSE(window->attachments().contains(u';'));
    window->release();

    // A group that no registered form belongs to.
    panel->requery(1, "BRAK");
    EXPECT_EQ(panel->grid()->model()->rowCount(), 0);
    PresetAnswers answers;
    expectMessage(answers, "Błąd podczas edycji danych - brak rekordu.");
    // With an empty list there is no current row, so the user gets a message and the caller a null
    // pointer.
    EXPECT_EQ(panel->editProperties(), nullptr);
    panel->release();
}

/// Declaration windows that only note what the list asked of them.
class NotedWindows : public DeclarationWindows, public DeclarationWindow {
public:
    DeclarationWindow* formCreate(const QString& typ, const QString& wer) override
    {
        // The type and the version arrive filled up with spaces, so they are trimmed to keep the
        // expected texts readable.
        calls.append("formCreate " + typ.trimmed() + " " + wer.trimmed());
        return this;
    }
    bool add() override
    {
        calls.append("add");
        return true;
    }
    bool fillFirma() override
    {
        calls.append("fillFirma");
        return true;
    }
    // Recorded with its arguments, which tells it apart from the call without any in the list.
    bool fillFirma(const QString& info, int firid) override
    {
        calls.append("fillFirma " + info + " " + QString::number(firid));
        return true;
    }
    // The remaining calls answer as if nothing had been done and are not recorded, apart from
    // release().
    bool fillForm(const QString&, const QString&, bool) override { return false; }
    bool importMf(const QString&) override { return false; }
    int storeFile(const QString&) override { return 0; }
    bool edit(int) override { return false; }
    bool requery(int) override { return false; }
    bool printForm(int, const QString&) override { return false; }
    QWidget* widget() override { return nullptr; }
    void release() override { calls.append("release"); }

    QStringList calls;
};

TEST_F(FormTypesTest, ANewDeclarationOfTheChosenTypeIsMadeForTheCompanyChosen)
{
    const int firid = addCompany("Beta", {}, "<FIRMA/>");
    addCompany("Alfa");
    NotedWindows windows;
    // The workspace holds a plain pointer to this local object, so it has to be taken back before
    // the test ends.
    workspace().declarations = &windows;
    auto* panel = ui::QsForm::create<PanFormularze>(workspace());
    panel->requery(2, "CIT");
    panel->setCurrentRow(int(column(*panel->grid()->model(), 0).indexOf("CIT-8 (21)")));

    PresetAnswers answers;
    QStringList offered;
    // Two answers in a row: the menu entry to choose, then the dialog that the entry opens. The
    // offered companies are copied inside the callback, since the dialog is gone afterwards.
    answers.choose("Nowa &deklaracja").then([&](QDialog& dialog) {
        auto& choice = dynamic_cast<DlgFormFirma&>(dialog);
        offered = column(*choice.findChild<ui::QsComboBox*>()->model(), 0);
        EXPECT_EQ(choice.frtFirma(), 0);
        choice.setFrtFirma(firid);
        PresetAnswers::pressButton(dialog, "OK");
    });
    // The menu, the dialog and the calls to the window all happen within this call, so the results
    // can be read right after it.
    panel->grid()->rightClick();
    EXPECT_EQ(answers.menus.value(0), QStringList({"Wł&aściwości", "-", "Nowa &deklaracja", "-", "Lista deklaracji"}));
    EXPECT_EQ(offered, QStringList({"(bez firmy)", "Alfa", "Beta"}));
    // The general fillFirma comes first in any case, and the data of the chosen company is filled
    // in after it.
    EXPECT_EQ(windows.calls,
        QStringList({"formCreate CIT-8 21", "add", "fillFirma", "fillFirma <FIRMA/> " + QString::number(firid)}));

    // "(bez firmy)" leaves the declaration without a company; a cancelled choice opens nothing.
    windows.calls.clear();
    // "OK" with nothing chosen ends after the general fillFirma; "Anuluj" returns false and adds
    // no call.
    answers.press("OK").press("Anuluj");
    EXPECT_TRUE(panel->addForm());
    EXPECT_FALSE(panel->addForm());
    EXPECT_EQ(windows.calls, QStringList({"formCreate CIT-8 21", "add", "fillFirma"}));

    panel->requery(1, "BRAK");
    // No form type is listed, so nothing can be added, and no dialog is awaited.
    EXPECT_FALSE(panel->addForm());
    // The workspace belongs to the fixture and outlives the local windows, so the pointer must not
    // be left in it.
    workspace().declarations = nullptr;
    panel->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

class ListedTest : public test::PanelTest {};

TEST_F(ListedTest, ADeclarationChangedSinceItWasListedIsNeitherDeletedNorHandedOver)
{
    const int frmid = addDeclaration(std::nullopt, "202401", 1);
    auto* panel = ui::QsForm::create<PanDeklaracje>(workspace());
    panel->requery(QString("*"), QString("*"), QString("**"));
    const store::Declaration read = store().declaration(frmid);
    store::Declaration changed = read;
    changed.opis = "Zmieniona gdzie indziej";
    // Saving takes the version that was read together with the new one. The panel is not read
    // again, so its row still describes the old version.
    store().saveDeclaration(read, changed);

    PresetAnswers answers;
    // The deletion is confirmed and only then fails, because the stored declaration no longer
    // matches the listed one. The other change must survive, as the last check shows.
    expectQuestion(answers, "Czy chcesz usunąć wybraną deklarację?", true);
    expectError(answers, "Wystąpił błąd podczas próby usunięcia deklaracji", "w międzyczasie zmieniony");
    EXPECT_FALSE(panel->deleteDeclaration());
    EXPECT_EQ(store().declaration(frmid).opis, "Zmieniona gdzie indziej");
    panel->release();
}

TEST_F(ListedTest, TheShortcutMenuActsOnTheCurrentDeclaration)
{
    addDeclaration(std::nullopt, "202401", 2);
    auto* panel = ui::QsForm::create<PanDeklaracje>(workspace());
    // No row is chosen by hand: after reading, the only row is already the current one on which
    // the menu acts.
    panel->requery(QString("*"), QString("*"), QString("**"));
    PresetAnswers answers;
    answers.choose("Przekaż do &wysyłki");
    expectMessage(answers, "Ta deklaracja już została przekazana do wysyłki.");
    panel->grid()->rightClick();
    // Must hold before front() is used, which needs at least one recorded menu.
    ASSERT_EQ(answers.menus.size(), 1);
    EXPECT_EQ(answers.menus.front().first(), "&Nowa...");
    panel->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

class ExportTest : public test::PanelTest {};

TEST_F(ExportTest, TheCompaniesExportHoldsTheWholeGroupWhateverTheTextFilter)
{
    addCompany("Alfa", {}, "<FIRMA><DANE><NIP>111</NIP><MIEJSCOWOSC>Łódź</MIEJSCOWOSC></DANE></FIRMA>");
    addCompany("Beta & \"Syn\"");
    PanFirmy* panel = ui::QsForm::create<PanFirmy>(workspace());
    panel->requery("*");
    // The grid is down to one row, yet the export below must contain both companies, because it
    // follows the group and not the text filter.
    panel->filter("Beta");
    EXPECT_EQ(panel->grid()->model()->rowCount(), 1);
    QTemporaryDir folder;
    ASSERT_TRUE(panel->exportList(folder.filePath("firmy.txt")));
    QFile file(folder.filePath("firmy.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Written in the code page of the spreadsheets it is made for.
    const QString text = fromWindows1250(file.readAll());
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Alfa"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Łódź"));
    // The ampersand and the quotes must arrive as they were entered, neither escaped nor doubled.
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Beta & \"Syn\""));
    panel->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

class ReadFileTest : public test::PanelTest {};

TEST_F(ReadFileTest, AFileWithoutADeclarationIsReportedInTheRecognisersWords)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("inny.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Faktura><Numer>1</Numer></Faktura>");
    // Closing writes out what is still buffered; otherwise the panel could read an empty file.
    file.close();
    PanFirmy* panel = ui::QsForm::create<PanFirmy>(workspace());
    PresetAnswers answers;
    // Both failures share the headline and differ in the description: the first file is readable
    // XML without a declaration, the second does not exist. They are queued in the order of the
    // two calls below.
    expectMessage(answers, "Wystąpił błąd podczas wczytywania pliku.", "Dokument XML nie zawiera deklaracji.");
    expectMessage(answers, "Wystąpił błąd podczas wczytywania pliku.",
        "Nie można odnaleźć pliku: " + folder.filePath("brak.xml"));
    EXPECT_EQ(panel->addFile(file.fileName()), nullptr);
    EXPECT_EQ(panel->addFile(folder.filePath("brak.xml")), nullptr);
    panel->release();
}

} // namespace
} // namespace tarvo::app
