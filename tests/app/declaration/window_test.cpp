// The declaration window over the toy form: its pages and boxes, its life from a new declaration to a stored one,
// read-only mode and the question about unsaved changes.
#include "support/testing.h"

#include "window_fixture.h"

#include "ui/qsform.h"
#include "ui/simple_controls.h"
#include "ui/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace tarvo::app::test {
namespace {

using declaration::Value;

class DeclarationWindow : public WindowFixture {};

TEST_F(DeclarationWindow, BuildsItsTabsFromThePagesAndComputesWhatFollowsFromABoxLeft)
{
    FrmForm* window = openToy();
    ASSERT_TRUE(window->addDeclaration());
    EXPECT_EQ(window->windowTitle(), "Deklaracja TOY");
    EXPECT_EQ(window->shownPage()->tabCaptions(), QStringList({"A", "B"}));

    type(*window, "c_form.p1", "1234567,5");
    // 123456750 units with two decimals are 1234567.50, the amount typed as 1234567,5. The box
    // below shows the same value with no-break spaces between the thousands.
    EXPECT_EQ(window->declaration().value("c_form.p3"), Value(Decimal::fromUnits(123456750, 2)));
    auto* total = qobject_cast<QLineEdit*>(control(*window, "c_form.p3"));
    EXPECT_EQ(total->text(), QString("1\u00a0234\u00a0567,50"));
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->focusPolicy() & Qt::TabFocus, 0) << "Tab skips a computed box";
    EXPECT_TRUE(total->property("computed").toBool());
    EXPECT_TRUE(total->alignment() & Qt::AlignRight);
    EXPECT_EQ(control(*window, "c_form.p1")->accessibleName(), "Przychody (1)");
    EXPECT_TRUE(window->isDataModified());
}

TEST_F(DeclarationWindow, ShowsWhatAConditionAllowsAndKeepsABoxThatIsNoNumber)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    // The control can be fetched while it is hidden, so one pointer serves for the check before
    // and after the condition changes.
    QWidget* rate = control(*window, "c_form.p6");
    EXPECT_FALSE(rate->isVisible()) << "p6 shows while p5 is above 0";
    // Typing 50 into p1 raises p5 above 0 once the box is left, and that brings p6 into view.
    type(*window, "c_form.p1", "50");
    EXPECT_TRUE(rate->isVisible());

    answer("Zamknij");
    auto* amount = qobject_cast<QLineEdit*>(control(*window, "c_form.p1"));
    amount->setFocus();
    // The text is set directly and the box left by hand, because type() does not hand back the
    // result of leave().
    amount->setText("12,3,4");
    EXPECT_FALSE(window->leave(*window->shownPage()->controlOf(amount)));
    EXPECT_THAT(said_, testing::ElementsAre(testing::HasSubstr("Niepoprawna liczba.")));
    // The refused text does not reach the declaration: it still holds the 50 entered before.
    EXPECT_EQ(window->declaration().value("c_form.p1"), Value(50));
}

TEST_F(DeclarationWindow, LabelsCarryTheHelpThatThePageGivesThem)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    // The result is not used. What matters is that helpOf() can find only labels which exist by
    // the time it runs.
    control(*window, "c_form.p5");
    // A missing label gives "no such label" and a label without help gives an empty text, so the
    // two cases cannot be confused. The first label with the caption decides.
    const auto helpOf = [&](const QString& caption) {
        for (const ui::QsLabel* label : window->findChildren<ui::QsLabel*>())
            if (label->text() == caption)
                return label->infoTitle();
        return QStringLiteral("no such label");
    };
    EXPECT_EQ(helpOf("Okres (1, 2):"), "Okres od") << "a pair's label has its first box's help";
    EXPECT_EQ(helpOf("do (2):"), "no such label") << "a pair's label names both boxes, the second shows no caption";
    EXPECT_EQ(control(*window, "c_form.info_okresdo")->accessibleName(), "do (2)") << "but is named by it";
    EXPECT_EQ(helpOf("Przychody (1):"), "Przychody razem") << "a label may have help of its own";
    EXPECT_EQ(helpOf("Wiersz 1"), "Kwota 1") << "a grid row's caption";
    EXPECT_EQ(helpOf("Wiersz 2"), "");
    EXPECT_EQ(helpOf("(2):"), "") << "a check box with a caption of its own has its label on the left";
    auto* relief = qobject_cast<QCheckBox*>(control(*window, "c_form.p2"));
    ASSERT_TRUE(relief);
    EXPECT_EQ(relief->text(), "Ulga");
    EXPECT_EQ(relief->accessibleName(), "(2) Ulga");
}

TEST_F(DeclarationWindow, SavesANewDeclarationUnderItsDescriptionAndThenByItsKey)
{
    FrmForm* window = openToy();
    std::vector<std::pair<QString, qint64>> changes;
    // Collects the mode and key of every recordChanged signal, so that the number of signals shows
    // how many saves went through.
    QObject::connect(
        window, &ui::QsForm::recordChanged, [&](const QString& mode, qint64 key) { changes.emplace_back(mode, key); });
    window->addDeclaration();
    type(*window, "c_form.p1", "10");

    // Giving up the description dialog leaves the window in ADD, ready for another attempt.
    answers_.press("Anuluj");
    EXPECT_FALSE(window->save());
    EXPECT_EQ(window->mode(), "ADD");

    // A reply of its own is needed here, since the description has to be typed before the button
    // is pressed.
    answers_.then([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText("Moja deklaracja");
        tarvo::test::PresetAnswers::pressButton(dialog, "Zapisz");
    });
    ASSERT_TRUE(window->save());
    // One entry after two attempts: the abandoned save sent no signal.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "ADD");
    const store::Declaration stored = store_->declaration(int(changes[0].second));
    EXPECT_EQ(stored.opis, "Moja deklaracja");
    EXPECT_EQ(stored.typ, "TOY");
    // The row carries version 01, although the fixture lists the toy document under 00. The two
    // come from different places and need not agree.
    EXPECT_EQ(stored.wer, "01");
    EXPECT_EQ(stored.sendstat, 1);
    EXPECT_EQ(stored.sigtype, "Q");
    EXPECT_EQ(stored.valid, "O");
    EXPECT_EQ(stored.firid, std::nullopt);
    EXPECT_TRUE(stored.form.startsWith("<FORM "));
    EXPECT_TRUE(stored.formmf.value_or("").contains(toyNamespace));
    EXPECT_EQ(window->windowTitle(), "Deklaracja TOY - Moja deklaracja");
    EXPECT_FALSE(window->isDataModified());

    // No reply is queued for this save, because a declaration that already has a description and a
    // key is stored without asking.
    type(*window, "c_form.p1", "20");
    ASSERT_TRUE(window->save());
    ASSERT_EQ(changes.size(), 2u);
    // The same key under the mode EDIT shows that the row was updated and no second one added.
    EXPECT_EQ(changes[1], std::pair(QString("EDIT"), changes[0].second));
    EXPECT_TRUE(store_->declaration(int(changes[0].second)).form.contains("20"));
}

/// The folder store, whose next reads of a declaration fail, as a dropped connection would make them.
class ReadFailingStore : public store::Store {
public:
    explicit ReadFailingStore(std::unique_ptr<store::Store> real)
        : real_(std::move(real))
    {
    }
    // Counts the reads still to fail; at 0 the store behaves like the real one. It is mutable
    // because declaration() is const and has to count down.
    mutable int failingReads = 0;

    Kind kind() const override { return real_->kind(); }
    std::vector<store::CompanyListRow> companies(const store::CompanyQuery& query) const override
    {
        return real_->companies(query);
    }
    QStringList companyGroups() const override { return real_->companyGroups(); }
    store::Company company(int firid) const override { return real_->company(firid); }
    int addCompany(const store::Company& company) override { return real_->addCompany(company); }
    void saveCompany(const store::Company& asRead, const store::Company& edited) override
    {
        real_->saveCompany(asRead, edited);
    }
    void deleteCompany(const store::Company& asRead) override { real_->deleteCompany(asRead); }
    std::vector<store::DeclarationListRow> declarations(const store::DeclarationQuery& query) const override
    {
        return real_->declarations(query);
    }
    store::Declaration declaration(int frmid) const override
    {
        // Each failure uses up one count and throws before the real store is asked. With
        // failingReads at 1 the next read fails and the one after it succeeds.
        if (failingReads > 0) {
            --failingReads;
            throw Error("DataRequery(): Błąd przy odczycie danych.\rPołączenie zostało przerwane.");
        }
        return real_->declaration(frmid);
    }
    std::pair<std::optional<QString>, std::optional<QString>> periodRange() const override
    {
        return real_->periodRange();
    }
    int addDeclaration(const store::Declaration& declaration) override { return real_->addDeclaration(declaration); }
    void saveDeclaration(const store::Declaration& asRead, const store::Declaration& edited) override
    {
        real_->saveDeclaration(asRead, edited);
    }
    void saveProperties(const store::Declaration& asRead, const store::Declaration& edited) override
    {
        real_->saveProperties(asRead, edited);
    }
    void deleteDeclaration(const store::Declaration& asRead) override { real_->deleteDeclaration(asRead); }
    void handOver(const store::Declaration& asRead) override { real_->handOver(asRead); }
    void withdraw(const store::Declaration& asRead) override { real_->withdraw(asRead); }
    void recordSending(const store::Declaration& asRead, const store::SendingRecord& record) override
    {
        real_->recordSending(asRead, record);
    }

private:
    std::unique_ptr<store::Store> real_;
};

TEST_F(DeclarationWindow, KeepsTheKeyOfAnAddedDeclarationWhoseReadingBackFails)
{
    // The wrapper takes over the real store, then store_ takes over the wrapper; the raw pointer
    // only serves to set the counter. This has to happen before openToy(), which passes *store_ to
    // the window.
    auto* failing = new ReadFailingStore(std::move(store_));
    store_.reset(failing);
    FrmForm* window = openToy();
    window->addDeclaration();
    type(*window, "c_form.p1", "10");

    // Adding still works and just the reading back fails. The replies are used in order: "Zapisz"
    // for the description, then "Zamknij" for the error message.
    failing->failingReads = 1;
    answer("Zapisz");
    answer("Zamknij");
    EXPECT_FALSE(window->save());
    EXPECT_THAT(said_.back(), testing::StartsWith("Nie udało się zapisać zmian."));
    // The row is there although save() returned false. Listing goes through declarations(), which
    // the failure counter does not touch.
    ASSERT_EQ(store_->declarations({}).size(), 1u);
    const int frmid = store_->declarations({}).front().frmid;
    // The window has to remember this key, or the next save would add the declaration a second
    // time.
    EXPECT_EQ(window->formId(), frmid);

    type(*window, "c_form.p1", "20");
    answer("Zapisz");
    ASSERT_TRUE(window->save());
    EXPECT_EQ(store_->declarations({}).size(), 1u) << "the second save updates the row the first one added";
    EXPECT_TRUE(store_->declaration(frmid).form.contains("20"));
}

TEST_F(DeclarationWindow, ASavedDeclarationOpensAsStoredAndCannotBeSavedOverOnceSent)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    type(*window, "c_form.p1", "10");
    answers_.press("Zapisz");
    ASSERT_TRUE(window->save());
    // The key is read before release(), after which the window must not be used.
    const int frmid = window->formId();
    window->release();

    // Stored as it was saved: the reopened window computes nothing.
    store::Declaration row = store_->declaration(frmid);
    // With p1 at 10 the form computes 10 for p3, so 99 is a value that could only come from the
    // stored row.
    row.form.replace("<P3>10", "<P3>99");
    // The first argument is the row as last read, the second the row as edited. Reading it afresh
    // keeps the first in step with the store.
    store_->saveDeclaration(store_->declaration(frmid), row);
    FrmForm* reopened = openToy();
    ASSERT_TRUE(reopened->editDeclaration(frmid));
    EXPECT_EQ(reopened->mode(), "EDIT");
    EXPECT_EQ(reopened->declaration().value("c_form.p1"), Value(10));
    EXPECT_FALSE(reopened->isDataModified());
    reopened->release();

    // Handing over marks the row as sent. Editing it then still succeeds, but the window falls
    // back to READ after a message.
    store_->handOver(store_->declaration(frmid));
    FrmForm* sent = openToy();
    answer("Zamknij");
    ASSERT_TRUE(sent->editDeclaration(frmid));
    // Exactly one message is expected. The earlier save was answered through answers_.press(),
    // which adds nothing to said_.
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Deklaracja została wysłana drogą elektroniczną.")));
    EXPECT_EQ(sent->mode(), "READ");
    EXPECT_FALSE(sent->saveAndPrintButton()->isEnabled());
    EXPECT_EQ(sent->cancelButton()->text(), "Zamknij");
    EXPECT_FALSE(sent->canSave());
    EXPECT_FALSE(sent->canImport());
    EXPECT_TRUE(sent->canExport());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(control(*sent, "c_form.p1"))->isReadOnly());
    // The operations themselves refuse as well, so the rule does not hang on disabled buttons
    // alone.
    EXPECT_FALSE(sent->save());
    EXPECT_FALSE(sent->addZal("ITEM"));
    EXPECT_TRUE(sent->cancel()) << "closing asks nothing";
}

TEST_F(DeclarationWindow, AsksBeforeDroppingChangesAlsoFromTheMenu)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    window->fillFirma(store::Company{7, "ABC", "ABC sp. z o.o.", {}, {}, {}});
    EXPECT_FALSE(window->isDataModified()) << "filling from the register is no change";
    EXPECT_EQ(window->record().firid, 7);
    EXPECT_EQ(window->declaration().value("c_form.dane_nazwa"), Value("ABC sp. z o.o."));
    // A company key of 0 means none and is kept as an empty firid, not as the number 0.
    window->fillFirma(store::Company{0, {}, {}, {}, {}, {}});
    EXPECT_EQ(window->record().firid, std::nullopt) << "key 0, as a copy of a declaration without company gives it";
    window->fillFirma(store::Company{7, "ABC", "ABC sp. z o.o.", {}, {}, {}});

    type(*window, "c_form.p1", "10");
    // "Nie" declines the closing: cancel() returns false and the changes stay.
    answer("Nie");
    EXPECT_FALSE(window->cancel());
    EXPECT_TRUE(window->isVisible());

    QAction* close = nullptr;
    for (QAction* action : window->menuBar()->findChildren<QAction*>())
        if (action->text() == "Zamknij")
            close = action;
    ASSERT_TRUE(close);
    answer("Nie");
    close->trigger();
    // The QPointer is tested and not the plain pointer, since window_ becomes null if the window
    // has been deleted.
    ASSERT_TRUE(window_) << "the menu's Zamknij asks as Anuluj does";
    EXPECT_THAT(said_, testing::Each(testing::StartsWith("Czy chcesz zamknąć formatkę i odrzucić zmiany?")));

    answer("Tak");
    window->close();
    // Closing merely schedules the deletion. Delivering it here makes window_ null for the check
    // that follows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window_);
    EXPECT_TRUE(store_->declarations({}).empty());
}

TEST_F(DeclarationWindow, OffersHelpOnlyWhereTheHelpFileIsInstalled)
{
    // Gathers the entries under "&Pomoc" in menu order, without separators, so whole lists can be
    // compared.
    const auto helpEntries = [](FrmForm& window) {
        QStringList captions;
        for (QAction* top : window.menuBar()->actions())
            if (top->text() == "&Pomoc")
                for (QAction* action : top->menu()->actions())
                    if (!action->isSeparator())
                        captions << action->text();
        return captions;
    };
    // The help file is a setting of the whole program. It is cleared first so the test does not
    // depend on earlier ones, set before the second window is opened, and cleared again at the end
    // for the tests that follow.
    ui::setHelpFile({});
    FrmForm* without = openToy();
    EXPECT_EQ(helpEntries(*without), QStringList({"Opis pola formularza", "O formularzu..."}));
    without->release();

    ui::setHelpFile(QStringLiteral("pomoc.chm"));
    FrmForm* with = openToy();
    EXPECT_EQ(helpEntries(*with), QStringList({"Pomoc", "Opis pola formularza", "O formularzu..."}));
    with->release();
    ui::setHelpFile({});
}

TEST_F(DeclarationWindow, RefusesAModeItDoesNotKnow)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    EXPECT_ERROR(window->setMode("VIEW"), "SetMode(): Niewłaściwy tryb.");
    // The mode is checked before anything is changed, so the window stays as it was.
    EXPECT_EQ(window->mode(), "ADD");
    answer("Zamknij");
    // Called without a key there is no record to edit: the window reports this in a message and
    // returns false instead of throwing.
    EXPECT_FALSE(window->editDeclaration());
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Błąd podczas edycji danych - brak rekordu.")));
}

} // namespace
} // namespace tarvo::app::test
