#include "support/testing.h"

#include "forms/registry.h"
#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& mainPage(const QString& type, int version)
{
    return registry().find(type, version).form->page();
}

/// The grids of a tab, in the order its sections hold them.
std::vector<const Grid*> gridsOf(const Tab& tab)
{
    std::vector<const Grid*> grids;
    for (const Item& item : tab.items)
        if (const auto* section = std::get_if<Section>(&item.content()))
            for (const Item& inner : section->items)
                if (const auto* grid = std::get_if<Grid>(&inner.content()))
                    grids.push_back(grid);
    return grids;
}

const Tab& tabNamed(const Page& page, const QString& caption)
{
    for (const Tab& tab : page.tabs)
        if (tab.caption == caption)
            return tab;
    ADD_FAILURE() << "no tab " << caption.toStdString();
    return page.tabs.front();
}

// From version 5 on, help on a row's caption of section D is that of the row's exempt income; version 4 gives the
// captions none. The months of version 5 show the help of their income, the totals' row that of box 106.
TEST(IftPages, RowCaptionsOfTheIncomeAndTheMonths)
{
    struct Case {
        QString type;
        int version;
        QString firstRowHelp;
    };
    const Case cases[] = {
        {"IFT-2", 4, {}},
        {"IFT-2R", 4, {}},
        {"IFT-2", 5,
            "8 Opłaty za wywóz ładunków i pasażerów przyjętych do przewozu w portach polskich przez zagraniczne "
            "przedsiębiorstwa morskiej żeglugi handlowej - Kwota dochodu zwolnionego z opodatkowania"},
        {"IFT-2R", 5,
            "8 Opłaty za wywóz ładunków i pasażerów przyjętych do przewozu w portach polskich przez zagraniczne "
            "przedsiębiorstwa morskiej żeglugi handlowej - Kwota dochodu zwolnionego z opodatkowania"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.type + " " + QString::number(c.version)).toStdString());
        const Grid& income = *gridsOf(tabNamed(mainPage(c.type, c.version), "D")).front();
        EXPECT_EQ(income.rows.front().help.title, c.firstRowHelp);
        EXPECT_EQ(income.rows.back().help.title.isEmpty(), c.firstRowHelp.isEmpty());
    }

    const Grid& later = *gridsOf(tabNamed(mainPage("IFT-2R", 5), "E (13-23)")).front();
    EXPECT_EQ(later.rows.front().caption, "Miesiąc 13 (89):");
    EXPECT_EQ(later.rows.front().help.title, "Kwota dochodu podlegającego opodatkowaniu - Miesiąc 13");
    EXPECT_EQ(
        later.rows.front().help.text, "Wypełnia się, jeżeli formularz jest sporządzany za rok podatkowy (IFT-2R).");
    EXPECT_EQ(later.rows.back().caption, "Razem (106):");
    EXPECT_EQ(later.rows.back().help.title, "Kwota dochodu podlegającego opodatkowaniu - Razem");
}

// The SWIFT flag of an account has its label on the left, as the other boxes, and "SWIFT" beside the tick; the row of
// the four amounts of IFT-3 reads "(50 - 53):", that of an IFT/A account "(25-28):".
TEST(IftPages, TheAccountsSwiftFlagAndTheRowOfItsAmounts)
{
    struct Case {
        const Page* page;
        QString tab;
        QString swift;
        QString label;
        QString amounts;
    };
    const Form& ift3 = *registry().find("IFT-3", 4).form;
    const Case cases[] = {
        {&ift3.page(), "D, E", "c_form.p43", "Rodzaj kodu (43):", "(50 - 53):"},
        {&test::pageOf(ift3, "IFT/A"), "C, D", "c_ifta.r1_czyswift", "Rodzaj kodu (18):", "(25-28):"},
        {&test::pageOf(ift3, "IFT/A"), "E, F", "c_ifta.r2_czyswift", "Rodzaj kodu (32):", "(39-42):"},
        {&mainPage("IFT/A", 2), "Rachunek 1", "c_form.r1_czyswift", "Rodzaj kodu (18):", "(25-28):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swift.toStdString());
        const Box& swift = boxOf(*c.page, c.swift);
        EXPECT_EQ(swift.label(), c.label);
        EXPECT_EQ(swift.tickCaption(), "SWIFT");
        EXPECT_EQ(gridsOf(tabNamed(*c.page, c.tab)).front()->rows.front().caption, c.amounts);
    }
}

} // namespace
} // namespace tarvo::forms
