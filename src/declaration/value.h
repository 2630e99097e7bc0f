// The value of one field: a text, an exact number, a date that may be empty, or a logical value.
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <variant>

namespace tarvo::declaration {

/// Integers, amounts and rates are all numbers here; the field that stores a value gives it its width and places.
class Value {
public:
    /// The empty text.
    Value() = default;
    Value(const QString& text)
        : value_(text)
    {
    }
    Value(const char* text)
        : value_(QString::fromUtf8(text))
    {
    }
    Value(const Decimal& number)
        : value_(number)
    {
    }
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number)
        : value_(Decimal(number))
    {
    }
    /// A null date is the empty date.
    Value(const QDate& date)
        : value_(date)
    {
    }
    /// Only a bool itself: a pointer or a lambda is no logical value.
    template <std::same_as<bool> Logical>
    Value(Logical logical)
        : value_(logical)
    {
    }

    bool isText() const { return std::holds_alternative<QString>(value_); }
    bool isNumber() const { return std::holds_alternative<Decimal>(value_); }
    bool isDate() const { return std::holds_alternative<QDate>(value_); }
    bool isLogical() const { return std::holds_alternative<bool>(value_); }

    /// Each raises an Error when the value is of another kind (a rule that mixes kinds is a fault of its form); its
    /// message has no operation's name, which the caller puts before it.
    const QString& text() const;
    const Decimal& number() const;
    const QDate& date() const;
    bool logical() const;

    /// Blank text, zero, the empty date, false: what the Ministry's documents leave out.
    bool isEmpty() const;
    /// For messages and tests: the text, the number with a full stop, the date as YYYY-MM-DD, "1" or "0".
    QString toString() const;

    friend bool operator==(const Value& a, const Value& b) = default;

private:
    std::variant<QString, Decimal, QDate, bool> value_;
};

} // namespace tarvo::declaration
