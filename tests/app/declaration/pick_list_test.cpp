// The dictionary pick lists: one list of rows for every box of a dictionary, and typed text resolved to a row.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/pick_list.h"

namespace tarvo::app::test {
namespace {

// Checks the lists behind dictionary boxes and the way typed text becomes a code. lists_ hands out
// a model by dictionary name, a PickList shows it, and leaving the box through the window resolves
// the text and writes the code to the declaration. In the models column 0 is the text shown and
// column 2 the code stored. Text that has just found a row is held back once, so that the user can
// confirm it.
class PickLists : public WindowFixture {};

TEST_F(PickLists, TwoWindowsShareTheRowsOfOneDictionary)
{
    FrmForm* first = openToy();
    first->addDeclaration();
    auto* office = qobject_cast<PickList*>(control(*first, "c_form.info_uskid"));
    ASSERT_TRUE(office);
    // window_ comes to stand for the second window, so the first is remembered here and released
    // at the end. The QPointer turns null by itself if that window is deleted sooner.
    const QPointer<FrmForm> kept = window_;
    FrmForm* second = openToy();
    second->addDeclaration();
    // Pointers are compared, not contents: both boxes must use the very same model object.
    EXPECT_EQ(qobject_cast<PickList*>(control(*second, "c_form.info_uskid"))->model(), office->model());
    EXPECT_EQ(lists_->list("krawyd").model, lists_->list("krawyd").model);
    if (kept)
        kept->release();
}

TEST_F(PickLists, TypedTownChoosesItsFirstOfficeAndKeepsTheFocusUntilConfirmed)
{
    FrmForm* window = openToy();
    window->addDeclaration();
    auto* office = qobject_cast<PickList*>(control(*window, "c_form.info_uskid"));
    BoundControl* bound = window->shownPage()->controlOf(office);
    office->setEditText("Augus");
    EXPECT_FALSE(window->leave(*bound)) << "the user confirms the row in the opened list";
    EXPECT_EQ(office->code(), "2002");
    // The second attempt, with the row already found, lets the box go, and the declaration then
    // holds the code.
    EXPECT_TRUE(window->leave(*bound));
    EXPECT_EQ(window->declaration().value("c_form.info_uskid"), declaration::Value("2002"));
    EXPECT_EQ(window->declaration().value("c_form.info_us"), declaration::Value("Urząd Skarbowy w Aug"))
        << "the rules looked the name up, into a box of 20 characters";

    // Blanks alone count as no choice: the box is left at the first attempt and the code is
    // emptied.
    office->setEditText("   ");
    EXPECT_TRUE(window->leave(*bound));
    EXPECT_EQ(window->declaration().value("c_form.info_uskid"), declaration::Value(""));
}

TEST_F(PickLists, CountriesOtherThanPolandLeaveItOut)
{
    QAbstractItemModel* abroad = lists_->list("krawyd").model;
    // An empty list would pass the loop below without a single check, so the size is tested first.
    ASSERT_GT(abroad->rowCount(), 100);
    for (int row = 0; row < abroad->rowCount(); ++row)
        EXPECT_NE(abroad->index(row, 2).data().toString(), "PL");
    EXPECT_ERROR(lists_->list("xyz"), "Nieznany słownik: xyz");
}

/// The row of the list whose code is given; -1 when the list does not offer it.
int rowOfCode(QAbstractItemModel& rows, const QString& code)
{
    // Codes are compared exactly, so 0111 does not find 0111Z, and the first matching row wins.
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.index(row, 2).data().toString() == code)
            return row;
    return -1;
}

TEST_F(PickLists, TheOtherListsShowTheirRowsAndStoreTheirCodes)
{
    struct Case {
        const char* list;
        const char* code;
        const char* shown; ///< empty: the list must not offer the code
    };
    const Case cases[] = {
        {"dziarolne", "01", "01 - Szklarnie ogrzewane, Rośliny ozdobne"},
        {"krajebezue", "NO", "Norwegia"},
        {"krajebezue", "DE", ""},
        {"krajeue", "EL", "Grecja (EL)"},
        {"krajeue", "NO", ""},
        {"krajeuepl", "PL", "Polska (PL)"},
        {"pkd", "0111", "0111 - Uprawa zbóż, roślin strączkowych i roślin oleistych na nasiona, z wyłączeniem ryżu"},
        {"pkd", "0111Z", ""},
        {"pkdpl", "0111Z",
            "0111Z - Uprawa zbóż, roślin strączkowych i roślin oleistych na nasiona, z wyłączeniem ryżu"},
        {"waluta", "USD", "Stany Zjednoczone (USD - dolar amerykański)"},
        {"walutaue", "EUR", "Unia Europejska (EUR - euro)"},
        {"walutaue", "USD", ""},
        {"languages", "bg", "Bułgarski (bg)"},
        {"kodytowarow", "1", "1 - Paliwo"},
        {"statki", "2", "2 - przedsiębiorca jest właścicielem statku, ale nie uprawia żeglugi"},
        {"rodzvat", "REDUCED", "Obniżona"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.list) + " " + each.code);
        QAbstractItemModel& rows = *lists_->list(each.list).model;
        const int row = rowOfCode(rows, each.code);
        // A first character of zero means an empty text, the mark for a code that must be absent.
        // With no row there is nothing more to compare.
        if (*each.shown == 0) {
            EXPECT_EQ(row, -1);
            continue;
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(rows.index(row, 0).data().toString(), QString::fromUtf8(each.shown));
    }
    EXPECT_EQ(lists_->list("statki").model->rowCount(), 3);
    EXPECT_EQ(lists_->list("rodzvat").model->index(0, 2).data().toString(), "STANDARD");
}

TEST_F(PickLists, ActivityClassesAreFoundByCodeAndSubclassesByTheirShownText)
{
    PickList classes(lists_->list("pkd"));
    classes.setEditText("0112");
    // False is no failure here: the row is found and its code set, but the choice still waits to
    // be confirmed.
    EXPECT_FALSE(classes.resolveTypedText());
    EXPECT_EQ(classes.code(), "0112");

    PickList subclasses(lists_->list("pkdpl"));
    // The beginning of the shown text is enough to find the row.
    subclasses.setEditText("0111Z - Uprawa");
    EXPECT_FALSE(subclasses.resolveTypedText());
    EXPECT_EQ(subclasses.code(), "0111Z");

    PickList fixed(lists_->list("rodzvat"));
    EXPECT_FALSE(fixed.isEditable()) << "fixed rows are chosen, never typed";
    // A list without typing has nothing to resolve, so it never holds the focus back.
    EXPECT_TRUE(fixed.resolveTypedText());
}

} // namespace
} // namespace tarvo::app::test
