/*
 * Checks calculations with periods written as year and month, such as 200803, with quarters, with
 * first and last days of months, and with month names. Depending on the routine, bad input raises
 * an error or gives an invalid date or blanks, and the tests fix which.
 */
#include "support/testing.h"

#include "core/clock.h"
#include "core/periods.h"

namespace tarvo {
namespace {

TEST(Periods, KeysMoveByMonths)
{
    // Months carry into years: 30 months from 200806 are two years to 201006 and six months to
    // 201012. A space in the month reads as 0.
    const std::tuple<const char*, int, const char*> cases[] = {{"200801", -1, "200712"}, {"200812", 1, "200901"},
        {"200806", -13, "200705"}, {"200806", 0, "200806"}, {"2008 6", 0, "200806"}, {"200806", 30, "201012"},
        {"000101", -12, "000001"}};
    for (const auto& [key, months, expected] : cases)
        EXPECT_EQ(okresAdd(QString(key), months), expected) << key << " + " << months;
    // The year has four digits, so keys end at 000001 and 999912, and a move past either end is an
    // error.
    EXPECT_ERROR(okresAdd(u"000001", -1), "Niewłaściwy parametr.");
    EXPECT_ERROR(okresAdd(u"999912", 1), "Niewłaściwy parametr.");
}

TEST(Periods, KeysAreNamedAndBounded)
{
    EXPECT_EQ(okresToString(u""), "");
    EXPECT_EQ(okresToString(u"      "), "");
    EXPECT_EQ(okresToString(u"200803"), "marzec 2008");
    EXPECT_EQ(okresToString(u"200810"), "październik 2008");
    EXPECT_EQ(okresToString(u"abcd 3"), "marzec 0000") << "a year of letters reads as 0";
    EXPECT_EQ(okresLastDay(u"200802"), QDate(2008, 2, 29));
    EXPECT_EQ(okresLastDay(u"200702"), QDate(2007, 2, 28));
    EXPECT_EQ(okresFirstDay(u"201412"), QDate(2014, 12, 1));
    EXPECT_EQ(okresLastDay(u"201412"), QDate(2014, 12, 31));
    for (const char* bad : {"2008", "200813", "200800", "2008031"}) {
        EXPECT_ERROR(okresToString(QString(bad)), "Niewłaściwy parametr.") << bad;
        EXPECT_ERROR(okresFirstDay(QString(bad)), "Niewłaściwy parametr.") << bad;
    }
    // Only the name takes the empty key; year 0 has a name but no days.
    EXPECT_ERROR(okresFirstDay(u""), "Niewłaściwy parametr.");
    EXPECT_EQ(okresToString(u"000001"), "styczeń 0000");
    EXPECT_ERROR(okresLastDay(u"000001"), "Niewłaściwy parametr.");
}

TEST(Periods, QuartersOfMovedDates)
{
    // The second argument counts quarters: 15 November 2008 moves three months into February 2009.
    // The last digit of the result is the quarter.
    EXPECT_EQ(goKwartal(QDate(2008, 11, 15), 1), "20091");
    EXPECT_EQ(goKwartal(QDate(2008, 1, 31), 1), "20082");
    EXPECT_EQ(goKwartal(QDate(2008, 1, 31), -1), "20074");
    EXPECT_EQ(goKwartal(QDate(2008, 9, 30)), "20083");
    EXPECT_ERROR(goKwartal(QDate()), "GOKWARTAL(): Niewłaściwy parametr.");
}

TEST(Periods, MonthsOfYears)
{
    // Month 0 stands for the whole year, from 1 January to 31 December.
    EXPECT_EQ(getFirstDay(2008, 0), QDate(2008, 1, 1));
    EXPECT_EQ(getLastDay(2008, 0), QDate(2008, 12, 31));
    EXPECT_EQ(getLastDay(leadingNumber(u"2008"), leadingNumber(u"12")), QDate(2008, 12, 31));
    EXPECT_EQ(getLastDay(2008, 2), QDate(2008, 2, 29));
    EXPECT_EQ(getFirstDay(2008, 13), QDate());

    const FixedClock clock(QDateTime(QDate(2011, 6, 15), QTime(12, 0)));
    // Only the month is taken from the date. The year is that of the clock, so March 1999 gives
    // March 2011.
    EXPECT_EQ(firstDay(QDate(1999, 3, 20)), QDate(2011, 3, 1));
    EXPECT_EQ(lastDay(2), QDate(2011, 2, 28));
    // Month 13 gives 1 January of the same year here, whereas getFirstDay above answers it with an
    // invalid date.
    EXPECT_EQ(firstDay(13), QDate(2011, 1, 1));
    EXPECT_EQ(lastDay(0), QDate(2011, 12, 31));
    EXPECT_EQ(lastDay(14), QDate());
    EXPECT_EQ(firstDay(QDate()), QDate());
}

TEST(Periods, DateTexts)
{
    EXPECT_EQ(stod(u"20080101"), QDate(2008, 1, 1));
    EXPECT_EQ(stod(u" 20080101 "), QDate(2008, 1, 1));
    for (const char* bad : {"16000101", "20081301", "2008011", "20080100", "abcdefgh", ""})
        EXPECT_ERROR(stod(QString(bad)), "STOD(): Niewłaściwy parametr.") << bad;
    // A day up to 31 passes the first check even if the month lacks it, and fails only at the
    // conversion, hence the other message.
    EXPECT_ERROR(stod(u"20080230"), "STOD(): Błąd konwersji daty.");
    EXPECT_ERROR(stod(u"20070229"), "STOD(): Błąd konwersji daty.");
}

TEST(Periods, MonthNamesArePadded)
{
    // Names are filled up to 12 characters: październik has 11 and gets one space, maj gets nine.
    // A month out of range gives 12 spaces.
    EXPECT_EQ(cmonthPl(10), "październik ");
    EXPECT_EQ(cmonthPl(leadingNumber(u"10")), "październik ");
    EXPECT_EQ(cmonthPl(QDate(2008, 5, 3)), "maj         ");
    for (const int month : {0, 13, -1})
        EXPECT_EQ(cmonthPl(month), QString(12, u' ')) << month;
    EXPECT_EQ(cmonthPl(QDate()), QString(12, u' '));
}

} // namespace
} // namespace tarvo
