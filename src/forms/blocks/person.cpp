/*
 * Splits a person's stored text at its first blank and offers the two parts as expressions; both
 * use split(), so they agree on where the first name ends.
 */
#include "forms/blocks/person.h"

#include <span>

namespace tarvo::forms {

using declaration::Expr;
using declaration::Value;

namespace {

/// The stored text and the place of its first blank, -1 when it has none.
std::pair<QString, qsizetype> split(const Value& person, int width)
{
    // "Ewa Nowak" with width 12 gets three blanks and splits at 3; a text longer than the width is
    // not cut.
    const QString stored = person.text().leftJustified(width, u' ');
    return {stored, stored.indexOf(u' ')};
}

} // namespace

Expr firstNameOf(const Expr& person, int width)
{
    return Expr::apply(
        [width](std::span<const Value> v) {
            const auto [stored, blank] = split(v[0], width);
            return Value(blank < 0 ? QString() : stored.left(blank));
        },
        {person});
}

Expr surnameOf(const Expr& person, int width)
{
    return Expr::apply(
        [width](std::span<const Value> v) {
            const auto [stored, blank] = split(v[0], width);
            // Without a blank the place is -1, so mid(0) takes the whole text.
            return Value(stored.mid(blank + 1).trimmed());
        },
        {person});
}

} // namespace tarvo::forms
