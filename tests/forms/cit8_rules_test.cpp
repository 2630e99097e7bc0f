/*
 * Checks the arithmetic of the return and how a change spreads from one box to the next. Most
 * tests are tables for test::check, which types the inputs in order into a new return and compares
 * the computed boxes. The others work on a declaration directly, because they need values stored
 * without the rules: main().set stores quietly, while enter, report and recalculate make the rules
 * run. Besides sums, the tests cover the names looked up for codes, on the main record and on the
 * sheets.
 */
#include "support/testing.h"

#include "cit8_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::Case;

TEST(Cit8Rules, IncomeLossAndTheTaxBase)
{
    // Worked through for a loss of 100, a deduction of 50 and an increase of 300: the increase
    // exceeds the loss, so the base is 300 - 100 = 200 and the 50 is not used. With an income of
    // 1000 it is used: 1000 - 50 + 300 = 1250. With a loss of 500 the increase leaves 200 of it,
    // and the deduction adds to that: 200 + 50 = 250 in box 52.
    test::check({
        {"revenue and costs", {{"c_form.p27", 1000}, {"c_form.p31", 400}, {"c_form.p37", 50}},
            {{"c_form.p30", 1000}, {"c_form.p34", 400}, {"c_form.p35", 600}, {"c_form.p36", 0}, {"c_form.p38", 650},
                {"c_form.p39", 0}, {"c_form.p44", 650}, {"c_form.p51", 650}}},
        {"a loss equal to the income abroad", {{"c_form.p31", 100}, {"c_form.p37", 100}},
            {{"c_form.p36", 100}, {"c_form.p38", 0}, {"c_form.p39", 0}}},
        {"income abroad above the loss", {{"c_form.p31", 100}, {"c_form.p37", 150}},
            {{"c_form.p38", 50}, {"c_form.p39", 0}}},
        {"a loss above the income abroad", {{"c_form.p32", 100}, {"c_form.p37", 30}},
            {{"c_form.p38", 0}, {"c_form.p39", 70}, {"c_form.p45", 70}}},
        {"a loss increased without the new-technology deduction",
            {{"c_form.p31", 100}, {"c_cit8o.p53", 50}, {"c_form.p47", 300}},
            {{"c_form.p39", 100}, {"c_form.p44", 0}, {"c_form.p45", 100}, {"c_form.p46", 50}, {"c_form.p51", 200},
                {"c_form.p52", 0}}},
        {"an income reduced by it", {{"c_form.p27", 1000}, {"c_cit8o.p53", 50}, {"c_form.p47", 300}},
            {{"c_form.p44", 1000}, {"c_form.p51", 1250}, {"c_form.p52", 0}}},
        {"a loss that the increases do not cover", {{"c_form.p31", 500}, {"c_cit8o.p53", 50}, {"c_form.p48", 300}},
            {{"c_form.p51", 0}, {"c_form.p52", 250}}},
        {"the base in whole units, halves away from zero", {{"c_form.p27", 100.5_dec}},
            {{"c_form.p44", 100.5_dec}, {"c_form.p51", 101}}},
        {"below a half", {{"c_form.p27", 100.49_dec}}, {{"c_form.p51", 100}}},
    });
}

TEST(Cit8Rules, TheTaxAndWhatIsLeftToPay)
{
    // Tax in box 54 keeps its fractions and box 56 is in whole units: 19% of 12345 is 2345.55,
    // less 3000 is -654.45, which gives -654. On box 97 the tax itself is rounded: 19.5% of 10 is
    // 1.95, so 2. The last case enters box 53 twice, so the 190 computed at 19% has to give way to
    // 200 in both taxes.
    test::check({
        {"deductions above the tax", {{"c_form.p27", 12345}, {"c_form.p53", 19}, {"c_cit8o.p54", 3000}},
            {{"c_form.p51", 12345}, {"c_form.p54", 2345.55_dec}, {"c_form.p55", 3000}, {"c_form.p56", -654},
                // Box 56 below 0 then reads as advances paid above the tax.
                {"c_form.p92", 0}, {"c_form.p93", 654}, {"c_form.p95", 0}, {"c_form.p96", 654}}},
        {"advances by month and by quarter",
            {{"c_form.p27", 10000}, {"c_form.p53", 19}, {"c_form.p58", 100}, {"c_form.p59", 500}, {"c_form.p81", 100},
                {"c_form.p83", 300}, {"c_form.p90", 50}, {"c_form.p94", 2100}},
            {{"c_form.p56", 1900}, {"c_form.p82", 600}, {"c_form.p91", 350}, {"c_form.p92", 1050}, {"c_form.p93", 0},
                {"c_form.p95", 0}, {"c_form.p96", 100}}},
        {"advances above the tax", {{"c_form.p27", 1000}, {"c_form.p53", 19}, {"c_form.p60", 250}},
            {{"c_form.p56", 190}, {"c_form.p92", 0}, {"c_form.p93", 60}, {"c_form.p95", 190}}},
        {"the tax on box 97 in whole units", {{"c_form.p97", 10}, {"c_form.p53", 19.5_dec}}, {{"c_form.p98", 2}}},
        {"a new rate recomputes both taxes",
            {{"c_form.p27", 1000}, {"c_form.p97", 1000}, {"c_form.p53", 19}, {"c_form.p53", 20}},
            {{"c_form.p54", 200}, {"c_form.p56", 200}, {"c_form.p95", 200}, {"c_form.p98", 200}}},
    });
}

TEST(Cit8Rules, TheTotalsOfCit8OReachTheReturn)
{
    // Subtotals feed further totals: 10 + 5 = 15 in p41 and 1 + 2 + 3 = 6 in p45, then 15 + 6 + 7
    // + 8 = 36 in p49. On the return box 43 adds 7 + 36 + 9 = 52. The text in p18 is typed last
    // and must leave the sums as they are.
    test::check({{"every total",
        {{"c_cit8o.p8", 1}, {"c_cit8o.p17", 2}, {"c_cit8o.p19", 4}, {"c_cit8o.p24", 10}, {"c_cit8o.p40", 5},
            {"c_cit8o.p42", 1}, {"c_cit8o.p43", 2}, {"c_cit8o.p44", 3}, {"c_cit8o.p46", 7}, {"c_cit8o.p48", 8},
            {"c_cit8o.p50", 4}, {"c_cit8o.p51", 5}, {"c_cit8o.p53", 6}, {"c_cit8o.p54", 1}, {"c_cit8o.p55", 2},
            {"c_cit8o.p57", 3}, {"c_cit8o.p60", 4}, {"c_cit8o.p63", 5}, {"c_cit8o.p18", "darowizna"}},
        {{"c_cit8o.p20", 7}, {"c_cit8o.p41", 15}, {"c_cit8o.p45", 6}, {"c_cit8o.p49", 36}, {"c_cit8o.p52", 9},
            {"c_cit8o.p64", 15}, {"c_form.p40", 7}, {"c_form.p41", 36}, {"c_form.p42", 9}, {"c_form.p43", 52},
            {"c_form.p46", 6}, {"c_form.p55", 15}}}});
}

TEST(Cit8Rules, AChangeRecomputesOnlyWhatFollowsFromIt)
{
    Declaration declaration = test::newCit8();
    // As a stored return opens: its boxes as they were saved, whatever the rules would make of them.
    declaration.main().set("p30", 999);
    // Box 43 would be 70 if it were computed from this, so finding it at 0 later shows that it was
    // not recomputed.
    declaration.main().set("p40", 70);
    // Box 97 is empty, so a recomputed box 98 would not be 5; the value marks whether the rules
    // touched it.
    declaration.main().set("p98", 5);

    // Box 34 becomes 400 and box 35 uses the stored box 30 as it is: 999 - 400 = 599. A full
    // recalculation would have put box 30 back to 0 first.
    declaration.enter("c_form.p31", 400);
    EXPECT_EQ(declaration.value("c_form.p30"), 999) << "box 31 is no input of box 30";
    EXPECT_EQ(declaration.value("c_form.p35"), 599);
    EXPECT_EQ(declaration.value("c_form.p43"), 0) << "box 43 does not follow from box 31";

    // Reports a change without entering a value, with an empty sheet key for the main record. What
    // follows from box 40 is computed now: 70 in box 43 and 599 - 70 = 529 in box 44.
    declaration.report({}, declaration.field("c_form.p40"));
    EXPECT_EQ(declaration.value("c_form.p40"), 70) << "reporting a computed box leaves it";
    EXPECT_EQ(declaration.value("c_form.p43"), 70);
    EXPECT_EQ(declaration.value("c_form.p44"), 529);
    EXPECT_EQ(declaration.value("c_form.p98"), 5) << "untouched by the ripple";
}

TEST(Cit8Rules, AFilledReturnIsRecomputedWhole)
{
    Declaration declaration = test::newCit8();
    // Added while the header is still unfilled, so what the sheet shows at the end can only have
    // come from the recalculation.
    const QString sheet = declaration.addSheet("CIT-D");
    // As the company register or another declaration fills it: values stored, nothing reported.
    declaration.main().set("p27", 1000);
    declaration.main().set("p31", 400);
    declaration.main().set("p53", 19);
    declaration.main().set("dane_krajid", "DE");
    declaration.main().set("info_nazwisko", "Jan Kowalski");
    // Everything is derived in one pass: 1000 - 400 = 600 and 19% of it is 114. No advances are
    // given, so the same 114 is left to pay. The pass also names the country and carries the
    // header to the sheet.
    declaration.recalculate();
    EXPECT_EQ(declaration.value("c_form.p35"), 600);
    EXPECT_EQ(declaration.value("c_form.p56"), 114);
    EXPECT_EQ(declaration.value("c_form.p95"), 114);
    EXPECT_EQ(declaration.value("c_form.dane_kraj"), "Niemcy");
    EXPECT_EQ(test::sheetValue(declaration, sheet, "c_citd.dane_kraj"), "Niemcy");
    EXPECT_EQ(test::sheetValue(declaration, sheet, "c_citd.info_imie"), "Jan");
}

TEST(Cit8Rules, CodesAreNamed)
{
    Declaration declaration = test::newCit8();
    declaration.enter("c_form.info_uskid", "1471");
    declaration.enter("c_form.dane_krajid", "DE");
    EXPECT_EQ(declaration.value("c_form.info_us"), "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    EXPECT_EQ(declaration.value("c_form.dane_kraj"), "Niemcy");
    // An unknown code is kept as typed, but the name of the earlier office must go, or the return
    // would show code 9999 beside the name that belongs to 1471.
    declaration.enter("c_form.info_uskid", "9999");
    EXPECT_EQ(declaration.value("c_form.info_us"), "") << "a code without a name";
    EXPECT_EQ(declaration.value("c_form.info_uskid"), "9999");

    const QString first = declaration.addSheet("CIT-D");
    const QString second = declaration.addSheet("CIT-D");
    test::enterInSheet(declaration, first, "c_citd.dar2_krajid", "CZ");
    test::enterInSheet(declaration, second, "c_citd.obd3_krajid", "DE");
    EXPECT_EQ(test::sheetValue(declaration, first, "c_citd.dar2_kraj"), "Czechy");
    // The numbered groups of a sheet are named separately: a code in dar2 leaves the name in dar1
    // empty.
    EXPECT_EQ(test::sheetValue(declaration, first, "c_citd.dar1_kraj"), "");
    EXPECT_EQ(test::sheetValue(declaration, second, "c_citd.dar2_kraj"), "") << "only the sheet that changed";
    EXPECT_EQ(test::sheetValue(declaration, second, "c_citd.obd3_kraj"), "Niemcy");

    // Each code is in a different group or kind, and the highest slots, zak18 and zak5, show that
    // the rule reaches the end of the numbered groups.
    test::check({{"the other sheets",
        {{"c_citst.zak18_gminaid", "1465011"}, {"c_citsta.zak5_krajid", "DE"}, {"c_sprmt.podm_krajid", "CZ"},
            {"c_sprmt.adre_krajid", "PL"}},
        {{"c_citst.zak18_gmina", "Warszawa"}, {"c_citsta.zak5_kraj", "Niemcy"}, {"c_sprmt.podm_kraj", "Czechy"},
            {"c_sprmt.adre_kraj", "Polska"}}}});
}

} // namespace
} // namespace tarvo::forms
