/*
 * Checks amounts in Polish words, the parts of such texts, amounts spelled digit by digit, and
 * nouns after a count. The noun has one form for exactly 1, another for numbers ending in 2 to 4
 * except 12 to 14, and a third for the rest. The cases therefore lie close to those borders and
 * repeat them above one hundred and one thousand.
 */
#include "support/testing.h"

#include "core/numerals.h"

namespace tarvo {
namespace {

TEST(Numerals, AmountsInWords)
{
    // The singular złoty belongs to the amount 1 alone, so 21.21 and 1001 take złotych. Thousands
    // follow the same rule by their own count: 22000 has tysiące, 12000 and 101000 have tysięcy.
    // From one million on, with either sign, a message replaces the words.
    const std::pair<Decimal, const char*> cases[] = {
        {0, "zero złotych zero groszy"},
        {0.01_dec, "zero złotych jeden grosz"},
        {1, "jeden złoty zero groszy"},
        {2.02_dec, "dwa złote dwa grosze"},
        {5.05_dec, "pięć złotych pięć groszy"},
        {12.12_dec, "dwanaście złotych dwanaście groszy"},
        {14.14_dec, "czternaście złotych czternaście groszy"},
        {21.21_dec, "dwadzieścia jeden złotych dwadzieścia jeden groszy"},
        {22.22_dec, "dwadzieścia dwa złote dwadzieścia dwa grosze"},
        {100, "sto złotych zero groszy"},
        {112.5_dec, "sto dwanaście złotych pięćdziesiąt groszy"},
        {1000, "jeden tysiąc złotych zero groszy"},
        {1001, "jeden tysiąc jeden złotych zero groszy"},
        {1002, "jeden tysiąc dwa złote zero groszy"},
        {1234.56_dec, "jeden tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy"},
        {5000, "pięć tysięcy złotych zero groszy"},
        {12000, "dwanaście tysięcy złotych zero groszy"},
        {22000, "dwadzieścia dwa tysiące złotych zero groszy"},
        {101000, "sto jeden tysięcy złotych zero groszy"},
        {114004, "sto czternaście tysięcy cztery złote zero groszy"},
        {999999.99_dec,
            "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych "
            "dziewięćdziesiąt dziewięć groszy"},
        {1000000, "Za duża liczba! Wprowadź kwotę ręcznie!"},
        {-1000000, "Za duża liczba! Wprowadź kwotę ręcznie!"},
        {-2.5_dec, "minus dwa złote pięćdziesiąt groszy"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(slownie(amount), words) << amount.toString().toStdString();
}

TEST(Numerals, GroszeBeyondTheSecondPlaceAreCutOff)
{
    // Rounded to two places, 1.999 would be 2.00 and change the złote too.
    EXPECT_EQ(slownie(1.999_dec), "jeden złoty dziewięćdziesiąt dziewięć groszy");
    EXPECT_EQ(slownie(1.99999_dec), "jeden złoty dziewięćdziesiąt dziewięć groszy");
}

TEST(Numerals, PartsOfAmounts)
{
    EXPECT_EQ(slownieLiczba(0), "zero ");
    EXPECT_EQ(slownieLiczba(110), "sto dziesięć ");
    EXPECT_EQ(slownieLiczba(999), "dziewięćset dziewięćdziesiąt dziewięć ");
    // Only the last three digits are named, so 1215 reads as 215.
    EXPECT_EQ(slownieLiczba(1215), "dwieście piętnaście ");
    EXPECT_EQ(slownieEtykieta1(1), "tysiąc ");
    EXPECT_EQ(slownieEtykieta1(4), "tysiące ");
    EXPECT_EQ(slownieEtykieta1(13), "tysięcy ");
    EXPECT_EQ(slownieEtykieta1(111), "tysięcy ");
    EXPECT_EQ(slownieEtykieta2(1, 1), "złoty ");
    // The first argument is the last three digits and the second the whole amount. 2001 ends in
    // 001, but only an amount of exactly 1 may take złoty.
    EXPECT_EQ(slownieEtykieta2(1, 2001), "złotych ");
    EXPECT_EQ(slownieEtykieta2(3, 3), "złote ");
    // This label ends the text and so has no trailing space, unlike the other two.
    EXPECT_EQ(slownieEtykieta3(1), "grosz");
    EXPECT_EQ(slownieEtykieta3(12), "groszy");
    EXPECT_EQ(slownieEtykieta3(34), "grosze");
}

TEST(Numerals, AmountsDigitByDigit)
{
    EXPECT_EQ(slownieTrojki(123.45_dec), "jed*dwa*trz*zł*czt*pię*gr");
    EXPECT_EQ(slownieTrojki(1000), "jed*zer*zer*zer*zł*zer*zer*gr");
    // Below one złoty no digit stands before zł, while the grosze keep both places.
    EXPECT_EQ(slownieTrojki(0.5_dec), "zł*pię*zer*gr");
    EXPECT_EQ(slownieTrojki(0.05_dec), "zł*zer*pię*gr");
    EXPECT_EQ(slownieTrojki(0), "zł*zer*zer*gr");
    // Here the amount is rounded, to 10.00, whereas slownie cuts off the further places.
    EXPECT_EQ(slownieTrojki(9.999_dec), "jed*zer*zł*zer*zer*gr");
}

TEST(Numerals, CountsWithTheirNouns)
{
    // 12, 13 and 112 end in 2 or 3 but take the form for many, while 22, 102 and 1004 do not.
    const std::tuple<qint64, const char*, const char*> cases[] = {{0, "0 pozycji", "wierszy"},
        {1, "1 pozycję", "wiersz"}, {2, "2 pozycje", "wiersze"}, {3, "3 pozycje", "wiersze"},
        {5, "5 pozycji", "wierszy"}, {12, "12 pozycji", "wierszy"}, {13, "13 pozycji", "wierszy"},
        {21, "21 pozycji", "wierszy"}, {22, "22 pozycje", "wiersze"}, {101, "101 pozycji", "wierszy"},
        {102, "102 pozycje", "wiersze"}, {112, "112 pozycji", "wierszy"}, {1004, "1004 pozycje", "wiersze"}};
    for (const auto& [count, items, lines] : cases) {
        EXPECT_EQ(slowniePozycji(count), items);
        EXPECT_EQ(slownieWiersze(count), lines) << count;
    }
}

} // namespace
} // namespace tarvo
