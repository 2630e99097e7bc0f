// The sending panel's refusals and questions, which decide what may leave the road and how.
#include "support/testing.h"

#include "app/efiling/frmdeklaracja.h"
#include "app/efiling/frmupo.h"
#include "app/efiling/frmwizanuluj.h"
#include "app/efiling/panwysylka.h"
#include "core/error.h"
#include "road.h"
#include "ui/task_links.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tarvo::app {
namespace {

using testing::answer;
using testing::error;
using testing::message;

/// Puts the declaration in a state with a gate letter, as a run would have left it.
void moveTo(testing::Road& road, int frmid, int state, const QString& gate)
{
    // The state is written straight to the store, without a gateway. The same number, code and
    // text serve for each state, as the tests here look only at the state and the gate letter.
    // recordSending wants the declaration as last read, so it is read afresh in the call.
    store::SendingRecord record;
    record.sendstat = state;
    record.gate = gate;
    record.refid = QStringLiteral("0123456789abcdef0123456789abcdef");
    record.mfstatus = 301;
    record.mfstatinfo = QStringLiteral("Dokument w trakcie przetwarzania");
    road.store().recordSending(road.declaration(frmid), record);
}

// One state and gate with what should follow: whether the panel asks at all, and whether the
// declaration then leaves the road. Withdrawn without asked makes no sense, as nothing is
// withdrawn before the question.
struct Withdraw {
    int state;
    const char* gate;
    bool asked;
    bool withdrawn;
};

class PanelWithdraw : public ::testing::TestWithParam<Withdraw> {};

/// Production sends are refused before the question; the test gateway's may go; collective gates are refused by
/// the withdraw itself, after the question.
TEST_P(PanelWithdraw, FollowsTheRuleOfTheGate)
{
    testing::Road road;
    const int frmid = road.handOver();
    moveTo(road, frmid, GetParam().state, GetParam().gate);
    QPointer<PanWysylka> panel = ui::QsForm::create<PanWysylka>(road.context());
    // The filter takes a state and a month written as year and month, 202501 being January 2025.
    // locate finds only rows that passed the filter, hence the ASSERT.
    panel->requery(PanWysylka::allStates, QStringLiteral("202501"));
    ASSERT_TRUE(panel->locate(frmid));
    QString details;
    {
        // Three courses are possible: a refusal and nothing more, a question followed by the
        // withdrawal, or a question followed by an error. In the last case the yes is given and
        // the store's answer is what stops it.
        test::PresetAnswers person;
        if (!GetParam().asked)
            person.then(message("Nie można anulować wysyłki tej deklaracji."));
        else
            person.then(answer("Chcesz usunąć wybraną deklarację z listy wysyłkowej?", true));
        if (GetParam().asked && !GetParam().withdrawn)
            person.then(error("Wystąpił błąd podczas usuwania informacji o wysyłce.", &details));
        panel->remove();
    }
    // A declaration that may not go keeps its exact state, whichever of the two refusals stopped
    // it.
    EXPECT_EQ(
        road.declaration(frmid).sendstat, GetParam().withdrawn ? efiling::sendstat::notHandedOver : GetParam().state);
    if (GetParam().asked && !GetParam().withdrawn) {
        EXPECT_EQ(details.toStdString(), "dataDelete(): Niepoprawny status: " + std::to_string(GetParam().state));
    }
    panel->release();
}

// For state 4, P is refused at once, T goes, and X is asked about but then fails with "Niepoprawny
// status: 4". In state 9 even P goes, so the refusal depends on the state together with the gate,
// not on the letter alone.
INSTANTIATE_TEST_SUITE_P(Gates, PanelWithdraw,
    ::testing::Values(Withdraw{4, "P", false, false}, Withdraw{4, "T", true, true}, Withdraw{4, "X", true, false},
        Withdraw{9, "P", true, true}));

TEST(SendingPanel, RefusesWhatASingleDeclarationCannotDoAndAMonthThatIsNone)
{
    testing::Road road;
    const int frmid = road.handOver();
    QPointer<PanWysylka> panel = ui::QsForm::create<PanWysylka>(road.context());
    // As in the main window, the panel is not its list's window: its menu is found all the same.
    QStackedWidget host;
    host.addWidget(panel);
    panel->requery(PanWysylka::allStates, QStringLiteral("202501"));
    ASSERT_TRUE(panel->locate(frmid));
    {
        test::PresetAnswers person;
        // The declaration is handed over but not yet sent, so there is no receipt to fetch and the
        // menu entry answers with a refusal. The error after it belongs to the Return key, which
        // stands for the menu's open command.
        person.choose("Pobierz potwierdzenie").then(message("Nie można pobrać potwierdzenia tej deklaracji."));
        person.then(error("Wystąpił błąd podczas edycji formularza."));
        // Shift+F10 is the keyboard's way to a context menu. The chosen entry and its message are
        // dealt with before the next key is sent.
        QTest::keyClick(panel->grid(), Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(panel->grid(), Qt::Key_Return);
        ASSERT_EQ(person.menus.size(), 1);
        // The captions are compared raw: & marks the access key, the part after the tab is the
        // shortcut, and a lone hyphen is a separator.
        EXPECT_EQ(person.menus.front(),
            (QStringList{"&Otwórz\tEnter", "Wł&aściwości", "An&uluj wysyłkę\tDel", "-", "Podpisz i wyślij",
                "Pobierz potwierdzenie"}));
    }
    {
        test::PresetAnswers person;
        person.then(error("Nie można odczytać danych."));
        // Month 13 does not exist. The call also asks for another state, so the check below shows
        // that neither half of a refused filter sticks.
        panel->requery(efiling::sendstat::accepted, QStringLiteral("202513"));
    }
    EXPECT_EQ(panel->pStatus(), PanWysylka::allStates) << "a refused filter is not taken";
    // A proper month without declarations is no error: no dialog is preset and the list is simply
    // empty.
    panel->requery(efiling::sendstat::sent, QStringLiteral("209901"));
    EXPECT_EQ(panel->rowCount(), 0) << "nothing was sent in that month";
    panel->release();
}

TEST(SendingPanel, ShowsTheSendingInformationOfADeclarationWithoutSignatureOrReceipt)
{
    testing::Road road;
    const int frmid = road.handOver("A", "Bez podpisu");
    QPointer<PanWysylka> panel = ui::QsForm::create<PanWysylka>(road.context());
    panel->requery(PanWysylka::allStates, QStringLiteral("202501"));
    ASSERT_TRUE(panel->locate(frmid));
    // The handover letter A shows up in the list as the "(aut.)" after the state.
    EXPECT_EQ(panel->grid()->currentIndex().siblingAtColumn(3).data().toString(), "do wysłania (aut.)");
    ASSERT_TRUE(panel->displayInfo());
    FrmDeklaracja* window = nullptr;
    // displayInfo gives back only success, so the window it opened is looked for among the
    // application's top-level widgets. The visibility test skips windows that exist but are not on
    // screen.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<FrmDeklaracja*>(top); shown && shown->isVisible())
            window = shown;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pages()->currentIndex(), 3);
    EXPECT_EQ(window->declaration().frmid, frmid);
    EXPECT_EQ(window->signature().status, "Brak podpisu");
    EXPECT_EQ(window->receipt().status, "Brak podpisu");
    EXPECT_EQ(sendStateSentence(2, "A"), "Deklaracja została przekazana do wysyłki bez podpisu kwalifikowanego.");
    // A letter that has no sentence for this state gives an empty text, not an error.
    EXPECT_EQ(sendStateSentence(2, "R"), "");
    window->release();

    QPointer<FrmUpo> viewer = ui::QsForm::create<FrmUpo>(road.context());
    {
        test::PresetAnswers person;
        QString details;
        person.then(error("Wystąpił błąd podczas odczytu danych.", &details));
        // Without a stored receipt, requery explains itself in a dialog, returns false and leaves
        // the viewer hidden.
        EXPECT_FALSE(viewer->requery(frmid));
        EXPECT_THAT(details.toStdString(), ::testing::HasSubstr("Brak dokumentu UPO"));
    }
    EXPECT_FALSE(viewer->isVisible());
    // The older windows' toolbar, on which a receipt cannot be saved.
    viewer->toolbarShow();
    // Names and enabled states are gathered into one list, so a single comparison covers which
    // buttons there are, their order and which are disabled.
    QStringList buttons;
    for (const QToolButton* button : viewer->toolbar()->findChildren<QToolButton*>())
        if (button->objectName().startsWith(u"btn"))
            buttons << button->objectName() + (button->isEnabled() ? "" : " (wyłączony)");
    EXPECT_EQ(viewer->toolbar()->objectName(), "tbrForm_old");
    EXPECT_EQ(buttons, QStringList({"btnZamknij (wyłączony)", "btnPodglad", "btnDrukuj", "btnPomoc"}));
    viewer->release();
    panel->release();
}

} // namespace
} // namespace tarvo::app

namespace tarvo::app {
namespace {

/// Several declarations leave the road at once by the rule of each; one that may not is named and stays.
TEST(SendingPanel, WithdrawsTheChosenDeclarationsThroughItsWizard)
{
    testing::Road road;
    const int waiting = road.handOver("Q", "Czeka");
    const int production = road.handOver("Q", "Produkcja");
    const int rejected = road.handOver("Q", "Odrzucona");
    // The three declarations cover both outcomes: one merely waiting and one rejected may go,
    // while one sent to production may not.
    moveTo(road, production, efiling::sendstat::sent, "P");
    moveTo(road, rejected, efiling::sendstat::rejected, "T");
    QPointer<PanWysylka> panel = ui::QsForm::create<PanWysylka>(road.context());
    panel->requery(PanWysylka::allStates, QStringLiteral("202501"));
    ASSERT_TRUE(panel->locate(rejected));
    QString details;
    {
        test::PresetAnswers person;
        // deleteAll returns only once its wizard is closed, so the wizard is driven from this
        // callback. The error and the question are queued after it but come up while it is still
        // running, during the clicks on Next.
        person
            .window([](QWidget& window) {
                // A cast to a reference throws if some other window has opened, so the steps below
                // cannot run on the wrong one.
                auto& wizard = dynamic_cast<FrmWizAnuluj&>(window);
                EXPECT_EQ(wizard.list().chosenRows().size(), 1) << "the panel's row comes chosen";
                wizard.list().selectAll();
                QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
                QTest::mouseClick(wizard.btnNext(), Qt::LeftButton);
                EXPECT_EQ(wizard.activePage(), 4);
                // All three are chosen and two withdrawn. The run goes past the production one
                // because the question is answered yes.
                EXPECT_EQ(wizard.docSelected(), 3);
                EXPECT_EQ(wizard.docWithdrawn(), 2);
                // Closing the wizard lets deleteAll return.
                QTest::mouseClick(wizard.btnCancel(), Qt::LeftButton);
            })
            .then(error("Wystąpił błąd podczas usuwania informacji o wysyłce.", &details))
            .then(answer("Chcesz kontynuować anulowanie wysyłki pozostałych deklaracji?", true));
        panel->deleteAll();
    }
    EXPECT_THAT(details.toStdString(), ::testing::HasSubstr("Nie można anulować wysyłki tej deklaracji."));
    EXPECT_EQ(road.declaration(waiting).sendstat, efiling::sendstat::notHandedOver);
    EXPECT_EQ(road.declaration(rejected).sendstat, efiling::sendstat::notHandedOver);
    EXPECT_EQ(road.declaration(production).sendstat, efiling::sendstat::sent);
    // The panel has refreshed itself, as the test does not call requery again: of three rows only
    // the production one remains.
    EXPECT_EQ(panel->rowCount(), 1);
    panel->release();
}

TEST(SendingPanel, EveryTaskLinkHasAPicture)
{
    testing::Road road;
    QPointer<PanWysylka> panel = ui::QsForm::create<PanWysylka>(road.context());
    const QList<ui::QsTskSecondary*> links = panel->findChildren<ui::QsTskSecondary*>();
    // The exact number keeps the loop from passing on an empty list, and has to be changed when a
    // link is added or removed.
    ASSERT_EQ(links.size(), 7);
    for (const ui::QsTskSecondary* link : links)
        EXPECT_FALSE(link->button()->icon().isNull()) << link->accessibleName().toStdString();
    panel->release();
}

} // namespace
} // namespace tarvo::app
