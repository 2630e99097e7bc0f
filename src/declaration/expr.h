// Formulas of the rules: trees of fields, constants and operations that know their own inputs.
#pragma once

#include "declaration/value.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tarvo::declaration {

class Document;
class Dictionaries;
class Layout;

/// What a formula reads, named as the definition names it; a form resolves it when its rules are built.
struct Input {
    enum class Kind {
        /// A field of the row being computed, of the main row, or of the first sheet of another cursor.
        Field,
        /// A field summed over every sheet of its cursor.
        FieldOfEverySheet,
        /// Which sheets of a cursor there are: counts and running numbers; no cursor names the rule's own.
        Sheets,
        /// Which sheets of an attachment kind, named by its key, there are.
        SheetsOfKind,
    };
    Kind kind;
    QString cursor;
    QString field;
};

/// Where a formula is evaluated: the cursor and row that its rule computes.
struct Scope {
    const Document& document;
    int cursor;
    int row;
    const Dictionaries* dictionaries;
};

using Evaluator = std::function<Value(const Scope&)>;

/// Turns the names of inputs into places of the form being built; unknown names raise an Error there.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual int cursor(const QString& name) const = 0;
    virtual int cursorOfKind(const QString& kind) const = 0;
    virtual int field(int cursor, const QString& name) const = 0;
    virtual const Layout& layout(int cursor) const = 0;
};

class Expr {
public:
    using Function = std::function<Value(std::span<const Value>)>;

    template <typename Constant>
    requires std::constructible_from<Value, Constant> Expr(const Constant& constant)
        : Expr(constantNode(Value(constant)))
    {
    }

    static Expr field(const QString& cursor, const QString& name);
    static Expr sumOverSheets(const QString& cursor, const QString& name);
    static Expr sheetCount(const QString& kind);
    /// The place of the row being computed among the sheets of its cursor, counted from the first number.
    static Expr sheetNumber(int first);
    /// The dictionary's column for the code; empty when the code has no row.
    static Expr lookup(const QString& dictionary, const Expr& code, const QString& column);
    /// Any operation on the values of the arguments: what happens once in a form is a small lambda there.
    static Expr apply(Function function, std::vector<Expr> arguments);

    std::vector<Input> inputs() const;
    Evaluator compile(const Resolver& resolver) const;

private:
    struct Node;
    explicit Expr(std::shared_ptr<const Node> node)
        : node_(std::move(node))
    {
    }
    static std::shared_ptr<const Node> constantNode(Value value);

    std::shared_ptr<const Node> node_;
};

Expr operator+(const Expr& a, const Expr& b);
Expr operator-(const Expr& a, const Expr& b);
Expr operator-(const Expr& a);
Expr operator*(const Expr& a, const Expr& b);
/// A quotient keeps twelve places; round it where the form says.
Expr operator/(const Expr& a, const Expr& b);
Expr operator==(const Expr& a, const Expr& b);
Expr operator!=(const Expr& a, const Expr& b);
Expr operator<(const Expr& a, const Expr& b);
Expr operator>(const Expr& a, const Expr& b);
Expr operator<=(const Expr& a, const Expr& b);
Expr operator>=(const Expr& a, const Expr& b);
Expr operator&&(const Expr& a, const Expr& b);
Expr operator||(const Expr& a, const Expr& b);
Expr operator!(const Expr& a);

/// The second value when the condition holds, else the third.
Expr when(const Expr& condition, const Expr& then, const Expr& otherwise);
/// The difference taken when positive, else 0.
Expr positive(const Expr& number);
/// Halves away from zero.
Expr rounded(const Expr& number, int places = 0);
Expr larger(const Expr& a, const Expr& b);
Expr smaller(const Expr& a, const Expr& b);
/// Not blank, not 0, not the empty date.
Expr isSet(const Expr& value);

} // namespace tarvo::declaration
