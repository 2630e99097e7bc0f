/*
 * Builds the descriptions by which a ministry document is written, as trees of Node, and read, as
 * lists of Read steps. The static functions create an object of one kind and fill just the members
 * that kind needs; nothing is evaluated or read here, as expressions and functions are only
 * stored. Modifiers such as when, in and as return a changed copy, so their result must be used.
 * Boxes puts these pieces together for numbered boxes, and MinistryXml collects the finished
 * generations.
 */
#include "declaration/ministry.h"

#include "declaration/declaration.h"

namespace tarvo::declaration::ministry {

Node Node::element(const QString& name, std::vector<Node> children)
{
    Node node(Kind::Element);
    node.name_ = name;
    node.children_ = std::move(children);
    return node;
}

Node Node::value(const QString& name, const Expr& value)
{
    Node node(Kind::Element);
    node.name_ = name;
    node.content_ = value;
    return node;
}

Node Node::value(const QString& name, const FieldExpr& field)
{
    // The explicit Expr selects the other overload, which sets the content; the field is then kept
    // beside it, so that the node still knows which field it came from.
    Node node = value(name, Expr(field));
    node.field_ = field;
    return node;
}

Node Node::group(std::vector<Node> children)
{
    Node node(Kind::Group);
    node.children_ = std::move(children);
    return node;
}

Node Node::sheets(const QString& kind, Sheets which, std::vector<Node> children)
{
    Node node(Kind::Sheets);
    node.sheetKind_ = kind;
    node.which_ = which;
    node.children_ = std::move(children);
    return node;
}

Node Node::flattened(const QString& kind, const Numbers& numbers, const Expr& condition, std::vector<Node> children)
{
    Node node(Kind::Slots);
    node.sheetKind_ = kind;
    // The numbers are copied out, so the node does not depend on the list passed in.
    node.slots_ = numbers.list();
    node.condition_ = condition;
    node.children_ = std::move(children);
    return node;
}

Node Node::in(const QString& nameSpace) const
{
    Node node = *this;
    node.nameSpace_ = nameSpace;
    // The namespace and the no-namespace mark exclude each other; in and inNoNamespace each undo
    // the other, and the last call wins.
    node.noNamespace_ = false;
    return node;
}

Node Node::inNoNamespace() const
{
    Node node = *this;
    node.nameSpace_.clear();
    node.noNamespace_ = true;
    return node;
}

Node Node::attribute(const QString& name, const Expr& value) const
{
    Node node = *this;
    node.attributes_.emplace_back(name, value);
    return node;
}

Node Node::when(const Expr& condition) const
{
    Node node = *this;
    // The condition of a slot list picks its slots; one put on the list is a condition of the whole list.
    if (kind_ == Kind::Slots)
        return group({node}).when(condition);
    // Conditions add up instead of replacing one another: when(a).when(b) requires both a and b.
    node.condition_ = node.condition_ ? *node.condition_ && condition : condition;
    return node;
}

Node Node::as(Format format) const
{
    Node node = *this;
    node.format_ = format;
    return node;
}

namespace {

QString boxElement(int number)
{
    return QStringLiteral("P_%1").arg(number);
}

} // namespace

Node Boxes::always(int number) const
{
    return element(boxElement(number), cursor_.p(number));
}

Node Boxes::always(int first, int last) const
{
    std::vector<Node> boxes;
    for (int number = first; number <= last; ++number)
        boxes.push_back(always(number));
    return Node::group(std::move(boxes));
}

Node Boxes::ifSet(int first, int last) const
{
    std::vector<Node> boxes;
    for (int number = first; number <= last; ++number)
        boxes.push_back(always(number).when(isSet(cursor_.p(number))));
    return Node::group(std::move(boxes));
}

Node Boxes::either(int first, int second) const
{
    // Both conditions test the first box, one negating the other, so exactly one element is
    // chosen. With p10 and p11, P_11 is taken whenever p10 is not above zero, even if p11 is zero
    // too.
    return Node::group({always(first).when(cursor_.p(first) > 0), always(second).when(!(cursor_.p(first) > 0))});
}

Node Boxes::groupIfAny(int first, int last, std::vector<Node> children) const
{
    // The condition looks at the boxes of the range, whatever the children contain, and covers the
    // group as a whole.
    return Node::group(std::move(children)).when(anySet(first, last));
}

Expr Boxes::anySet(int first, int last) const
{
    std::optional<Expr> any;
    // The first box starts the expression and the others are joined to it: 5 to 7 gives isSet(p5)
    // || isSet(p6) || isSet(p7). The range must hold at least one number, as an empty one has no
    // expression to return.
    for (int number = first; number <= last; ++number)
        any = any ? *any || isSet(cursor_.p(number)) : isSet(cursor_.p(number));
    return *any;
}

Read Read::field(const QString& path, const QString& field)
{
    Read read(Kind::Field);
    read.path_ = path;
    read.field_ = field;
    return read;
}

Read Read::present(const QString& path, std::vector<Read> steps)
{
    Read read(Kind::Present);
    read.path_ = path;
    read.steps_ = std::move(steps);
    return read;
}

Read Read::absent(const QString& path, std::vector<Read> steps)
{
    Read read(Kind::Absent);
    read.path_ = path;
    read.steps_ = std::move(steps);
    return read;
}

Read Read::set(const QString& field, const Expr& value)
{
    // The value comes from an expression, so this kind of step has no path.
    Read read(Kind::Set);
    read.field_ = field;
    read.value_ = value;
    return read;
}

Read Read::sheets(const QString& kind, const QString& path, Sheets which, std::vector<Read> steps)
{
    Read read(Kind::Sheets);
    read.sheetKind_ = kind;
    read.path_ = path;
    read.which_ = which;
    read.steps_ = std::move(steps);
    return read;
}

Read Read::packed(const QString& kind, const QString& path, const Numbers& numbers, std::vector<Read> steps)
{
    Read read(Kind::Slots);
    read.sheetKind_ = kind;
    read.path_ = path;
    // Takes its slot numbers in list order, the counterpart of Node::flattened but without a
    // condition.
    read.slots_ = numbers.list();
    read.steps_ = std::move(steps);
    return read;
}

Read Read::custom(std::function<void(const QsXml&, const QString&, Row&)> step)
{
    Read read(Kind::Custom);
    // The function is kept for later, so whatever it captures by reference must outlive the step.
    read.custom_ = std::move(step);
    return read;
}

Read Read::in(const QString& nameSpace) const
{
    Read read = *this;
    read.nameSpace_ = nameSpace;
    return read;
}

Read Read::identification() const
{
    Read read = *this;
    read.identification_ = true;
    return read;
}

MinistryXml& MinistryXml::generation(Generation generation)
{
    // Appended in call order and, unlike the modifiers of Node and Read, done on this object
    // itself.
    generations_.push_back(std::move(generation));
    return *this;
}

} // namespace tarvo::declaration::ministry
