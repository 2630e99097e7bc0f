/*
 * Compares the CIT-8/O page, reached as an attachment page of the CIT-8 form, with what the paper
 * form prescribes. One test walks the numbered boxes for reporting and access, and the others pick
 * out tabs, captions, masks and the layout of a grid. Nothing is entered; the tests just read the
 * page.
 */
#include "support/testing.h"

#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& cit8oPage()
{
    return test::pageOf(test::cit8(), "CIT-8/O");
}

TEST(Cit8OPages, TabsAndTheirSections)
{
    EXPECT_EQ(cit8oPage().name, "pagCit8o");
    EXPECT_EQ(test::tabCaptions(cit8oPage()), QStringList({"A", "B.1", "B.2", "B.3, C, D", "E", "F"}));
    EXPECT_EQ(test::headingsOf(cit8oPage().tabs[5]),
        QStringList({" F.1. Dane o dochodach z dywidend", " F.2. Dane o dochodach wolnych od podatku",
            " F.3. Dane o wypłatach zagranicznym osobom prawnym"}));
}

TEST(Cit8OPages, TheTwentyNineBoxesThatReportAreTheOnesTotalsFollow)
{
    const std::set<int> reporting{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 24, 28, 32, 36, 40, 42, 43, 44, 46, 48, 50,
        51, 53, 54, 55, 57, 60, 63};
    const std::set<int> totals{20, 41, 45, 49, 52, 64};
    // Both sets are checked in both directions: a number absent from a set must not report, or
    // must not be computed. Box 19, for example, reports and is editable or read-only, while box
    // 20 is computed and silent.
    for (int number = 8; number <= 72; ++number) {
        SCOPED_TRACE(number);
        const Box& box = boxOf(cit8oPage(), QStringLiteral("c_cit8o.p%1").arg(number));
        EXPECT_EQ(box.reports(), reporting.contains(number));
        EXPECT_EQ(box.access() == Box::Access::Computed, totals.contains(number));
    }
}

TEST(Cit8OPages, TellingBoxes)
{
    // The header is a copy that Tab still stops in.
    const Box& nip = boxOf(cit8oPage(), "c_cit8o.dane_nip");
    EXPECT_EQ(nip.label(), "NIP (1):");
    EXPECT_EQ(nip.access(), Box::Access::ReadOnly);
    EXPECT_EQ(boxOf(cit8oPage(), "c_cit8o.info_okresOd").access(), Box::Access::ReadOnly);

    const Box& exempt = boxOf(cit8oPage(), "c_cit8o.p8");
    EXPECT_EQ(exempt.label(), "Dochody wolne wg art.17 ust.1 ustawy (8):");
    EXPECT_EQ(exempt.mask(), "999,999,999.99");

    const Box& year = boxOf(cit8oPage(), "c_cit8o.p33");
    EXPECT_EQ(year.mask(), "9999");
    EXPECT_EQ(year.maxLength(), 4);
    EXPECT_EQ(boxOf(cit8oPage(), "c_cit8o.p56").maxLength(), 240);
    EXPECT_EQ(boxOf(cit8oPage(), "c_cit8o.p66").label(), "Dochody wg art.10 ustawy w związku  z art.17 ustawy (66):");

    // The grid is the first item of the first section on tab "B.2"; std::get throws if either
    // holds something else. Row 4 is captioned (37), and its fourth cell is p40, three boxes
    // further on.
    const auto& grid = std::get<Grid>(std::get<Section>(cit8oPage().tabs[2].items[0].content()).items[0].content());
    EXPECT_EQ(grid.columns, QStringList({"Rok", "Strata", "Odliczona", "Do odliczenia"}));
    ASSERT_EQ(grid.rows.size(), 5u);
    EXPECT_EQ(grid.rows[4].caption, "(37):");
    EXPECT_EQ(grid.rows[4].cells[3]->field().name(), "p40");
}

} // namespace
} // namespace tarvo::forms
