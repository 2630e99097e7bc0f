#include "declaration/expr.h"

#include "core/error.h"
#include "declaration/dictionaries.h"
#include "declaration/document.h"

#include <variant>

namespace tarvo::declaration {

struct Expr::Node {
    struct Constant {
        Value value;
    };
    struct Field {
        QString cursor;
        QString name;
        bool everySheet;
    };
    struct SheetCount {
        QString kind;
    };
    struct SheetNumber {
        int first;
    };
    struct Lookup {
        QString dictionary;
        QString column;
    };
    struct Apply {
        Function function;
    };

    std::variant<Constant, Field, SheetCount, SheetNumber, Lookup, Apply> what;
    std::vector<Expr> arguments;
};

namespace {

Value readField(const Scope& scope, int cursor, int field)
{
    const Document& document = scope.document;
    if (cursor == scope.cursor)
        return document.rows(cursor)[size_t(scope.row)].at(field);
    if (cursor == Document::mainCursor)
        return document.main().at(field);
    // Another attachment's field is that of its first sheet, and empty while it has none.
    const auto& rows = document.rows(cursor);
    return rows.empty() ? document.layout(cursor).field(field).type().empty() : rows.front().at(field);
}

Value sumOfEverySheet(const Scope& scope, int cursor, int field)
{
    Decimal sum;
    for (const Row& row : scope.document.rows(cursor))
        sum += row.at(field).number();
    return sum;
}

} // namespace

std::shared_ptr<const Expr::Node> Expr::constantNode(Value value)
{
    return std::make_shared<const Node>(Node{Node::Constant{std::move(value)}, {}});
}

Expr Expr::field(const QString& cursor, const QString& name)
{
    return Expr(std::make_shared<const Node>(Node{Node::Field{cursor, name, false}, {}}));
}

Expr Expr::sumOverSheets(const QString& cursor, const QString& name)
{
    return Expr(std::make_shared<const Node>(Node{Node::Field{cursor, name, true}, {}}));
}

Expr Expr::sheetCount(const QString& kind)
{
    return Expr(std::make_shared<const Node>(Node{Node::SheetCount{kind}, {}}));
}

Expr Expr::sheetNumber(int first)
{
    return Expr(std::make_shared<const Node>(Node{Node::SheetNumber{first}, {}}));
}

Expr Expr::lookup(const QString& dictionary, const Expr& code, const QString& column)
{
    return Expr(std::make_shared<const Node>(Node{Node::Lookup{dictionary, column}, {code}}));
}

Expr Expr::apply(Function function, std::vector<Expr> arguments)
{
    return Expr(std::make_shared<const Node>(Node{Node::Apply{std::move(function)}, std::move(arguments)}));
}

std::vector<Input> Expr::inputs() const
{
    std::vector<Input> inputs;
    if (const auto* read = std::get_if<Node::Field>(&node_->what)) {
        inputs.push_back(
            {read->everySheet ? Input::Kind::FieldOfEverySheet : Input::Kind::Field, read->cursor, read->name});
        if (read->everySheet)
            inputs.push_back({Input::Kind::Sheets, read->cursor, {}});
    }
    if (const auto* count = std::get_if<Node::SheetCount>(&node_->what))
        inputs.push_back({Input::Kind::SheetsOfKind, count->kind, {}});
    if (std::holds_alternative<Node::SheetNumber>(node_->what))
        inputs.push_back({Input::Kind::Sheets, {}, {}});
    for (const Expr& argument : node_->arguments)
        for (Input& input : argument.inputs())
            inputs.push_back(std::move(input));
    return inputs;
}

Evaluator Expr::compile(const Resolver& resolver) const
{
    std::vector<Evaluator> arguments;
    for (const Expr& argument : node_->arguments)
        arguments.push_back(argument.compile(resolver));

    return std::visit(
        [&](const auto& what) -> Evaluator {
            using Kind = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<Kind, Node::Constant>) {
                return [value = what.value](const Scope&) { return value; };
            } else if constexpr (std::is_same_v<Kind, Node::Field>) {
                const int cursor = resolver.cursor(what.cursor);
                const int field = resolver.field(cursor, what.name);
                if (what.everySheet)
                    return [=](const Scope& scope) { return sumOfEverySheet(scope, cursor, field); };
                return [=](const Scope& scope) { return readField(scope, cursor, field); };
            } else if constexpr (std::is_same_v<Kind, Node::SheetCount>) {
                const int cursor = resolver.cursorOfKind(what.kind);
                return [=](const Scope& scope) { return Value(scope.document.count(cursor)); };
            } else if constexpr (std::is_same_v<Kind, Node::SheetNumber>) {
                return [first = what.first](const Scope& scope) { return Value(first + scope.row); };
            } else if constexpr (std::is_same_v<Kind, Node::Lookup>) {
                return [what, code = arguments.front()](const Scope& scope) -> Value {
                    const QString key = code(scope).text().trimmed();
                    if (!scope.dictionaries || key.isEmpty())
                        return QString();
                    return scope.dictionaries->find(what.dictionary, key, what.column);
                };
            } else {
                return [function = what.function, arguments](const Scope& scope) {
                    std::vector<Value> values;
                    values.reserve(arguments.size());
                    for (const Evaluator& argument : arguments)
                        values.push_back(argument(scope));
                    return function(values);
                };
            }
        },
        node_->what);
}

namespace {

Expr numeric(const Expr& a, const Expr& b, Decimal (*operation)(const Decimal&, const Decimal&))
{
    return Expr::apply(
        [operation](std::span<const Value> v) { return Value(operation(v[0].number(), v[1].number())); }, {a, b});
}

template <typename Compare>
Expr comparison(const Expr& a, const Expr& b, Compare compare)
{
    return Expr::apply(
        [compare](std::span<const Value> v) {
            if (v[0].isNumber() && v[1].isNumber())
                return Value(compare(v[0].number() <=> v[1].number()));
            if (v[0].isDate() && v[1].isDate())
                return Value(compare(v[0].date().toJulianDay() <=> v[1].date().toJulianDay()));
            if (v[0].isText() && v[1].isText())
                return Value(compare(v[0].text().trimmed().compare(v[1].text().trimmed()) <=> 0));
            throw Error(QStringLiteral("Nie można porównać \"%1\" z \"%2\".").arg(v[0].toString(), v[1].toString()));
        },
        {a, b});
}

} // namespace

Expr operator+(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return x + y; });
}

Expr operator-(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return x - y; });
}

Expr operator-(const Expr& a)
{
    return Expr(0) - a;
}

Expr operator*(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return x * y; });
}

Expr operator/(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return x / y; });
}

Expr operator==(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order == 0; });
}

Expr operator!=(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order != 0; });
}

Expr operator<(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order < 0; });
}

Expr operator>(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order > 0; });
}

Expr operator<=(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order <= 0; });
}

Expr operator>=(const Expr& a, const Expr& b)
{
    return comparison(a, b, [](auto order) { return order >= 0; });
}

Expr operator&&(const Expr& a, const Expr& b)
{
    return Expr::apply([](std::span<const Value> v) { return Value(v[0].logical() && v[1].logical()); }, {a, b});
}

Expr operator||(const Expr& a, const Expr& b)
{
    return Expr::apply([](std::span<const Value> v) { return Value(v[0].logical() || v[1].logical()); }, {a, b});
}

Expr operator!(const Expr& a)
{
    return Expr::apply([](std::span<const Value> v) { return Value(!v[0].logical()); }, {a});
}

Expr when(const Expr& condition, const Expr& then, const Expr& otherwise)
{
    return Expr::apply(
        [](std::span<const Value> v) { return v[0].logical() ? v[1] : v[2]; }, {condition, then, otherwise});
}

Expr positive(const Expr& number)
{
    return larger(number, 0);
}

Expr rounded(const Expr& number, int places)
{
    return Expr::apply([places](std::span<const Value> v) { return Value(v[0].number().rounded(places)); }, {number});
}

Expr larger(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return std::max(x, y); });
}

Expr smaller(const Expr& a, const Expr& b)
{
    return numeric(a, b, [](const Decimal& x, const Decimal& y) { return std::min(x, y); });
}

Expr isSet(const Expr& value)
{
    return Expr::apply([](std::span<const Value> v) { return Value(!v[0].isEmpty()); }, {value});
}

} // namespace tarvo::declaration
