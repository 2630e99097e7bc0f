/*
 * Checks decimal arithmetic, rounding, parsing, formatting and overflow on values where binary
 * floating point would miss the exact result.
 */
#include "support/testing.h"

namespace tarvo {
namespace {

TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(99999999999.99_dec * 4.1234_dec, 412339999999.958766_dec);
    EXPECT_EQ((Decimal(2) / 3).rounded(4), 0.6667_dec);
    EXPECT_EQ(1.5_dec / -0.04_dec, -37.5_dec);
    EXPECT_LT(-2.5_dec, -2.49_dec);
}

TEST(Decimal, HalvesRoundAwayFromZero)
{
    // The double nearest to 1.005 lies below it and would round to 1.00. -0.004 rounds to zero,
    // which is written without a minus sign.
    const std::tuple<Decimal, int, const char*> cases[] = {{2.5_dec, 0, "3"}, {-2.5_dec, 0, "-3"},
        {1.005_dec, 2, "1.01"}, {1.00499_dec, 2, "1.00"}, {-0.004_dec, 2, "0.00"}, {0.05_dec, 4, "0.0500"}};
    for (const auto& [number, places, text] : cases)
        EXPECT_EQ(number.toString(places), text);
}

TEST(Decimal, ReadsOnlyNumbers)
{
    EXPECT_EQ(Decimal::parse(u" 150. "), Decimal(150));
    EXPECT_EQ(Decimal::parse(u"-.50"), -0.5_dec);
    // parse refuses the text as a whole, here also for a comma, an exponent, an inner space or 21
    // digits. parseLeading takes the number at the start and gives 0 when there is none.
    for (const QString text : {"", "-", ".", "1,5", "1e3", "1 000", "123456789012345678901"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    EXPECT_EQ(Decimal::parseLeading(u"12.5 zł"), 12.5_dec);
    EXPECT_EQ(Decimal::parseLeading(u"brak"), 0);
}

TEST(Decimal, PolishFormGroupsThousands)
{
    EXPECT_EQ((-123456.7_dec).toPolish(2), "-123\u00a0456,70");
    EXPECT_EQ(Decimal(1000).toPolish(0), "1\u00a0000");
}

TEST(Decimal, ImpossibleResultsAreErrors)
{
    const Decimal large = 10000000000000000000_dec;
    EXPECT_ERROR(large * large * large, "Przepełnienie");
    EXPECT_ERROR(large.toUnits(2), "Przepełnienie");
    EXPECT_ERROR(large / 0, "zero");
}

} // namespace
} // namespace tarvo
