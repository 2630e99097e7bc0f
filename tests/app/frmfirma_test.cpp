/*
 * Drives the company window as a user would and checks each result against the store, not just
 * against the window. The tests fill boxes by object name, call save(), importXml() or close(),
 * and queue the expected dialogs beforehand because these open inside the calls. The window's mode
 * is the thread through them: a new company starts in ADD, an existing one in EDIT, a successful
 * save ends in READ, and a refused save leaves the mode as it was. Where data must survive, the
 * window is released and the company is read again from the store.
 */
#include "support/testing.h"

#include "panel_fixture.h"

#include "app/panels/frmfirma.h"
#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/text_box.h"

namespace tarvo::app {
namespace {

using test::PresetAnswers;

class FrmFirmaTest : public test::PanelTest {
protected:
    FrmFirma* open() { return ui::QsForm::create<FrmFirma>(workspace()); }

    // The box is found by its object name and used without a null check, so a renamed box crashes
    // the test at this call.
    static void type(FrmFirma* window, const char* box, const QString& text)
    {
        window->findChild<ui::QsTextBox*>(box)->setText(text);
    }
};

TEST_F(FrmFirmaTest, ACompanyWithEveryPageFilledSurvivesARestart)
{
    FrmFirma* window = open();
    ASSERT_TRUE(window->addCompany());
    EXPECT_EQ(window->mode(), "ADD");
    EXPECT_FALSE(window->isDataModified()) << "the defaults of a new company are no change";
    EXPECT_EQ(window->shown().krajId, "PL");
    EXPECT_EQ(window->shown().rodzaj, 2);

    type(window, "txtID", "Żółć & O'Neil");
    type(window, "txtNazwa", "Żółć & O'Neil \"100%\" <spółka>");
    type(window, "txtNIP", "5260001246");
    type(window, "txtMiejscowosc", "Łódź");
    type(window, "txtNrDomu", "12/3");
    // Typed with the day first; the reopened window must give it back as the date 1970-02-28.
    type(window, "txtDataur", "28.02.1970");
    type(window, "txtPesel", "70022800000");
    type(window, "txtENazwisko", "Kowalska");
    auto* offices = window->findChild<ui::QsComboBox*>("cboUsk");
    if (offices->count() > 0)
        offices->setCurrentIndex(1);
    auto* group = window->findChild<ui::QsComboBox*>("cboGrupa");
    // Typed as free text and not picked from the list, so saving has to accept a new group name.
    group->setEditText("Biuro & co");
    window->findChild<ui::QsEditBox*>("edtInfo")->setPlainText("Uwagi: 'cudzysłów' i \"znaki\" & %");
    EXPECT_TRUE(window->isDataModified());
    // A snapshot of everything typed, compared as a whole with what a fresh window reads after the
    // restart.
    const CompanyData typed = window->shown();

    int saved = 0;
    // save() returns only success or failure, so the key of the new company is taken from this
    // signal. Connect before saving, or the signal is missed.
    QObject::connect(window, &ui::QsForm::recordChanged, [&](const QString& mode, qint64 key) {
        EXPECT_EQ(mode, "ADD");
        saved = int(key);
    });
    ASSERT_TRUE(window->save());
    EXPECT_GT(saved, 0);
    EXPECT_EQ(window->mode(), "READ");
    window->release();

    reopen();
    const store::Company stored = store().company(saved);
    EXPECT_EQ(stored.firma, "Żółć & O'Neil");
    EXPECT_EQ(stored.nazwa, "Żółć & O'Neil \"100%\" <spółka>");
    EXPECT_EQ(stored.grupa.trimmed(), "Biuro & co");
    FrmFirma* again = open();
    ASSERT_TRUE(again->edit(saved));
    EXPECT_EQ(again->shown(), typed);
    EXPECT_EQ(again->shown().dataUr, QDate(1970, 2, 28));
    EXPECT_EQ(again->grupa(), "Biuro & co");
    EXPECT_EQ(again->opis(), "Uwagi: 'cudzysłów' i \"znaki\" & %");
    EXPECT_FALSE(again->isDataModified());
    again->release();
}

TEST_F(FrmFirmaTest, SavingRefusesAnEmptyOrTakenShortNameAndKeepsTheMode)
{
    // Differs from the name typed below only in case: "abc" must count as taken by "Abc".
    addCompany("Abc");
    FrmFirma* window = open();
    ASSERT_TRUE(window->addCompany());
    PresetAnswers answers;
    // The first save() runs with the short name still empty and the second with "abc", so the
    // messages are queued in that order.
    expectMessage(answers, "Nazwa skrócona nie może być pusta.");
    expectMessage(answers, "Już istnieje firma o takiej nazwie skróconej.");
    EXPECT_FALSE(window->save());
    type(window, "txtID", "abc");
    EXPECT_FALSE(window->save());
    EXPECT_EQ(window->mode(), "ADD");
    // Only the company added at the start is there, so neither refused save left a record behind.
    EXPECT_EQ(store().companies({}).size(), 1u);
    window->release();
}

TEST_F(FrmFirmaTest, ACompanyWithoutItsDocumentKeepsItsNamesWhenSaved)
{
    // Added with a name alone and no XML document, so the window has to take both names from the
    // record's own fields. Saving then writes a document, and must not blank those names.
    const int firid = addCompany("Bez XML");
    FrmFirma* window = open();
    ASSERT_TRUE(window->edit(firid));
    EXPECT_EQ(window->shown().firma, "Bez XML");
    EXPECT_EQ(window->shown().nazwa, "Bez XML sp. z o.o.");
    type(window, "txtKod", "00-950");
    ASSERT_TRUE(window->save());
    window->release();
    const store::Company stored = store().company(firid);
    EXPECT_EQ(stored.firma, "Bez XML");
    EXPECT_EQ(stored.nazwa, "Bez XML sp. z o.o.");
    EXPECT_THAT(stored.info.toStdString(), testing::HasSubstr("<KOD>00-950</KOD>"));
}

TEST_F(FrmFirmaTest, ACompanyChangedElsewhereIsNotOverwritten)
{
    const int firid = addCompany("Pierwsza");
    FrmFirma* window = open();
    ASSERT_TRUE(window->edit(firid));
    // The window has already read the record when this second change is saved, so its copy is out
    // of date. Its save() must fail and leave the other change in the store.
    store::Company elsewhere = store().company(firid);
    store::Company changed = elsewhere;
    changed.nazwa = "Zmieniona gdzie indziej";
    store().saveCompany(elsewhere, changed);

    type(window, "txtNazwa", "Moja zmiana");
    PresetAnswers answers;
    expectError(answers, "Nie udało się zapisać zmian.");
    EXPECT_FALSE(window->save());
    EXPECT_EQ(window->mode(), "EDIT");
    EXPECT_EQ(store().company(firid).nazwa, "Zmieniona gdzie indziej");
    window->release();
}

TEST_F(FrmFirmaTest, ADocumentThatCannotBeReadIsReportedAndRefused)
{
    FrmFirma* window = open();
    ASSERT_TRUE(window->addCompany());
    PresetAnswers answers;
    expectError(answers, "Wystąpił błąd podczas wczytywania danych firmy.");
    // The cut-off document queues the only expected error. The import after it must succeed in the
    // same window, so a failed import may not leave it unusable.
    EXPECT_FALSE(window->importXml("<FIRMA><DANE>"));
    EXPECT_TRUE(window->importXml("<FIRMA><DANE><NIP>1234567890</NIP></DANE></FIRMA>"));
    EXPECT_EQ(window->shown().nip, "1234567890");
    EXPECT_EQ(window->shown().firma, "");
    window->release();
}

TEST_F(FrmFirmaTest, ClosingWithChangesAsksAndNoKeepsTheWindow)
{
    const int firid = addCompany("Zamykana");
    FrmFirma* window = open();
    ASSERT_TRUE(window->edit(firid));
    type(window, "txtUlica", "Nowa");
    PresetAnswers answers;
    // "Nie" makes the first close() return false and keeps the window; "Tak" makes the second
    // return true and drops the typed street.
    expectQuestion(answers, "Czy chcesz zamknąć formatkę i odrzucić zmiany?", false);
    expectQuestion(answers, "Czy chcesz zamknąć formatkę i odrzucić zmiany?", true);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(store().company(firid).info, "") << "closing never saves";
}

} // namespace
} // namespace tarvo::app
