// Finding in a list shown: the same text tests that filter lists, from a row on.
#include "support/testing.h"

#include "store/list_rows.h"

using namespace tarvo;
using namespace tarvo::store;

namespace {

std::vector<DeclarationListRow> rows()
{
    std::vector<DeclarationListRow> result;
    for (const char* opis : {"Zeznanie roczne", "Korekta", "zeznanie za maj", "Informacja"}) {
        DeclarationListRow row;
        row.frmid = int(result.size()) + 1;
        row.opis = opis;
        result.push_back(row);
    }
    return result;
}

TEST(FindRow, FindsFromTheStartOrAfterARow)
{
    const TextCondition<DeclarationColumn> zeznanie{DeclarationColumn::opis, TextTest::contains, "ZEZNANIE"};
    EXPECT_EQ(findRow(rows(), zeznanie), 0u);
    EXPECT_EQ(findRow(rows(), zeznanie, 0), 2u);
    // From the last matching row on there is none; the caller stays where it was.
    EXPECT_EQ(findRow(rows(), zeznanie, 2), std::nullopt);
    EXPECT_EQ(findRow(rows(), zeznanie, 10), std::nullopt);
    EXPECT_EQ(findRow(rows(), {DeclarationColumn::opis, TextTest::beginsWith, "kor"}), 1u);
    EXPECT_EQ(findRow(rows(), {DeclarationColumn::opis, TextTest::equals, "korekta"}), std::nullopt);
    EXPECT_EQ(findRow({}, zeznanie), std::nullopt);
}

TEST(FindRow, RefusesATestOnAColumnWithoutText)
{
    EXPECT_ERROR(
        findRow(rows(), {DeclarationColumn::data, TextTest::contains, "2024"}), "caFind(): Niewłaściwy parametr.");
}

} // namespace
