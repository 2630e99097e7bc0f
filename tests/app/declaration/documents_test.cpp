// The declaration window's documents: sheets added, shown and deleted, the "Widok" menu and the attachment dialogs.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/attachment_dialogs.h"

#include <QListWidget>
#include <QMenu>

namespace tarvo::app::test {
namespace {

class Documents : public WindowFixture {};

// Writes the menu as text so that one comparison covers order, separators and the tick. A
// separator becomes "-" and the document shown gets " *", as in "Deklaracja", "-", "Pozycja *".
QStringList viewBars(FrmForm& window)
{
    QStringList bars;
    for (QAction* action : window.viewMenu()->actions())
        bars << (action->isSeparator() ? "-" : action->text() + (action->isChecked() ? " *" : ""));
    return bars;
}

TEST_F(Documents, SheetsOfOneKindShowTheirOwnDataAndGoWithAQuestion)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    ASSERT_TRUE(window->addZal("ITEM"));
    // A new sheet is shown at once, so activeDok() gives its key right after the call.
    const QString first = window->activeDok();
    ASSERT_TRUE(window->addZal("ITEM"));
    const QString second = window->activeDok();
    EXPECT_EQ(window->windowTitle(), "Pozycja");
    EXPECT_EQ(viewBars(*window), QStringList({"Deklaracja", "-", "Pozycja", "Pozycja *"}));
    // The main document counts its ITEM sheets in this field: 2 after both are added, 1 after the
    // deletion below.
    EXPECT_EQ(window->declaration().value("c_form.info_items"), declaration::Value(2));

    // Entry 0 is the main document and entry 1 the separator, so entry 2 is the first sheet.
    window->viewMenu()->actions()[2]->trigger();
    EXPECT_EQ(window->activeDok(), first);

    answer("Nie");
    EXPECT_FALSE(window->deleteZal(second));
    answer("Tak");
    // The first sheet is the one shown, so deleting it takes the window back to the main document,
    // whose key is empty.
    EXPECT_TRUE(window->deleteZal(first));
    EXPECT_THAT(said_, testing::Each(testing::StartsWith("Chcesz usunąć załącznik \"Pozycja\"?")));
    EXPECT_EQ(window->activeDok(), "");
    EXPECT_EQ(viewBars(*window), QStringList({"Deklaracja *", "-", "Pozycja"}));
    EXPECT_EQ(window->declaration().value("c_form.info_items"), declaration::Value(1));
    EXPECT_TRUE(window->isDataModified()) << "deleting a sheet is a change";
}

TEST_F(Documents, ASecondSheetOfAKindOfOneIsRefusedAndTheFirstShown)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    ASSERT_TRUE(window->addZal("EXTRA"));
    const QString extra = window->activeDok();
    // Going back to the main document first lets the refused call prove that it switches to the
    // existing sheet.
    window->showDok();
    answer("Zamknij");
    EXPECT_FALSE(window->addZal("EXTRA"));
    EXPECT_THAT(said_, testing::ElementsAre(testing::HasSubstr("tylko jeden załącznik \"Dodatek\"")));
    EXPECT_EQ(window->activeDok(), extra);
    EXPECT_EQ(window->declaration().sheetCount("EXTRA"), 1);

    answer("Zamknij");
    EXPECT_FALSE(window->addZal("NONE"));
    EXPECT_THAT(said_.back(), testing::HasSubstr("Nie znaleziono typu."));
    // An unknown kind has no sheet to show, so the window moves from the EXTRA sheet to the main
    // document.
    EXPECT_EQ(window->activeDok(), "");
}

TEST_F(Documents, TheManagerListsShowsAddsAndDeletesThroughTheWindow)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    window->addZal("ITEM");
    const QString item = window->activeDok();
    window->showDok();

    // This runs later, inside manageZal(). Pressing "Dodaj" opens a second dialog while the first
    // is still open, and that one takes the next queued answer, the OK below, so the two must be
    // queued in this order.
    answers_.then([](QDialog& dialog) {
        auto& manager = static_cast<DlgZalManager&>(dialog);
        auto* list = manager.findChild<QListWidget*>();
        EXPECT_EQ(list->count(), 1);
        EXPECT_TRUE(manager.selected().isEmpty()) << "the main document is shown";
        tarvo::test::PresetAnswers::pressButton(dialog, "Dodaj");
        EXPECT_EQ(list->count(), 2);
        EXPECT_FALSE(manager.selected().isEmpty()) << "the new sheet is chosen";
        tarvo::test::PresetAnswers::pressButton(dialog, "Zamknij");
    });
    // "Dodaj" asks for the kind; OK takes the first by name, "Dodatek".
    answers_.press("OK");
    window->manageZal();
    EXPECT_EQ(window->declaration().sheetCount("EXTRA"), 1);
    // The sheet chosen in the manager is the document shown once it closes.
    EXPECT_EQ(window->windowTitle(), "Dodatek");
    // The main document, the separator and two sheets make four entries.
    EXPECT_EQ(viewBars(*window).size(), 4);
    EXPECT_EQ(window->declaration().sheetsOf("ITEM"), QStringList({item}));
}

TEST_F(Documents, AFormsOwnCodeFillsMergesAndClearsTheMainDocumentWithItsRules)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    const auto value = [&](const char* key) { return window->declaration().value(key); };

    // The name is given in capitals and still finds the field p1.
    EXPECT_TRUE(window->fillValue("P1", 100));
    EXPECT_EQ(value("c_form.p3"), declaration::Value(100)) << "the rules follow the field filled";

    // The unknown name is skipped without an error. With p1 at 10 and p4 at 3, p5 comes to 7,
    // which needs the rules to run for both fields.
    window->merge({{"p1", 10}, {"P4", 3}, {"nieznane", 1}, {"dokid", "_X"}});
    EXPECT_EQ(value("c_form.p1"), declaration::Value(10));
    EXPECT_EQ(value("c_form.p5"), declaration::Value(7)) << "both merged fields were reported";
    EXPECT_EQ(value("c_form.dokid"), declaration::Value("")) << "the key is no data to merge";
    // The number, 10 to the power 18, still fits in qint64, so the error comes from the merge and
    // not from the literal. The 20 for p1 is acceptable by itself and must be discarded with it.
    EXPECT_ERROR(window->merge({{"p1", 20}, {"p4", qint64(1000000000000000000)}}), "");
    EXPECT_EQ(value("c_form.p1"), declaration::Value(10)) << "a merge that fails changes nothing";

    window->addZal("ITEM");
    // Clearing empties the main document, the sheet counter included, so the counter has to be
    // worked out again from the sheets that stay.
    EXPECT_TRUE(window->fillClear());
    EXPECT_EQ(value("c_form.p1"), declaration::Value(0));
    EXPECT_EQ(value("c_form.p5"), declaration::Value(0));
    EXPECT_EQ(window->declaration().sheetCount("ITEM"), 1) << "clearing leaves the attachments";
    EXPECT_EQ(value("c_form.info_items"), declaration::Value(1)) << "and counts them again";
    EXPECT_TRUE(window->recalculate());

    answer("Zamknij");
    // Unlike merge(), which skips an unknown name, fillValue() reports it in a message and returns
    // false.
    EXPECT_FALSE(window->fillValue("p99", 1));
    EXPECT_THAT(said_, testing::ElementsAre(testing::StartsWith("Wystąpił błąd podczas wypełniania pola formularza")));
    EXPECT_ERROR(window->showZal({}), "Zastąpić wywołaniem metody ShowDok(cDokId)");
}

TEST_F(Documents, AReadOnlyDeclarationIsNeitherClearedNorFilled)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    // The 5 goes in while the declaration can still be edited; the final check finds it unchanged
    // after both refusals.
    window->fillValue("p1", 5);
    window->setMode("READ");
    // Each refusal shows its own message, so one answer is queued before each call.
    answer("Zamknij");
    EXPECT_FALSE(window->fillClear());
    answer("Zamknij");
    EXPECT_FALSE(window->fillValue("p1", 6));
    EXPECT_EQ(window->declaration().value("c_form.p1"), declaration::Value(5));
}

} // namespace
} // namespace tarvo::app::test
