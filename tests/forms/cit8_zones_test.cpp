/*
 * Types figures into boxes of a CIT-8 declaration and compares the boxes computed from them, for
 * two versions of the zone settlement: fields named c_sser2 belong to version 2, those named
 * c_sser to version 4. The tables passed to test::check pair a case name with the inputs and the
 * expected results. The last two tests type step by step instead, because they look at what a box
 * keeps after a later entry. Field numbers differ between the versions, so a rule common to both
 * is tested with separate figures.
 */
#include "support/testing.h"

#include "cit8_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

TEST(Cit8Zones, SettlementVersion2)
{
    // Input order matters, and a box may come twice: with 500 in p68, p71 at 700 leaves an excess
    // of 200, cut to the 150 in p74, and p71 retyped as 100 turns that into 400 owed. The cases
    // must not share state, since the refund without spending relies on an empty p74. The
    // intensity is aid over costs in percent: 6 + 9 over 40 + 10 gives 30, and 50000 over 10 stops
    // at 999.99. Tax bases round to whole units, halves upwards: 1000.5 - 100 = 900.5 becomes 901.
    test::check({
        {"aid, costs and the intensity",
            {{"c_sser2.p13", 10}, {"c_sser2.p15", 20}, {"c_sser2.p18", 30}, {"c_sser2.p24", 100}},
            {{"c_sser2.p21", 60}, {"c_sser2.p36", 100}, {"c_sser2.p39", 60}}},
        {"every column",
            {{"c_sser2.p14", 1}, {"c_sser2.p16", 2}, {"c_sser2.p19", 3}, {"c_sser2.p17", 4}, {"c_sser2.p20", 5},
                {"c_sser2.p25", 10}, {"c_sser2.p34", 30}, {"c_sser2.p26", 5}, {"c_sser2.p35", 5}},
            {{"c_sser2.p22", 6}, {"c_sser2.p23", 9}, {"c_sser2.p37", 40}, {"c_sser2.p38", 10}, {"c_sser2.p39", 30}}},
        {"the maximum aid", {{"c_sser2.p24", 200}, {"c_sser2.p28", 300}, {"c_sser2.p40", 40}}, {{"c_sser2.p41", 200}}},
        {"a tax above the admissible aid", {{"c_sser2.p42", 500}, {"c_sser2.p46", 800}},
            {{"c_sser2.p47", 0}, {"c_sser2.p48", 300}, {"c_sser2.p49", 500}}},
        {"losses deducted", {{"c_sser2.p43", 300}, {"c_sser2.p44", 500}}, {{"c_sser2.p45", 0}, {"c_sser2.p51", 300}}},
        {"the exemption typed last wins", {{"c_sser2.p43", 800}, {"c_sser2.p53", 50}, {"c_sser2.p54", 300}},
            {{"c_sser2.p53", 0}, {"c_sser2.p55", 300}, {"c_sser2.p56", 500}}},
        {"an exemption above the income", {{"c_sser2.p43", 800}, {"c_sser2.p54", 900}}, {{"c_sser2.p55", 800}}},
        {"the loss outside the exemption", {{"c_sser2.p52", 200}, {"c_sser2.p53", 25}},
            {{"c_sser2.p57", 150}, {"c_sser2.p61", 150}, {"c_sser2.p65", 150}}},
        {"the tax base from a loss", {{"c_sser2.p59", 100}, {"c_sser2.p62", 50}, {"c_sser2.p63", 400}},
            {{"c_sser2.p60", 0}, {"c_sser2.p61", 100}, {"c_sser2.p64", 250}, {"c_sser2.p65", 0}}},
        {"the tax base from an income", {{"c_sser2.p58", 1000.5_dec}, {"c_sser2.p62", 100}},
            {{"c_sser2.p60", 1000.5_dec}, {"c_sser2.p64", 901}}},
        {"owed to the Zone Fund",
            {{"c_sser2.p68", 900}, {"c_sser2.p66", 400}, {"c_sser2.p71", 100}, {"c_sser2.p73", 1000},
                {"c_sser2.p74", 300}},
            {{"c_sser2.p69", 400}, {"c_sser2.p70", 500}, {"c_sser2.p72", 400}, {"c_sser2.p75", 0},
                {"c_sser2.p76", 1400}, {"c_sser2.p77", 700}}},
        {"refunded by the Zone Fund, at most its spending",
            {{"c_sser2.p68", 500}, {"c_sser2.p71", 700}, {"c_sser2.p74", 150}, {"c_sser2.p73", 1000}},
            {{"c_sser2.p72", 0}, {"c_sser2.p75", 150}, {"c_sser2.p76", 850}, {"c_sser2.p77", 700}}},
        {"a refund becomes an amount owed again",
            {{"c_sser2.p68", 500}, {"c_sser2.p71", 700}, {"c_sser2.p74", 150}, {"c_sser2.p71", 100}},
            {{"c_sser2.p72", 400}, {"c_sser2.p75", 0}}},
        {"a refund without spending", {{"c_sser2.p71", 700}}, {{"c_sser2.p72", 0}, {"c_sser2.p75", 0}}},
        {"an intensity beyond its box", {{"c_sser2.p13", 50000}, {"c_sser2.p24", 10}}, {{"c_sser2.p39", 999.99_dec}}},
    });
}

TEST(Cit8Zones, SettlementVersion4)
{
    // Here the aid columns 10, 15 and 25 make 50, which over costs of 150 + 50 is 25 percent, and
    // the maximum is 30 percent of 200, or 60. The percentage exemption is taken from the income
    // before losses: 50 percent of 800 is 400, although p37 is down to 700 after the loss.
    test::check({
        {"aid, costs and the intensity",
            {{"c_sser.p15", 10}, {"c_sser.p18", 15}, {"c_sser.p22", 25}, {"c_sser.p26", 150}, {"c_sser.p29", 50},
                {"c_sser.p32", 30}},
            {{"c_sser.p23", 10}, {"c_sser.p24", 15}, {"c_sser.p25", 25}, {"c_sser.p30", 200}, {"c_sser.p31", 25},
                {"c_sser.p33", 60}}},
        {"a tax above the admissible aid", {{"c_sser.p34", 500}, {"c_sser.p38", 800}},
            {{"c_sser.p39", 0}, {"c_sser.p40", 300}, {"c_sser.p41", 500}}},
        {"an aid above the tax", {{"c_sser.p34", 800}, {"c_sser.p38", 500}},
            {{"c_sser.p39", 300}, {"c_sser.p40", 0}, {"c_sser.p41", 500}}},
        {"the exemption typed last wins", {{"c_sser.p35", 800}, {"c_sser.p36", 100}, {"c_sser.p45", 50}},
            {{"c_sser.p37", 700}, {"c_sser.p43", 800}, {"c_sser.p47", 400}, {"c_sser.p48", 400}}},
        {"then by amount", {{"c_sser.p35", 800}, {"c_sser.p45", 50}, {"c_sser.p46", 300}},
            {{"c_sser.p45", 0}, {"c_sser.p47", 300}, {"c_sser.p48", 500}}},
        {"the loss outside the exemption", {{"c_sser.p44", 200}, {"c_sser.p45", 25}},
            {{"c_sser.p49", 150}, {"c_sser.p53", 150}, {"c_sser.p57", 150}}},
        {"the tax base below a half", {{"c_sser.p35", 100.4_dec}}, {{"c_sser.p52", 100.4_dec}, {"c_sser.p56", 100}}},
        {"the tax base at a half", {{"c_sser.p35", 100.5_dec}}, {{"c_sser.p56", 101}}},
        {"owed to the Zone Fund", {{"c_sser.p60", 900}, {"c_sser.p58", 400}},
            {{"c_sser.p61", 400}, {"c_sser.p62", 500}}},
    });
}

TEST(Cit8Zones, WithoutCostsTheIntensityKeepsItsValue)
{
    // Both versions must pass the same steps; the tuples name the aid, costs and intensity boxes
    // of each.
    for (const auto& [aid, costs, intensity] : {std::tuple("c_sser2.p13", "c_sser2.p24", "c_sser2.p39"),
             std::tuple("c_sser.p15", "c_sser.p26", "c_sser.p31")}) {
        Declaration declaration = test::newCit8();
        test::type(declaration, aid, 50);
        test::type(declaration, costs, 200);
        EXPECT_EQ(test::valueOf(declaration, intensity), 25) << intensity;
        // Zero costs would mean dividing by zero, so the earlier result of 50 / 200 = 25 percent
        // stays instead of being reset.
        test::type(declaration, costs, 0);
        EXPECT_EQ(test::valueOf(declaration, intensity), 25) << intensity;
    }
}

TEST(Cit8Zones, ClearingAnExemptionLeavesTheOther)
{
    Declaration declaration = test::newCit8();
    test::type(declaration, "c_sser2.p53", 50);
    // Only an amount other than zero displaces the percentage: 300 typed here would set p53 to 0,
    // as the table for version 2 shows.
    test::type(declaration, "c_sser2.p54", 0);
    EXPECT_EQ(test::valueOf(declaration, "c_sser2.p53"), 50);
}

} // namespace
} // namespace tarvo::forms
