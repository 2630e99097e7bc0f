// Rules as a form writes them: `p(30) = sum(27, 29)` computes one box from the inputs of its formula.
#pragma once

#include "declaration/expr.h"
#include "declaration/layout.h"

#include <optional>

namespace tarvo::declaration {

class Rule;

/// A field named for a formula or as the target of a rule.
class FieldExpr : public Expr {
public:
    FieldExpr(const QString& cursor, const QString& name);
    FieldExpr(const FieldExpr&) = default;

    const QString& cursor() const { return cursor_; }
    const QString& name() const { return name_; }

    /// Not an assignment: the rule that computes this field.
    Rule operator=(const Expr& value) const;
    Rule operator=(const FieldExpr& value) const;

private:
    QString cursor_;
    QString name_;
};

/// One field computed by a formula. Its dependants are the rules whose formulas read it, in the order the form lists
/// them; a rule can name its triggers by hand where the paper form's order or an omission shows.
class Rule {
public:
    Rule(FieldExpr target, Expr value);

    const FieldExpr& target() const { return target_; }
    const Expr& value() const { return value_; }
    const std::optional<Expr>& condition() const { return condition_; }
    const std::optional<Expr>& keepCondition() const { return keep_; }
    /// The triggers named by hand, or nothing when they are the inputs.
    const std::optional<std::vector<Expr>>& triggers() const { return triggers_; }

    /// Runs only while the condition holds; otherwise neither computes nor reports its field.
    Rule when(const Expr& condition) const;
    /// Leaves the field as it is while the condition holds, and still reports it, as a rule that finds nothing to
    /// compute from does.
    Rule unchangedWhen(const Expr& condition) const;
    /// Computed when one of these changes instead of when one of its inputs does.
    Rule on(std::vector<Expr> triggers) const;

    /// Every input: of the value, the condition and the keep condition.
    std::vector<Input> inputs() const;

private:
    FieldExpr target_;
    Expr value_;
    std::optional<Expr> condition_;
    std::optional<Expr> keep_;
    std::optional<std::vector<Expr>> triggers_;
};

/// Two boxes of which typing one that is set clears the other: the one typed last wins.
std::vector<Rule> clearEachOther(const FieldExpr& a, const FieldExpr& b);

/// The fields of one cursor, for formulas: Cursor cit8o("c_cit8o"); cit8o.p(20).
class Cursor {
public:
    explicit Cursor(const QString& name)
        : name_(name)
    {
    }

    const QString& name() const { return name_; }
    FieldExpr p(int box) const;
    FieldExpr operator[](const QString& field) const { return FieldExpr(name_, field); }
    /// p{first} + … + p{last} of the same row.
    Expr sum(int first, int last) const { return sum(Numbers(first, last)); }
    Expr sum(const Numbers& boxes) const;
    /// A field summed over every sheet of this cursor.
    Expr total(const QString& field) const { return Expr::sumOverSheets(name_, field); }

private:
    QString name_;
};

/// The main cursor `c_form`, which most formulas read; p, f and sum name its fields.
inline const Cursor formCursor{QStringLiteral("c_form")};

inline FieldExpr p(int box)
{
    return formCursor.p(box);
}
inline FieldExpr f(const QString& field)
{
    return formCursor[field];
}
inline Expr sum(int first, int last)
{
    return formCursor.sum(first, last);
}
/// The number of sheets of the kind with this key.
inline Expr count(const QString& kind)
{
    return Expr::sheetCount(kind);
}
/// The name of a code in a dictionary: lookup("kra", f("dane_krajid")).
inline Expr lookup(const QString& dictionary, const Expr& code, const QString& column = QStringLiteral("nazwa"))
{
    return Expr::lookup(dictionary, code, column);
}

/// The lookups that every form shares. A country's name: "EL" is Greece whether or not the dictionary has it.
Expr countryName(const Expr& code);
/// A tax office's name, and the title of its head.
Expr taxOfficeName(const Expr& code);
Expr taxOfficeHead(const Expr& code);

} // namespace tarvo::declaration
