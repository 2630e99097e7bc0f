// The typed values that XML documents are built from and read into, and their text forms in XML.
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <variant>

namespace tarvo {

/// One value of a field: text, a number with the places of its type, currency, a date or date-time (either may be
/// empty), a logical value or null. A default value is the empty text.
class XmlValue {
public:
    enum class Kind { Text, Number, Currency, Date, DateTime, Logical, Null };

    XmlValue() = default;
    XmlValue(const QString& text)
        : value_(text)
    {
    }
    XmlValue(const char* text)
        : value_(QString::fromUtf8(text))
    {
    }
    /// A number of an integer type: written without a point.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) XmlValue(Integer whole)
        : value_(Number{Decimal(whole), 0})
    {
    }
    /// A number whose type carries the places that it has itself.
    XmlValue(const Decimal& number)
        : value_(Number{number, number.places()})
    {
    }
    XmlValue(const QDate& date)
        : value_(date)
    {
    }
    XmlValue(const QDateTime& time)
        : value_(time)
    {
    }
    XmlValue(bool logical)
        : value_(logical)
    {
    }

    /// A number of a type with that many places: number(19, 2) is written "19.", since the type has a fraction.
    static XmlValue number(const Decimal& value, int places);
    /// Currency keeps four places and is written with two.
    static XmlValue currency(const Decimal& value);
    static XmlValue null();

    Kind kind() const { return Kind(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    /// Each raises an Error for a value of another kind.
    QString text() const;
    /// The value of a number or of currency.
    Decimal decimal() const;
    /// The places that the type of a number carries; 4 for currency.
    int places() const;
    QDate date() const;
    QDateTime dateTime() const;
    bool logical() const;

    friend bool operator==(const XmlValue& a, const XmlValue& b) = default;

private:
    struct Number {
        Decimal value;
        int places = 0;
        friend bool operator==(const Number&, const Number&) = default;
    };
    struct Currency {
        Decimal value;
        friend bool operator==(const Currency&, const Currency&) = default;
    };
    struct Null {
        friend bool operator==(const Null&, const Null&) = default;
    };

    // In the order of Kind.
    std::variant<QString, Number, Currency, QDate, QDateTime, bool, Null> value_;
};

/// The text that XML holds for a value, whatever the regional settings: numbers with "." and no grouping, currency
/// with exactly two places, dates YYYY-MM-DD, date-times YYYY-MM-DDThh:mm:ss, "true" and "false", ".NULL." for null;
/// text loses its leading and trailing blanks. Empty dates give empty text.
QString xmlText(const XmlValue& value);

/// The value that a text of XML stands for, by a type code: empty for the text itself, "N…" a number, "Y100…"
/// currency from a count of hundredths, "Y" currency, "DT…" a date-time, "D…" a date. Codes are case-sensitive.
/// Raises for an unknown code and for a date or date-time that does not exist.
XmlValue xmlValue(const QString& text, const QString& type);

} // namespace tarvo
