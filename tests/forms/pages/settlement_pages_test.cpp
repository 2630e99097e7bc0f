#include "support/testing.h"

#include "../cit8_fixture.h"
#include "page_checks.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::boxOf;

const Page& sser2Page()
{
    return test::pageOf(test::cit8(), "SSE-R");
}

TEST(SettlementPages, Tabs)
{
    EXPECT_EQ(sser2Page().name, "pagSser2");
    EXPECT_EQ(
        test::tabCaptions(sser2Page()), QStringList({"A, B", "C.1", "C.2, 3", "D", "E.1, 2", "E.3", "F, G", "H, I"}));
}

TEST(SettlementPages, TellingBoxesOfVersion2)
{
    const Box& kind = boxOf(sser2Page(), "c_sser2.p6a");
    EXPECT_EQ(kind.label(), "Rodzaj podatku (6a):");
    EXPECT_EQ(kind.disabledButtons(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(boxOf(sser2Page(), "c_sser2.p12").reports());
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.p8").maxLength(), 40);
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.dane_nip").access(), Box::Access::Computed);

    const auto& grid = std::get<Grid>(std::get<Section>(sser2Page().tabs[1].items[0].content()).items[0].content());
    EXPECT_EQ(grid.columns, QStringList({"Rok poprzedzający", "Rok podatkowy", "Rok składania"}));
    EXPECT_EQ(grid.rows[0].caption, "Zwolnienia i preferencje (13):");
    EXPECT_FALSE(grid.rows[0].cells[2]);
    const Box& total = *grid.rows[3].cells[2];
    EXPECT_EQ(total.field().name(), "p23");
    EXPECT_EQ(total.access(), Box::Access::Computed);
    EXPECT_EQ(total.help().text, "Suma kwot z poz.17 i 20.");
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.p14").help().title,
        "Zwolnienia i preferencje w podatku dochodowym - W roku podatkowym");

    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.p40").mask(), "999.99");
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.p50").label(), "Kwota dochody zwolnionego (50):");
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.info_ssera").mask(), "99");
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.sp2_udzial").label(), "Udział (84):");
}

TEST(SettlementPages, ReliefsAboveTheirLimitOnlyWarn)
{
    Declaration declaration = test::newCit8();
    declaration.addSheet("SSE-R");
    const Box& reliefs = boxOf(sser2Page(), "c_sser2.p62");
    ASSERT_EQ(reliefs.warnings().size(), 1u);
    const auto& [above, message] = reliefs.warnings().front();
    EXPECT_EQ(message, "Ulga nie może przekroczyć dochodu!");
    EXPECT_TRUE(reliefs.reports());

    test::type(declaration, "c_sser2.p58", Decimal::fromUnits(95050, 2));
    test::type(declaration, "c_sser2.p62", Decimal::fromUnits(95050, 2));
    EXPECT_FALSE(test::holds(declaration, above, "c_sser2"));
    test::type(declaration, "c_sser2.p62", Decimal::fromUnits(95051, 2));
    EXPECT_TRUE(test::holds(declaration, above, "c_sser2"));
    EXPECT_EQ(test::valueOf(declaration, "c_sser2.p62"), Decimal::fromUnits(95051, 2));
}

// A sheet read back with both the percentage and the amount of the exemption keeps both boxes open, so that either
// can be cleared; otherwise each is open only while the other is zero.
TEST(SettlementPages, AnExemptionBoxThatHoldsAValueStaysEnabled)
{
    struct Case {
        int percentage;
        int amount;
        bool percentageEnabled;
        bool amountEnabled;
    };
    const Case cases[] = {{0, 0, true, true}, {50, 0, true, false}, {0, 300, false, true}, {50, 300, true, true}};
    const Box& share = boxOf(sser2Page(), "c_sser2.p53");
    const Box& exempt = boxOf(sser2Page(), "c_sser2.p54");
    ASSERT_TRUE(share.enabledWhen() && exempt.enabledWhen());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << " % and " << c.amount << " zł");
        Declaration declaration = test::newCit8();
        declaration.readSheet("SSE-R");
        const QString dokid = declaration.sheetsOf("SSE-R").front();
        declaration.store(dokid, declaration.field("c_sser2.p53"), c.percentage);
        declaration.store(dokid, declaration.field("c_sser2.p54"), c.amount);
        EXPECT_EQ(test::holds(declaration, *share.enabledWhen(), "c_sser2"), c.percentageEnabled);
        EXPECT_EQ(test::holds(declaration, *exempt.enabledWhen(), "c_sser2"), c.amountEnabled);
    }
}

} // namespace
} // namespace tarvo::forms
