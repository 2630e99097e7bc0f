/*
 * Builds rules and formulas out of ordinary C++ expressions. Assigning to a field yields a Rule,
 * and each modifier returns a changed copy, so calls can be chained and the rule they start from
 * stays as it was.
 */
#include "declaration/rule.h"

namespace tarvo::declaration {

FieldExpr::FieldExpr(const QString& cursor, const QString& name)
    : Expr(Expr::field(cursor, name))
    , cursor_(cursor)
    , name_(name)
{
}

Rule FieldExpr::operator=(const Expr& value) const
{
    return Rule(*this, value);
}

// Without this overload, p(30) = p(29) would choose the implicit copy assignment and yield no
// Rule.
Rule FieldExpr::operator=(const FieldExpr& value) const
{
    return Rule(*this, value);
}

Rule::Rule(FieldExpr target, Expr value)
    : target_(std::move(target))
    , value_(std::move(value))
{
}

// Repeated calls narrow the condition: when(a).when(b) runs only while both hold. For
// unchangedWhen they widen it, as either condition is enough to keep the field.
Rule Rule::when(const Expr& condition) const
{
    Rule rule = *this;
    rule.condition_ = condition_ ? *condition_ && condition : condition;
    return rule;
}

Rule Rule::unchangedWhen(const Expr& condition) const
{
    Rule rule = *this;
    rule.keep_ = keep_ ? *keep_ || condition : condition;
    return rule;
}

Rule Rule::on(std::vector<Expr> triggers) const
{
    Rule rule = *this;
    rule.triggers_ = std::move(triggers);
    return rule;
}

// Repeats are kept here; RuleSet drops them when it records dependants.
std::vector<Input> Rule::inputs() const
{
    std::vector<Input> inputs = value_.inputs();
    for (const auto& extra : {condition_, keep_})
        if (extra)
            for (Input& input : extra->inputs())
                inputs.push_back(std::move(input));
    return inputs;
}

std::vector<Rule> clearEachOther(const FieldExpr& a, const FieldExpr& b)
{
    return {(b = 0).when(isSet(a)), (a = 0).when(isSet(b))};
}

FieldExpr Cursor::p(int box) const
{
    return FieldExpr(name_, numbered(QStringLiteral("p{}"), box));
}

// Boxes 27, 28 and 29 give (p27 + p28) + p29; an empty list gives the constant 0.
Expr Cursor::sum(const Numbers& boxes) const
{
    std::optional<Expr> total;
    for (const int box : boxes)
        total = total ? *total + p(box) : Expr(p(box));
    return total ? *total : Expr(0);
}

Expr countryName(const Expr& code)
{
    return when(code == "EL", "Grecja", lookup(QStringLiteral("kra"), code));
}

Expr taxOfficeName(const Expr& code)
{
    return lookup(QStringLiteral("usk"), code);
}

Expr taxOfficeHead(const Expr& code)
{
    return lookup(QStringLiteral("usk"), code, QStringLiteral("naczelnik"));
}

} // namespace tarvo::declaration
