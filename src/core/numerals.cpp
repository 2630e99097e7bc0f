/*
 * Spells amounts and counts in Polish. slownie() splits an amount into thousands, units and
 * grosze, spells the groups with slownieLiczba() and adds the noun that formAfter() selects for
 * each number. The pieces carry their own trailing blank and are simply joined; the grosz noun has
 * none because it ends the text.
 */
#include "core/numerals.h"

#include <array>
#include <cstdlib>

namespace tarvo {
namespace {

constexpr std::array<const char16_t*, 10> hundreds = {u"", u"sto ", u"dwieście ", u"trzysta ", u"czterysta ",
    u"pięćset ", u"sześćset ", u"siedemset ", u"osiemset ", u"dziewięćset "};
constexpr std::array<const char16_t*, 10> tens = {u"", u"dziesięć ", u"dwadzieścia ", u"trzydzieści ", u"czterdzieści ",
    u"pięćdziesiąt ", u"sześćdziesiąt ", u"siedemdziesiąt ", u"osiemdziesiąt ", u"dziewięćdziesiąt "};
constexpr std::array<const char16_t*, 20> unitsAndTeens = {u"", u"jeden ", u"dwa ", u"trzy ", u"cztery ", u"pięć ",
    u"sześć ", u"siedem ", u"osiem ", u"dziewięć ", u"dziesięć ", u"jedenaście ", u"dwanaście ", u"trzynaście ",
    u"czternaście ", u"piętnaście ", u"szesnaście ", u"siedemnaście ", u"osiemnaście ", u"dziewiętnaście "};

constexpr std::array<const char16_t*, 10> digitAbbreviations = {
    u"zer", u"jed", u"dwa", u"trz", u"czt", u"pię", u"sze", u"sie", u"osi", u"dzi"};

/// Polish nouns after a number take one of three forms: the singular after exactly one, the "few" form after
/// numbers ending in 2-4 but not 12-14, and the "many" form after all others.
enum class Form { One, Few, Many };

// The last two digits decide: 22 gives Few, while 112 ends in 12 and gives Many, as does 21. The
// sign does not matter. With oneTakesSingular false, 1 falls through to Many.
Form formAfter(qint64 number, bool oneTakesSingular = true)
{
    if ((number == 1 || number == -1) && oneTakesSingular)
        return Form::One;
    const qint64 lastTwo = std::llabs(number % 100);
    if (lastTwo >= 12 && lastTwo <= 14)
        return Form::Many;
    const qint64 last = lastTwo % 10;
    return last >= 2 && last <= 4 ? Form::Few : Form::Many;
}

QString choose(Form form, const char16_t* one, const char16_t* few, const char16_t* many)
{
    return QString::fromUtf16(form == Form::One ? one : form == Form::Few ? few : many);
}

} // namespace

QString slownieLiczba(int number)
{
    // The remainder is taken before abs(), since the lowest int has no positive counterpart. 1000
    // itself becomes 0.
    number = std::abs(number % 1000);
    if (number == 0)
        return QStringLiteral("zero ");
    const int rest = number % 100;
    QString words = QString::fromUtf16(hundreds[number / 100]);
    // Numbers below twenty have words of their own: 112 is "sto " and "dwanaście ", whereas 142 is
    // "sto ", "czterdzieści " and "dwa ". Empty table entries make zero digits silent.
    if (rest < 20)
        return words + QString::fromUtf16(unitsAndTeens[rest]);
    return words + QString::fromUtf16(tens[rest / 10]) + QString::fromUtf16(unitsAndTeens[rest % 10]);
}

QString slownieEtykieta1(int thousands)
{
    return choose(formAfter(thousands), u"tysiąc ", u"tysiące ", u"tysięcy ");
}

QString slownieEtykieta2(int units, qint64 wholeAmount)
{
    if (wholeAmount == 1)
        return QStringLiteral("złoty ");
    // The singular text can stay empty because formAfter() never returns One when its second
    // argument is false.
    return choose(formAfter(units, false), u"", u"złote ", u"złotych ");
}

QString slownieEtykieta3(int grosze)
{
    return choose(formAfter(grosze), u"grosz", u"grosze", u"groszy");
}

QString slownie(const Decimal& amount)
{
    // This limit keeps the thousands below 1000; slownieLiczba() would drop any digits above that.
    if (amount.abs() >= 1000000)
        return QStringLiteral("Za duża liczba! Wprowadź kwotę ręcznie!");
    // The second call gets a positive amount, so the recursion goes one level deep.
    if (amount < 0)
        return "minus " + slownie(amount.abs());
    const Decimal whole = amount.truncated();
    // 1234.56 splits into 1 thousand, 234 units and 56 grosze.
    const qint64 zloty = whole.toUnits(0);
    const int thousands = int(zloty / 1000);
    const int units = int(zloty % 1000);
    const int grosze = int(((amount - whole) * 100).truncated().toUnits(0));

    QString words;
    if (thousands > 0)
        words += slownieLiczba(thousands) + slownieEtykieta1(thousands);
    // Zero units are spelled only when there are no thousands: 5000 reads "pięć tysięcy złotych ",
    // but an amount below one złoty needs "zero złotych ".
    if (units > 0 || thousands == 0)
        words += slownieLiczba(units);
    return words + slownieEtykieta2(units, zloty) + slownieLiczba(grosze) + slownieEtykieta3(grosze);
}

QString slownieTrojki(const Decimal& amount)
{
    // Two digits at least, so that the grosze always have two and "zł*" never goes before the text.
    const QString digits = QString::number(amount.abs().toUnits(2)).rightJustified(2, u'0');
    QString text;
    for (const QChar digit : digits)
        text += QString::fromUtf16(digitAbbreviations[digit.digitValue()]) + u'*';
    // Each digit takes four characters, so the two grosze digits are the last eight. For 123.45
    // the text has 20 characters and "zł*" goes in at 12.
    text.insert(text.size() - 8, u"zł*");
    return (amount < 0 ? QStringLiteral("-") : QString()) + text + QStringLiteral("gr");
}

QString slowniePozycji(qint64 count)
{
    // The sign is printed but does not change the form: -1 gives "-1 pozycję".
    return QString::number(count) + choose(formAfter(count), u" pozycję", u" pozycje", u" pozycji");
}

QString slownieWiersze(qint64 count)
{
    return choose(formAfter(count), u"wiersz", u"wiersze", u"wierszy");
}

} // namespace tarvo
