/*
 * Turns values into what a field's type stores, and supplies the value a field starts with.
 * Field::fit hands a value to FieldType::fit, which converts it by kind and leaves the numeric
 * kinds to fitNumber. An Error raised on the way passes back through Field::fit, which adds the
 * field's name. Field::initial sends a default down the same path, so it obeys the same limits.
 */
#include "declaration/field.h"

#include "core/clock.h"
#include "core/error.h"

#include <limits>

namespace tarvo::declaration {
namespace {

[[noreturn]] void overflow(const Value& value)
{
    throw Error(QStringLiteral("Przepełnienie numeryczne: %1.").arg(value.toString()));
}

Decimal fitNumber(const FieldType& type, const Value& value)
{
    // Rounding comes before the range checks, as it can push a number over the limit: in N(6,2),
    // 999.995 becomes 1000.00, seven characters, and is refused.
    const Decimal number = value.number().rounded(type.places());
    switch (type.kind()) {
    case FieldType::Kind::Integer:
        if (number > Decimal(std::numeric_limits<qint32>::max())
            || number < Decimal(std::numeric_limits<qint32>::min()))
            overflow(value);
        break;
    case FieldType::Kind::Currency:
        // The limit is the same on both sides of zero: 922337203685477.5807 with four places.
        if (number.abs() > Decimal::fromUnits(std::numeric_limits<qint64>::max(), type.places()))
            overflow(value);
        break;
    default:
        if (number.toString(type.places()).size() > type.width())
            overflow(value);
    }
    return number;
}

} // namespace

Value FieldType::empty() const
{
    switch (kind_) {
    case Kind::Text:
    case Kind::Memo:
        return QString();
    case Kind::Date:
        return QDate();
    case Kind::Logical:
        return false;
    default:
        return 0;
    }
}

Value FieldType::fit(const Value& value) const
{
    switch (kind_) {
    case Kind::Text: {
        // A fixed-width field is blank-filled, so trailing blanks are no part of its value.
        QString text = value.text().left(width_);
        // Runs after the cut, which can itself leave a blank at the end: at width 3, "ab cd"
        // becomes "ab " and then "ab".
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    }
    case Kind::Memo:
        return value.text();
    case Kind::Date:
        return value.date();
    case Kind::Logical:
        return value.logical();
    default:
        return fitNumber(*this, value);
    }
}

Default Default::today()
{
    return Default([] { return Value(tarvo::today()); });
}

Default Default::firstDayOfPreviousYear()
{
    // The clock is read each time the default is made, not when the field is defined; during 2015
    // this gives 1 January 2014.
    return Default([] { return Value(QDate(tarvo::today().year() - 1, 1, 1)); });
}

Default Default::lastDayOfPreviousYear()
{
    return Default([] { return Value(QDate(tarvo::today().year() - 1, 12, 31)); });
}

Field::Field(const QString& name, FieldType type, Default initial)
    : name_(name.toLower())
    , type_(type)
    , initial_(std::move(initial))
{
}

Value Field::initial() const
{
    return initial_.isSet() ? fit(initial_.make()) : type_.empty();
}

Value Field::fit(const Value& value) const
{
    try {
        return type_.fit(value);
    } catch (const Error& error) {
        throw Error(QStringLiteral("setValue(): Pole %1: %2").arg(name_, error.message()));
    }
}

Field Field::renamed(const QString& name) const
{
    Field field = *this;
    field.name_ = name.toLower();
    return field;
}

Field& Field::withType(FieldType type, Default initial)
{
    // The default is replaced along with the type, even by an unset one; the choices stay.
    type_ = type;
    initial_ = std::move(initial);
    return *this;
}

Field& Field::withChoices(std::vector<Choice> choices)
{
    choices_ = std::move(choices);
    return *this;
}

} // namespace tarvo::declaration
