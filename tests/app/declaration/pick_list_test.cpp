// The dictionary pick lists: one list of rows for every box of a dictionary, and typed text resolved to a row.
#include "support/testing.h"

#include "window_fixture.h"

#include "app/declaration/pick_list.h"

namespace tarvo::app::test {
namespace {

class PickLists : public WindowFixture {};

TEST_F(PickLists, TwoWindowsShareTheRowsOfOneDictionary)
{
    FrmForm* first = openToy();
    first->addDeclaration();
    auto* office = qobject_cast<PickList*>(control(*first, "c_form.info_uskid"));
    ASSERT_TRUE(office);
    const QPointer<FrmForm> kept = window_;
    FrmForm* second = openToy();
    second->addDeclaration();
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
    EXPECT_TRUE(window->leave(*bound));
    EXPECT_EQ(window->declaration().value("c_form.info_uskid"), declaration::Value("2002"));
    EXPECT_EQ(window->declaration().value("c_form.info_us"), declaration::Value("Urząd Skarbowy w Aug"))
        << "the rules looked the name up, into a box of 20 characters";

    office->setEditText("   ");
    EXPECT_TRUE(window->leave(*bound));
    EXPECT_EQ(window->declaration().value("c_form.info_uskid"), declaration::Value(""));
}

TEST_F(PickLists, CountriesOtherThanPolandLeaveItOut)
{
    QAbstractItemModel* abroad = lists_->list("krawyd").model;
    ASSERT_GT(abroad->rowCount(), 100);
    for (int row = 0; row < abroad->rowCount(); ++row)
        EXPECT_NE(abroad->index(row, 2).data().toString(), "PL");
    EXPECT_ERROR(lists_->list("xyz"), "Nieznany słownik: xyz");
}

} // namespace
} // namespace tarvo::app::test
