/*
 * Computes with month keys, quarter keys and the dates that bound months. The functions that take
 * a month key parse it with readKey(), which raises on a bad one, whereas those that take a month
 * number answer a bad one with the empty date or blanks. Last days are found as the first of the
 * next month less one day, which leaves month lengths and leap years to QDate.
 */
#include "core/periods.h"

#include "core/clock.h"
#include "core/error.h"

#include <array>
#include <limits>

namespace tarvo {
namespace {

constexpr qsizetype monthNameWidth = 12;

constexpr std::array<const char16_t*, 12> monthNames = {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj",
    u"czerwiec", u"lipiec", u"sierpień", u"wrzesień", u"październik", u"listopad", u"grudzień"};

[[noreturn]] void badPeriod()
{
    throw Error("Niewłaściwy parametr.");
}

struct Month {
    int year = 0;
    int month = 0;

    QDate firstDay() const
    {
        const QDate date(year, month, 1);
        // Year 0 passes the key's checks but has no days.
        if (!date.isValid())
            badPeriod();
        return date;
    }
};

Month readKey(QStringView key)
{
    // The length comes first because the slices below rely on it.
    if (key.size() != 6)
        badPeriod();
    // A month padded with a blank is accepted: "2008 3" reads as 2008 and 3.
    const Month result{leadingNumber(key.first(4)), leadingNumber(key.sliced(4))};
    if (result.month < 1 || result.month > 12)
        badPeriod();
    return result;
}

QString writeKey(const Month& month)
{
    // Zero padding keeps the key at six characters: year 987 and month 3 give "098703".
    return QString("%1%2").arg(month.year, 4, 10, QChar(u'0')).arg(month.month, 2, 10, QChar(u'0'));
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? QString::fromUtf16(monthNames[month - 1]) : QString();
}

/// Months 0 and 13 stand for the one at the end of the year that the caller wants.
QDate firstDayThisYear(int month, int monthForEdge)
{
    // firstDay() passes 1 as the edge and lastDay() passes 12, so 0 and 13 mean January for one
    // and December for the other.
    if (month == 0 || month == 13)
        month = monthForEdge;
    return month >= 1 && month <= 12 ? QDate(today().year(), month, 1) : QDate();
}

} // namespace

int leadingNumber(QStringView text)
{
    qsizetype position = 0;
    while (position < text.size() && text[position] == u' ')
        ++position;
    qint64 number = 0;
    for (; position < text.size() && text[position] >= u'0' && text[position] <= u'9'; ++position) {
        number = number * 10 + text[position].digitValue();
        // Checked after each digit: a number that has passed this test still fits 64 bits when
        // multiplied by ten.
        if (number > std::numeric_limits<int>::max())
            throw Error("Przepełnienie numeryczne.");
    }
    return int(number);
}

QString okresToString(QStringView key)
{
    if (key.trimmed().isEmpty())
        return {};
    const Month month = readKey(key);
    return QString("%1 %2").arg(monthName(month.month)).arg(month.year, 4, 10, QChar(u'0'));
}

QDate okresFirstDay(QStringView key)
{
    return readKey(key).firstDay();
}

QDate okresLastDay(QStringView key)
{
    // For "200802" this goes to 1 March 2008 and one day back, to 29 February.
    return readKey(key).firstDay().addMonths(1).addDays(-1);
}

QString okresAdd(QStringView key, int months)
{
    Month month = readKey(key);
    // Floor division, so that a month back from January is December of the year before.
    const int rest = ((months % 12) + 12) % 12;
    // months - rest is an exact multiple of 12. For -1 the rest is 11 and the year changes by -12
    // / 12 = -1, so "200801" becomes month 1 + 11 = 12 of 2007.
    month.year += (months - rest) / 12;
    month.month += rest;
    // The sum is at most 12 + 11 = 23, so one correction is enough.
    if (month.month > 12) {
        month.month -= 12;
        ++month.year;
    }
    // A key has room for four year digits.
    if (month.year < 0 || month.year > 9999)
        badPeriod();
    return writeKey(month);
}

QString goKwartal(const QDate& date, int step)
{
    if (!date.isValid())
        throw Error("GOKWARTAL(): Niewłaściwy parametr.");
    // addMonths() keeps the day, or takes the month's last when the target month is shorter.
    const QDate moved = date.addMonths(3 * step);
    // Integer division groups the months by three: November gives 10 / 3 + 1 = 4.
    return QString::number(moved.year()) + QString::number((moved.month() - 1) / 3 + 1);
}

QDate getFirstDay(int year, int month)
{
    if (month == 0)
        month = 1;
    return month >= 1 && month <= 12 ? QDate(year, month, 1) : QDate();
}

QDate getLastDay(int year, int month)
{
    if (month == 0)
        month = 12;
    return month >= 1 && month <= 12 ? QDate(year, month, 1).addMonths(1).addDays(-1) : QDate();
}

QDate firstDay(int month)
{
    return firstDayThisYear(month, 1);
}

QDate firstDay(const QDate& monthOf)
{
    // Only the month of the date counts: a day in March 2008 gives 1 March of the current year.
    return monthOf.isValid() ? firstDay(monthOf.month()) : QDate();
}

QDate lastDay(int month)
{
    const QDate first = firstDayThisYear(month, 12);
    return first.isValid() ? first.addMonths(1).addDays(-1) : QDate();
}

QDate lastDay(const QDate& monthOf)
{
    return monthOf.isValid() ? lastDay(monthOf.month()) : QDate();
}

QDate stod(QStringView text)
{
    text = text.trimmed();
    // Trimming comes before this test, and the slices below need exactly eight characters.
    if (text.size() != 8)
        throw Error("STOD(): Niewłaściwy parametr.");
    const int year = leadingNumber(text.first(4));
    const int month = leadingNumber(text.sliced(4, 2));
    const int day = leadingNumber(text.sliced(6));
    // Catches numbers that fit no date at all. "20080230" passes and fails at isValid() instead,
    // where the message names the date.
    if (year < 1601 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        throw Error("STOD(): Niewłaściwy parametr.");
    const QDate date(year, month, day);
    if (!date.isValid())
        throw Error(QString("STOD(): Błąd konwersji daty.\rData %1 nie istnieje.").arg(text));
    return date;
}

QString cmonthPl(int month)
{
    // leftJustified() pads but does not cut. The longest name, "październik", has 11 characters,
    // so at least one blank follows; an unknown month has an empty name and becomes 12 blanks.
    return monthName(month).leftJustified(monthNameWidth);
}

QString cmonthPl(const QDate& monthOf)
{
    // Month 0 has no name, so the empty date gives blanks.
    return cmonthPl(monthOf.isValid() ? monthOf.month() : 0);
}

} // namespace tarvo
