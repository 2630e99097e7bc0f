/*
 * Does exact decimal arithmetic on a 128-bit count of units and a number of decimal places.
 * Computed results go through the private constructor, which drops trailing zeros; the defaulted
 * equality depends on that, as it compares both members. Addition first brings both operands to
 * the larger number of places, and subtraction and ordering are built on it. Scaling, products and
 * sums are checked, so a result too large for 128 bits raises an Error instead of wrapping.
 */
#include "core/decimal.h"

#include "core/error.h"

#include <algorithm>
#include <limits>

namespace tarvo {
namespace {

__extension__ using Wide = __int128;

/// Longer texts are no amounts; the limit leaves room in 128 bits for aligning them with one.
constexpr qsizetype mostWholeDigits = 20;
constexpr qsizetype mostParsedPlaces = 12;

[[noreturn]] void overflow()
{
    throw Error("Przepełnienie numeryczne.");
}

Wide product(Wide a, Wide b)
{
    Wide result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        overflow();
    return result;
}

Wide powerOfTen(int exponent)
{
    Wide result = 1;
    while (exponent-- > 0)
        result = product(result, 10);
    return result;
}

qsizetype digitsFrom(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return end - start;
}

/// The parts of the number that a text begins with.
struct Numeral {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
    // Counts the sign, digits and point taken up. parse compares it with the size of the text to
    // refuse anything left over.
    qsizetype length = 0;

    // negative is declared before length, so it is already set when the initializer of length
    // reads it.
    explicit Numeral(QStringView text)
        : negative(text.startsWith(u'-'))
        , length(negative || text.startsWith(u'+') ? 1 : 0)
    {
        whole = text.sliced(length, digitsFrom(text, length));
        length += whole.size();
        if (length < text.size() && text[length] == u'.') {
            fraction = text.sliced(length + 1, digitsFrom(text, length + 1));
            length += 1 + fraction.size();
        }
    }
};

} // namespace

Decimal::Decimal(Units units, int places)
    : units_(units)
    , places_(places)
{
    // 1250 units at 2 places become 125 at 1. Zero always ends with 0 places, so 0.00 equals 0.
    for (; places_ > 0 && units_ % 10 == 0; --places_)
        units_ /= 10;
}

// Only scales up: for fewer places than the number has, powerOfTen gives 1 and the units come back
// unscaled. Callers therefore round first or ask for at least places_.
Decimal::Units Decimal::unitsAt(int places) const
{
    return product(units_, powerOfTen(places - places_));
}

Decimal Decimal::fromUnits(qint64 units, int places)
{
    return {units, places};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const Numeral numeral(text);
    if (numeral.length != text.size() || numeral.whole.size() + numeral.fraction.size() == 0
        || numeral.whole.size() > mostWholeDigits)
        return std::nullopt;
    return parseLeading(text);
}

Decimal Decimal::parseLeading(QStringView text)
{
    const Numeral numeral(text.trimmed());
    if (numeral.whole.size() > mostWholeDigits)
        overflow();
    // Further places are cut off, not refused or rounded.
    const QStringView fraction = numeral.fraction.left(mostParsedPlaces);
    Units units = 0;
    // Needs no overflow check: 20 whole digits and 12 places make at most 32 digits, and 128 bits
    // hold any number of 38.
    for (const QStringView digits : {numeral.whole, fraction})
        for (const QChar digit : digits)
            units = units * 10 + digit.digitValue();
    return {numeral.negative ? -units : units, int(fraction.size())};
}

Decimal Decimal::rounded(int places) const
{
    if (places >= places_)
        return *this;
    // Adds half a unit of the last place kept, away from zero, then cuts: 1.25 to one place is
    // 1.25 + 0.05 = 1.30, so 1.3, and -1.25 gives -1.3.
    return (*this + Decimal(units_ < 0 ? -5 : 5, places + 1)).truncated(places);
}

Decimal Decimal::truncated(int places) const
{
    // Integer division cuts towards zero, so -1.29 to one place is -1.2.
    return places >= places_ ? *this : Decimal(units_ / powerOfTen(places_ - places), places);
}

qint64 Decimal::toUnits(int places) const
{
    const Units units = rounded(places).unitsAt(places);
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        overflow();
    return qint64(units);
}

QString Decimal::toString(int places) const
{
    const Decimal number = rounded(places);
    QString text;
    // Runs until there are more digits than places, which leaves at least one before the point: 5
    // units at 2 places build "005", then "0.05".
    for (Units rest = number.abs().unitsAt(places); rest != 0 || text.size() <= places; rest /= 10)
        text.prepend(QChar(u'0' + int(rest % 10)));
    if (places > 0)
        text.insert(text.size() - places, u'.');
    // The sign comes from the rounded number, so -0.001 at 2 places is "0.00" without a minus.
    return number.units_ < 0 ? u'-' + text : text;
}

QString Decimal::toPolish(int places) const
{
    QString text = toString(places).replace(u'.', u',');
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    // Works from right to left, so an insertion does not shift the gaps still to come:
    // "1234567,89" is split at 4, then at 1. Stopping at the first digit keeps a blank from
    // leading the number.
    for (qsizetype gap = text.size() - (places > 0 ? places + 1 : 0) - 3; gap > firstDigit; gap -= 3)
        text.insert(gap, QChar::Nbsp);
    return text;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int places = std::max(a.places_, b.places_);
    Wide sum = 0;
    if (__builtin_add_overflow(a.unitsAt(places), b.unitsAt(places), &sum))
        overflow();
    return {sum, places};
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + Decimal(product(b.units_, -1), b.places_);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return {product(a.units_, b.units_), a.places_ + b.places_};
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.isZero())
        throw Error("Dzielenie przez zero.");
    const int places = std::max(Decimal::quotientPlaces, a.places_);
    // The extra b.places_ cancel the scale of the divisor: 1 / 0.3 is 10^13 / 3 units at 12
    // places, or 3.333333333333.
    return {a.unitsAt(places + b.places_) / b.units_, places};
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Ordering subtracts, so unlike equality it can raise the overflow Error.
    return (a - b).units_ <=> 0;
}

Decimal operator""_dec(const char* digits)
{
    return Decimal::parse(QString::fromLatin1(digits)).value();
}

} // namespace tarvo
