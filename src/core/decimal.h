// Exact decimal numbers, for every amount and rate.
#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace tarvo {

/// Sums, differences and products are exact; overflow and division by zero raise an Error. There is no conversion
/// from or to binary floating point: write 0.19_dec.
class Decimal {
public:
    /// A quotient is cut after this many places, so rounding it gives what rounding the exact quotient would.
    /// Multiply before dividing.
    static constexpr int quotientPlaces = 12;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole)
        : units_(whole)
    {
    }

    /// fromUnits(12345, 2) is 123.45.
    static Decimal fromUnits(qint64 units, int places);
    /// Reads "-12.50", "+3", "150." or ".5", with blanks around it; anything else gives nothing.
    static std::optional<Decimal> parse(QStringView text);
    /// Reads the number that the text begins with; 0 when there is none.
    static Decimal parseLeading(QStringView text);

    /// Halves go away from zero.
    Decimal rounded(int places = 0) const;
    Decimal truncated(int places = 0) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }
    /// The places after the point, without trailing zeros.
    int places() const { return places_; }

    /// The rounded number as a count of units of the last place: the inverse of fromUnits.
    qint64 toUnits(int places) const;
    /// With a full stop and no trailing zeros: "-1234.5".
    QString toString() const { return toString(places_); }
    /// Rounded or filled to exactly these places: "-1234.50".
    QString toString(int places) const;
    /// As Polish users read it, groups parted by no-break spaces: "-1 234,50".
    QString toPolish(int places) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    __extension__ using Units = __int128;

    /// Drops trailing zeros, so that equal numbers have equal members.
    Decimal(Units units, int places);
    Units unitsAt(int places) const;

    Units units_ = 0;
    int places_ = 0;
};

Decimal operator""_dec(const char* digits);

} // namespace tarvo
