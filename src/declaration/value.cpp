/*
 * Gives checked access to the variant behind a field's value. The four getters convert nothing:
 * they return the value of their own kind or raise through mismatch(). isEmpty() and toString()
 * choose a branch for the held type at compile time, and their last branch serves bool, so a
 * further kind needs a branch of its own before it.
 */
#include "declaration/value.h"

#include "core/error.h"

namespace tarvo::declaration {
namespace {

// The message quotes the value and not its kind: number() on the text "abc" reports "oczekiwano
// liczby, jest "abc"".
[[noreturn]] void mismatch(const Value& value, const char* wanted)
{
    throw Error(QStringLiteral("Niezgodny typ danych: oczekiwano %1, jest \"%2\".")
                    .arg(QString::fromLatin1(wanted), value.toString()));
}

} // namespace

const QString& Value::text() const
{
    if (!isText())
        mismatch(*this, "tekstu");
    return std::get<QString>(value_);
}

const Decimal& Value::number() const
{
    if (!isNumber())
        mismatch(*this, "liczby");
    return std::get<Decimal>(value_);
}

const QDate& Value::date() const
{
    if (!isDate())
        mismatch(*this, "daty");
    return std::get<QDate>(value_);
}

bool Value::logical() const
{
    if (!isLogical())
        mismatch(*this, "wartości logicznej");
    return std::get<bool>(value_);
}

bool Value::isEmpty() const
{
    // Emptiness depends on the kind: the number 0 is empty, but the text "0" is not.
    return std::visit(
        [](const auto& value) {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, QString>)
                return value.trimmed().isEmpty();
            else if constexpr (std::is_same_v<Kind, Decimal>)
                return value.isZero();
            else if constexpr (std::is_same_v<Kind, QDate>)
                return value.isNull();
            else
                return !value;
        },
        value_);
}

QString Value::toString() const
{
    // A null date gives an empty text here, as QDate::toString() does for an invalid date.
    return std::visit(
        [](const auto& value) -> QString {
            using Kind = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Kind, QString>)
                return value;
            else if constexpr (std::is_same_v<Kind, Decimal>)
                return value.toString();
            else if constexpr (std::is_same_v<Kind, QDate>)
                return value.toString(Qt::ISODate);
            else
                return value ? QStringLiteral("1") : QStringLiteral("0");
        },
        value_);
}

} // namespace tarvo::declaration
