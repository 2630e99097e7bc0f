// The numbering of a table of months, as the paper forms of 23-month tax years lay their boxes out.
#include "support/testing.h"

#include "forms/blocks/monthtable.h"

namespace tarvo::forms {
namespace {

TEST(MonthTable, BoxesRunColumnByColumnInBlocksOfSixWithTheTotalsLast)
{
    struct Case {
        int firstBox, columns, month, column, box;
    };
    // Two columns from 65, four from 37 and five from 25, as three forms number them.
    for (const Case& c : std::vector<Case>{{65, 2, 1, 0, 65}, {65, 2, 1, 1, 71}, {65, 2, 7, 0, 77}, {65, 2, 19, 1, 107},
             {65, 2, 23, 1, 111}, {37, 4, 1, 3, 55}, {37, 4, 7, 0, 61}, {37, 4, 23, 3, 131}, {25, 5, 23, 0, 119},
             {25, 5, 7, 4, 79}}) {
        SCOPED_TRACE(testing::Message() << c.firstBox << "/" << c.columns << " month " << c.month);
        EXPECT_EQ(MonthTable(c.firstBox, c.columns).box(c.month, c.column), c.box);
    }
    EXPECT_EQ(MonthTable(65, 2).total(0), 106);
    EXPECT_EQ(MonthTable(65, 2).total(1), 112);
    EXPECT_EQ(MonthTable(37, 4).total(3), 132);
    EXPECT_EQ(MonthTable(25, 5).total(4), 144);
    const auto taxes = MonthTable(65, 2).monthsOf(1).list();
    ASSERT_EQ(taxes.size(), 23u);
    EXPECT_EQ(taxes[5], 76);
    EXPECT_EQ(taxes[6], 83);
    EXPECT_EQ(MonthTable(65, 2).boxes().list().back(), 112);
}

TEST(MonthTable, TheGridCaptionsEachRowByItsFirstBox)
{
    const MonthTable table(65, 2);
    const auto grid =
        table.grid(13, 23, true, {"Dochód", "Podatek"}, [](const declaration::FieldExpr& field, int, int) {
            return declaration::Box(declaration::Box::Kind::Text, field);
        });
    ASSERT_EQ(grid.rows.size(), 12u);
    EXPECT_EQ(grid.rows.front().caption, "Miesiąc 13 (89):");
    EXPECT_EQ(grid.rows[6].caption, "Miesiąc 19 (101):");
    EXPECT_EQ(grid.rows.back().caption, "Razem (106):");
    EXPECT_EQ(grid.rows.back().cells[1]->field().name(), "p112");
}

} // namespace
} // namespace tarvo::forms
