// A field of a cursor: its name, its type with width and places, its default and, for codes, its choices.
#pragma once

#include "declaration/value.h"

#include <functional>
#include <vector>

namespace tarvo::declaration {

/// The types of the stored record: C(n), M, I, D, Y, N(p,s) and L.
class FieldType {
public:
    enum class Kind { Text, Memo, Integer, Date, Currency, Number, Logical };

    static FieldType text(int width) { return {Kind::Text, width, 0}; }
    static FieldType memo() { return {Kind::Memo, 0, 0}; }
    static FieldType integer() { return {Kind::Integer, 0, 0}; }
    static FieldType date() { return {Kind::Date, 0, 0}; }
    /// Four places, as the stored record keeps amounts.
    static FieldType currency() { return {Kind::Currency, 0, currencyPlaces}; }
    /// N(6,2): six characters in all, the sign and the point included, two of them after the point.
    static FieldType number(int width, int places) { return {Kind::Number, width, places}; }
    static FieldType logical() { return {Kind::Logical, 0, 0}; }

    Kind kind() const { return kind_; }
    /// The characters of a text, or of a number with its sign and point.
    int width() const { return width_; }
    int places() const { return places_; }
    bool isNumeric() const { return kind_ == Kind::Integer || kind_ == Kind::Currency || kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text || kind_ == Kind::Memo; }

    /// What a blank row holds: empty text, 0, the empty date, false.
    Value empty() const;
    /// The value as this type stores it: a text cut to its width, a number rounded to its places, halves away from
    /// zero. A value of another kind, or a number too large for the type, raises an Error without an operation's name.
    Value fit(const Value& value) const;

    friend bool operator==(const FieldType&, const FieldType&) = default;

private:
    static constexpr int currencyPlaces = 4;

    FieldType(Kind kind, int width, int places)
        : kind_(kind)
        , width_(width)
        , places_(places)
    {
    }

    Kind kind_;
    int width_;
    int places_;
};

/// A constant, or a value taken when a row is made, such as a date from the clock.
class Default {
public:
    Default() = default;
    template <typename Constant>
    requires std::constructible_from<Value, Constant> Default(const Constant& value)
        : make_([value = Value(value)] { return value; })
    {
    }
    explicit Default(std::function<Value()> make)
        : make_(std::move(make))
    {
    }

    static Default today();
    static Default firstDayOfPreviousYear();
    static Default lastDayOfPreviousYear();

    bool isSet() const { return bool(make_); }
    Value make() const { return make_(); }

private:
    std::function<Value()> make_;
};

/// One code of a fixed list and what it shows: the option groups and pick lists of the pages.
struct Choice {
    Value code;
    QString caption;
};

class Field {
public:
    Field(const QString& name, FieldType type, Default initial = {});

    /// Lower case: names are matched without regard to case within their cursor.
    const QString& name() const { return name_; }
    const FieldType& type() const { return type_; }
    const std::vector<Choice>& choices() const { return choices_; }

    /// The default, or the type's empty value when there is none.
    Value initial() const;
    /// As the type fits it; an Error names the operation and the field.
    Value fit(const Value& value) const;

    /// The same field under another name: a slot's field in one of its numbers.
    Field renamed(const QString& name) const;
    Field& withType(FieldType type, Default initial);
    Field& withChoices(std::vector<Choice> choices);

private:
    QString name_;
    FieldType type_;
    Default initial_;
    std::vector<Choice> choices_;
};

} // namespace tarvo::declaration
