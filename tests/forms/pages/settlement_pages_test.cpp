/*
 * Checks the pages of the attachments SSE-R and SSE-R4 against the captions, labels, masks, access
 * and help they should show. Two tests go further: they put values into a sheet of a declaration
 * and evaluate the condition that a box carries for its warning or its enabling. Page and cursor
 * have to be paired with care: SSE-R is pagSser2 with keys under c_sser2, SSE-R4 is pagSser with
 * keys under c_sser.
 */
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

const Page& sser4Page()
{
    return test::pageOf(test::cit8(), "SSE-R4");
}

TEST(SettlementPages, Tabs)
{
    EXPECT_EQ(sser2Page().name, "pagSser2");
    EXPECT_EQ(
        test::tabCaptions(sser2Page()), QStringList({"A, B", "C.1", "C.2, 3", "D", "E.1, 2", "E.3", "F, G", "H, I"}));
    EXPECT_EQ(sser4Page().name, "pagSser");
    EXPECT_EQ(test::tabCaptions(sser4Page()), QStringList({"A, B", "C.1", "C.2, 3", "D", "E.1, 2", "E.3, F", "G, H"}));
    // Index 6 is the last tab, "G, H". It has three headings for two letters because part G is
    // split into one section for each of two companies.
    EXPECT_EQ(test::headingsOf(sser4Page().tabs[6]),
        QStringList({"G.1. Dane spółki i adres siedziby (1)", "G.2. Dane spółki i adres siedziby (2)",
            "H. Informacja o załącznikach"}));
}

TEST(SettlementPages, TellingBoxesOfVersion4)
{
    const Box& size = boxOf(sser4Page(), "c_sser.p8");
    EXPECT_EQ(size.captions(), QStringList({"mały", "średni", "duży"}));
    EXPECT_TRUE(size.disabledButtons().empty());
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.p7").disabledButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.info_okresOd").access(), Box::Access::Computed);
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.p30").help().title,
        "Łączna wartość kosztów - W okresie od dnia uzyskania zezwolenia do końca roku poprzedzającego rok podatkowy");
    // Typed although their help reads as a computation.
    for (const char* key : {"c_sser.p34", "c_sser.p58"}) {
        EXPECT_EQ(boxOf(sser4Page(), key).access(), Box::Access::Editable) << key;
        EXPECT_TRUE(boxOf(sser4Page(), key).reports()) << key;
    }
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.p59").warnings().front().title, "Zbyt duża suma odliczeń!");
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.sp2_nip").label(), "NIP spółki (68):");
    EXPECT_EQ(boxOf(sser4Page(), "c_sser.sp2_nip").help().title, "Spółka 2 - Identyfikator podatkowy NIP spółki");
    EXPECT_FALSE(boxOf(sser4Page(), "c_sser.sp1_strefa").reports());
}

TEST(SettlementPages, TellingBoxesOfVersion2)
{
    const Box& kind = boxOf(sser2Page(), "c_sser2.p6a");
    EXPECT_EQ(kind.label(), "Rodzaj podatku (6a):");
    EXPECT_EQ(kind.disabledButtons(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(boxOf(sser2Page(), "c_sser2.p12").reports());
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.p8").maxLength(), 40);
    EXPECT_EQ(boxOf(sser2Page(), "c_sser2.dane_nip").access(), Box::Access::Computed);

    // The grid is reached by position: second tab (C.1), its first section, that section's first
    // item. If another kind of item is put in front, std::get throws and the test fails here.
    const auto& grid = std::get<Grid>(std::get<Section>(sser2Page().tabs[1].items[0].content()).items[0].content());
    EXPECT_EQ(grid.columns, QStringList({"Rok poprzedzający", "Rok podatkowy", "Rok składania"}));
    EXPECT_EQ(grid.rows[0].caption, "Zwolnienia i preferencje (13):");
    // A cell without a box tests as false, so a cell has to be known to hold one before it is
    // dereferenced, as is done for the total below.
    EXPECT_FALSE(grid.rows[0].cells[2]);
    // Fourth row, third column: the total for "Rok składania". Its help names the boxes it adds
    // up, 17 and 20.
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
    // The sheet has to be there first, because the boxes typed into below belong to its cursor,
    // c_sser2.
    declaration.addSheet("SSE-R");
    const Box& reliefs = boxOf(sser2Page(), "c_sser2.p62");
    ASSERT_EQ(reliefs.warnings().size(), 1u);
    // The binding goes by position: the condition under which the warning shows, then its title,
    // then its text.
    const auto& [above, message, description] = reliefs.warnings().front();
    EXPECT_EQ(message, "Ulga nie może przekroczyć dochodu!");
    EXPECT_TRUE(reliefs.reports());

    // The limit itself is still allowed: with 950.50 in both p58 and p62 the condition does not
    // hold. One hundredth more in p62, 950.51, makes it hold.
    test::type(declaration, "c_sser2.p58", Decimal::fromUnits(95050, 2));
    test::type(declaration, "c_sser2.p62", Decimal::fromUnits(95050, 2));
    EXPECT_FALSE(test::holds(declaration, above, "c_sser2"));
    test::type(declaration, "c_sser2.p62", Decimal::fromUnits(95051, 2));
    EXPECT_TRUE(test::holds(declaration, above, "c_sser2"));
    // The amount above the limit stays as typed, so the warning neither refuses nor corrects it.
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
    // With 50 and 0 the percentage stays open and the amount is closed; with 0 and 300 it is the
    // other way round. Both are open when both are zero or both are filled.
    const Case cases[] = {{0, 0, true, true}, {50, 0, true, false}, {0, 300, false, true}, {50, 300, true, true}};
    // The last member is the number of the percentage box; the amount is the box after it. So
    // SSE-R is tested with p53 and p54, and SSE-R4 with p45 and p46.
    const std::tuple<const Page*, const char*, const char*, int> versions[] = {
        {&sser2Page(), "SSE-R", "c_sser2", 53}, {&sser4Page(), "SSE-R4", "c_sser", 45}};
    for (const auto& [page, kind, cursor, first] : versions) {
        const QString percentageKey = QStringLiteral("%1.p%2").arg(cursor).arg(first);
        const QString amountKey = QStringLiteral("%1.p%2").arg(cursor).arg(first + 1);
        const Box& share = boxOf(*page, percentageKey);
        const Box& exempt = boxOf(*page, amountKey);
        // Both conditions are dereferenced below, so a box that lost its condition must stop the
        // test here.
        ASSERT_TRUE(share.enabledWhen() && exempt.enabledWhen());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind << ": " << c.percentage << " % and " << c.amount << " zł");
            // A new declaration for each case keeps the values of the case before out of the
            // conditions.
            Declaration declaration = test::newCit8();
            declaration.readSheet(kind);
            const QString dokid = declaration.sheetsOf(kind).front();
            declaration.store(dokid, declaration.field(percentageKey), c.percentage);
            declaration.store(dokid, declaration.field(amountKey), c.amount);
            EXPECT_EQ(test::holds(declaration, *share.enabledWhen(), cursor), c.percentageEnabled);
            EXPECT_EQ(test::holds(declaration, *exempt.enabledWhen(), cursor), c.amountEnabled);
        }
    }
}

} // namespace
} // namespace tarvo::forms
