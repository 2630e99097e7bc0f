// The generic writer and reader of the Ministry's documents, driven by a form's generations.
#include "core/error.h"
#include "declaration/declaration.h"
#include "declaration/ministry.h"
#include "declaration/resolver.h"
#include "declaration/xmlmap.h"
#include "xml/qsxml.h"

namespace tarvo::declaration::ministry {
namespace {

/// Names with "{}" resolved for one slot: zak{}_nazwa of slot 3 is zak3_nazwa.
class SlotResolver : public Resolver {
public:
    // Only field names change with the slot; cursors and layouts pass straight through to the base
    // resolver.
    SlotResolver(const Resolver& base, int slot)
        : base_(base)
        , slot_(slot)
    {
    }
    int cursor(const QString& name) const override { return base_.cursor(name); }
    int cursorOfKind(const QString& kind) const override { return base_.cursorOfKind(kind); }
    int field(int cursor, const QString& name) const override { return base_.field(cursor, numbered(name, slot_)); }
    const Layout& layout(int cursor) const override { return base_.layout(cursor); }

private:
    // Held by reference, so the base must outlive this object. The writer and reader make one on
    // the stack for each slot and use it only within that round.
    const Resolver& base_;
    int slot_;
};

/// Where a writer or reader is: the row whose fields its formulas read.
struct Place {
    // Not owned. Inside a slot it points to a local SlotResolver, so a Place must not be kept
    // after the round that made it.
    const Resolver* resolver;
    int cursor;
    int row;
};

// The expression is compiled anew on each call, because the same "{}" name stands for another
// field in each slot.
Value evaluate(const Expr& expr, const Place& place, const Declaration& declaration)
{
    return expr.compile(*place.resolver)(
        Scope{declaration.document(), place.cursor, place.row, declaration.dictionaries()});
}

/// The value as the element writes it: a number in the format that the element or a node around it takes, else as
/// its field's type says.
XmlValue xmlOf(const Node& node, Format format, const Value& value, const Place& place)
{
    // A format applies to numbers alone; dates, logical values and text pass by it.
    if (!value.isNumber()) {
        if (value.isDate())
            return value.date();
        if (value.isLogical())
            return value.logical();
        return value.text();
    }
    // The field's type decides only when neither the node nor one around it set a format. A number
    // from a formula has no field to ask and keeps its own places.
    if (format == Format::Natural && node.contentField()) {
        const Resolver& resolver = *place.resolver;
        // The cursor is the one the field names, which may differ from the one being written: a
        // sheet's element can show a field of the main cursor.
        const int cursor = resolver.cursor(node.contentField()->cursor());
        switch (resolver.layout(cursor).field(resolver.field(cursor, node.contentField()->name())).type().kind()) {
        case FieldType::Kind::Currency:
            format = Format::Amount;
            break;
        case FieldType::Kind::Integer:
            format = Format::Integer;
            break;
        default:
            format = Format::Number;
        }
    }
    switch (format) {
    case Format::Amount:
        return XmlValue::currency(value.number());
    case Format::Integer:
        return value.number().toUnits(0);
    default:
        // Its own places only: a whole number is never written with a bare point.
        return XmlValue::number(value.number(), value.number().places());
    }
}

// Walks the node tree depth first. Namespace, format and place go down as arguments, so what one
// node sets reaches its children but not its siblings.
class Writer {
public:
    Writer(const Declaration& declaration, QsXml& xml)
        : declaration_(declaration)
        , xml_(xml)
        , resolver_(declaration.form())
    {
    }

    // The root does not pass through write(): createDocument() makes its element, and its children
    // start from its namespace and format, on row 0 of the main cursor.
    void writeRoot(const Node& root)
    {
        const Place place{&resolver_, Document::mainCursor, 0};
        xml_.createDocument(root.name(), root.nameSpace());
        for (const auto& [name, value] : root.attributes())
            xml_.addAttribute(name, xmlOf(root, root.format(), evaluate(value, place, declaration_), place));
        for (const Node& child : root.children())
            write(child, root.nameSpace(), root.format(), place);
    }

private:
    const Document& document() const { return declaration_.document(); }

    void write(const Node& node, const QString& inherited, Format inheritedFormat, const Place& place)
    {
        // The condition of a Slots node may name fields with "{}", which mean nothing before a
        // slot is chosen, so it waits for the loop over the slots below.
        if (node.kind() != Node::Kind::Slots && node.condition()
            && !evaluate(*node.condition(), place, declaration_).logical())
            return;
        // noNamespace wins over a named namespace, and an empty name means inherit. The empty
        // string it gives goes down as the inherited value, so descendants stay without namespace
        // until one names its own.
        const QString nameSpace = node.noNamespace() ? QString()
            : node.nameSpace().isEmpty()             ? inherited
                                                     : node.nameSpace();
        // Natural also means "not set": a child cannot go back to its field's type under a group
        // that takes Amount.
        const Format format = node.format() == Format::Natural ? inheritedFormat : node.format();
        switch (node.kind()) {
        case Node::Kind::Element:
            writeElement(node, nameSpace, format, place);
            break;
        case Node::Kind::Group:
            for (const Node& child : node.children())
                write(child, nameSpace, format, place);
            break;
        case Node::Kind::Sheets: {
            const int cursor = resolver_.cursorOfKind(node.sheetKind());
            const int rows = document().count(cursor);
            // With three sheets, First writes row 0 only; with none, min(0, 1) is 0 and the
            // children are left out.
            for (int row = 0; row < (node.which() == Sheets::First ? std::min(rows, 1) : rows); ++row)
                for (const Node& child : node.children())
                    write(child, nameSpace, format, {place.resolver, cursor, row});
            break;
        }
        case Node::Kind::Slots: {
            const int cursor = resolver_.cursorOfKind(node.sheetKind());
            // Sheets form the outer loop: two sheets with slots 1 and 2 give sheet 0 slots 1, 2,
            // then sheet 1 slots 1, 2. A slot whose condition fails leaves no gap in the list.
            for (int row = 0; row < document().count(cursor); ++row)
                for (const int slot : node.slotNumbers()) {
                    const SlotResolver resolver(*place.resolver, slot);
                    const Place inSlot{&resolver, cursor, row};
                    // A Slots node must carry a condition, as it is read here without a test;
                    // flattened() asks for one.
                    if (!evaluate(*node.condition(), inSlot, declaration_).logical())
                        continue;
                    for (const Node& child : node.children())
                        write(child, nameSpace, format, inSlot);
                }
            break;
        }
        }
    }

    // A value without attributes is written in one call. With attributes the element has to be
    // opened first, so that they go on before its text or children.
    void writeElement(const Node& node, const QString& nameSpace, Format format, const Place& place)
    {
        if (node.content() && node.attributes().empty()) {
            xml_.addTextElement(
                node.name(), xmlOf(node, format, evaluate(*node.content(), place, declaration_), place), nameSpace);
            return;
        }
        xml_.addElement(node.name(), nameSpace);
        // Attributes take the node's own format, not the inherited one: a group written as Amount
        // does not alter the attributes of its elements.
        for (const auto& [name, value] : node.attributes())
            xml_.addAttribute(name, xmlOf(node, node.format(), evaluate(value, place, declaration_), place));
        if (node.content()) {
            xml_.addText(xmlOf(node, format, evaluate(*node.content(), place, declaration_), place));
            xml_.closeElement(true);
            return;
        }
        // When all children drop out by their conditions, the element itself is still opened and
        // closed.
        for (const Node& child : node.children())
            write(child, nameSpace, format, place);
        xml_.closeElement();
    }

    const Declaration& declaration_;
    QsXml& xml_;
    FormResolver resolver_;
};

/// Whether the character may stand in an XML name, as the paths of the readers spell them.
bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
}

/// The path with the prefix before each plain element name, in its steps and in their predicates alike:
/// "PozycjeSzczegolowe[not(P_E)]" finds both elements in the prefix's namespace. Names that carry a prefix, attributes,
/// functions, ".", "..", literals and the operators of XPath stay as they are, and so does a "*" inside a predicate.
QString prefixed(const QString& path, const QString& prefix)
{
    if (prefix.isEmpty())
        return path;
    static const QStringList operators{"and", "or", "div", "mod"};
    QString result;
    int depth = 0;
    for (qsizetype at = 0; at < path.size();) {
        const QChar c = path[at];
        // A literal is copied whole, so words in quotes are not taken for element names. One
        // without a closing quote runs to the end of the path.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = path.indexOf(c, at + 1);
            const qsizetype stop = end < 0 ? path.size() : end + 1;
            result += path.mid(at, stop - at);
            at = stop;
            continue;
        }
        // The start of the path counts as following a "/", so a leading name or "*" is treated as
        // a step.
        const QChar before = at > 0 ? path[at - 1] : QChar(u'/');
        if (c == u'*' && depth == 0 && before == u'/') {
            result += prefix + u':' + c;
            ++at;
            continue;
        }
        // Characters that start no plain name are copied singly: punctuation, the rest of a name
        // already begun, and names after "@", "$" or a single colon. After a double colon a name
        // does start, so "child::P_1" becomes "child::g1:P_1".
        if (!(c.isLetter() || c == u'_') || isNameCharacter(before) || before == u'@' || before == u'$'
            || (before == u':' && !(at > 1 && path[at - 2] == u':'))) {
            if (c == u'[' || c == u'(')
                ++depth;
            else if (c == u']' || c == u')')
                --depth;
            result += c;
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < path.size() && isNameCharacter(path[end]))
            ++end;
        const QString name = path.mid(at, end - at);
        // XPath allows spaces between a function's name and its parenthesis, so they are skipped
        // before looking for one.
        qsizetype next = end;
        while (next < path.size() && path[next] == u' ')
            ++next;
        const bool function = next < path.size() && path[next] == u'(';
        const bool qualified = end < path.size() && path[end] == u':';
        // An operator's name counts as one only after a space: in "a and b" it is left alone,
        // while an element "div" straight after a "/" gets the prefix.
        const bool isOperator = before == u' ' && operators.contains(name);
        if (!function && !qualified && !isOperator)
            result += prefix + u':';
        result += name;
        at = end;
    }
    return result;
}

} // namespace

// Stands outside the unnamed namespace because Read names ministry::Reader as its friend; a class
// inside it would be another type without access to the steps' fields.
class Reader {
public:
    Reader(Declaration& declaration, QsXml& xml, bool identificationOnly)
        : declaration_(declaration)
        , xml_(xml)
        , resolver_(declaration.form())
        , identificationOnly_(identificationOnly)
    {
    }

    // Prefixes are registered before any path that uses them is looked up. For a generation with a
    // namespace the first path is "/g1:" and the root's name, otherwise "/" and the plain name.
    void readRoot(const Generation& generation)
    {
        for (const auto& [prefix, uri] : generation.prefixes)
            xml_.addSelectionNamespace(prefix, uri);
        const QString prefix = bind(generation.nameSpace);
        read(generation.reader, u'/' + prefixed(generation.rootElement, prefix), prefix,
            {&resolver_, Document::mainCursor, 0});
    }

private:
    // Each call hands out a new prefix: g1, g2 and so on. The generations' own prefixes must
    // therefore not be spelled this way.
    QString bind(const QString& nameSpace)
    {
        if (nameSpace.isEmpty())
            return {};
        const QString prefix = QStringLiteral("g%1").arg(++bound_);
        xml_.addSelectionNamespace(prefix, nameSpace);
        return prefix;
    }

    // Looked up again for each step, so that no reference to a row is held while readSheet() adds
    // sheets.
    Row& rowAt(const Place& place) { return declaration_.row(place.cursor, place.row); }

    // Steps run in their order, and a Set step's formula sees what earlier steps stored, so it
    // must follow the fields it uses.
    void read(const std::vector<Read>& steps, const QString& base, const QString& inherited, const Place& place)
    {
        for (const Read& step : steps) {
            // Present and Absent are entered even when unmarked, since marked steps may lie inside
            // them. An unmarked Sheets or Slots step is skipped with all it holds.
            if (identificationOnly_ && !step.identification_ && step.kind() != Read::Kind::Present
                && step.kind() != Read::Kind::Absent)
                continue;
            // A step set to the empty namespace differs from one with none set: the first gets an
            // empty prefix and matches elements without namespace, the second inherits.
            const QString prefix = step.nameSpace_ ? bind(*step.nameSpace_) : inherited;
            const QString path = step.path_.isEmpty() ? base : base + u'/' + prefixed(step.path_, prefix);
            switch (step.kind()) {
            case Read::Kind::Field: {
                const int field = place.resolver->field(place.cursor, step.field_);
                // The place's resolver finds the field, as its name may carry "{}"; the layout
                // does not depend on the slot and comes from the form's resolver.
                rowAt(place).set(field, XmlMapping::fromXml(xml_, path, resolver_.layout(place.cursor).field(field)));
                break;
            }
            case Read::Kind::Present:
                if (xml_.nodeExists(path))
                    read(step.steps_, path, prefix, place);
                break;
            case Read::Kind::Absent:
                // The steps go on from the base, not from the path, since there is no element
                // below which they could look.
                if (!xml_.nodeExists(path))
                    read(step.steps_, base, prefix, place);
                break;
            case Read::Kind::Set: {
                const Value value = step.value_->compile(*place.resolver)(
                    Scope{declaration_.document(), place.cursor, place.row, declaration_.dictionaries()});
                rowAt(place).set(place.resolver->field(place.cursor, step.field_), value);
                break;
            }
            case Read::Kind::Sheets:
                readSheets(step, path, prefix, place);
                break;
            case Read::Kind::Slots:
                readSlots(step, path, prefix, place);
                break;
            case Read::Kind::Custom:
                step.custom_(xml_, path, rowAt(place));
                break;
            }
        }
    }

    void readSheets(const Read& step, const QString& path, const QString& prefix, const Place& place)
    {
        const int cursor = resolver_.cursorOfKind(step.sheetKind_);
        // A kind that allows a single sheet is read like First, even when its step says Each.
        const bool one =
            step.which_ == Sheets::First || !declaration_.form().attachment(step.sheetKind_)->kind().many();
        // The parentheses make the number count over all matches. Without them "a/b[1]" would find
        // the first b of every a, and "a/b[2]" nothing where each a holds one b.
        for (int place_ = 1; xml_.nodeExists(QStringLiteral("(%1)[%2]").arg(path).arg(place_)); ++place_) {
            // Sheets the declaration already had count too; import() removes them beforehand.
            if (one && declaration_.document().count(cursor) > 0)
                break;
            // The sheet has to be added first: the steps below write to the last row, count - 1.
            declaration_.readSheet(step.sheetKind_);
            read(step.steps_, QStringLiteral("(%1)[%2]").arg(path).arg(place_), prefix,
                {place.resolver, cursor, declaration_.document().count(cursor) - 1});
        }
    }

    void readSlots(const Read& step, const QString& path, const QString& prefix, const Place& place)
    {
        // The packing starts anew in each element that holds the list, so that two lists never share a sheet.
        const auto [parent, leaf] = splitLast(path);
        // The number picks one parent at a time. A parent without the list makes no sheet, as
        // readPacked() then finds no first element.
        for (int holder = 1; xml_.nodeExists(QStringLiteral("(%1)[%2]").arg(parent).arg(holder)); ++holder)
            readPacked(step, QStringLiteral("(%1)[%2]/%3").arg(parent).arg(holder).arg(leaf), prefix, place);
    }

    // Needs at least one slot number, as the index is divided by their count. With three slots and
    // two sheets there before, the fifth element has index 4: it goes to row 2 + 4 / 3 = 3, in the
    // second slot, and sheets are added at indexes 0 and 3.
    void readPacked(const Read& step, const QString& path, const QString& prefix, const Place& place)
    {
        const int cursor = resolver_.cursorOfKind(step.sheetKind_);
        const int perSheet = int(step.slots_.size());
        const int before = declaration_.document().count(cursor);
        for (int index = 0; xml_.nodeExists(QStringLiteral("(%1)[%2]").arg(path).arg(index + 1)); ++index) {
            if (index % perSheet == 0)
                declaration_.readSheet(step.sheetKind_);
            const SlotResolver resolver(*place.resolver, step.slots_[size_t(index % perSheet)]);
            read(step.steps_, QStringLiteral("(%1)[%2]").arg(path).arg(index + 1), prefix,
                {&resolver, cursor, before + index / perSheet});
        }
    }

    /// The path of the parent and the last step, split at the last "/" outside predicates and parentheses.
    static std::pair<QString, QString> splitLast(const QString& path)
    {
        int depth = 0;
        // Scans from the end, so closing brackets raise the depth. The second slash of "//" is no
        // place to split: "a//b" gives "a" and "/b", which readSlots() joins again as "(a)[1]//b".
        for (qsizetype at = path.size() - 1; at > 0; --at) {
            if (path[at] == u']' || path[at] == u')')
                ++depth;
            else if (path[at] == u'[' || path[at] == u'(')
                --depth;
            else if (path[at] == u'/' && depth == 0 && path[at - 1] != u'/')
                return {path.left(at), path.mid(at + 1)};
        }
        return {QStringLiteral("."), path};
    }

    Declaration& declaration_;
    QsXml& xml_;
    FormResolver resolver_;
    bool identificationOnly_;
    int bound_ = 0;
};

// The first match wins, so the order of the generations matters: one without a condition hides all
// that follow it. The condition is evaluated on the main row without dictionaries, so it cannot
// rely on looking names up.
const Generation* MinistryXml::writerFor(const Declaration& declaration) const
{
    const FormResolver resolver(declaration.form());
    for (const Generation& generation : generations_)
        if (generation.writer
            && (!generation.writtenWhen
                || generation.writtenWhen->compile(resolver)(Scope{declaration.document(), 0, 0, nullptr}).logical()))
            return &generation;
    return nullptr;
}

// An empty namespace finds a generation declared without one. Generations that are only written
// are passed over, even when their namespace matches.
const Generation* MinistryXml::readerFor(const QString& nameSpace) const
{
    for (const Generation& generation : generations_)
        if (!generation.reader.empty() && generation.nameSpace == nameSpace)
            return &generation;
    return nullptr;
}

QString write(const Declaration& declaration, QsXml& xml)
{
    const auto& ministry = declaration.form().ministryXml();
    const Generation* generation = ministry ? ministry->writerFor(declaration) : nullptr;
    return generation ? write(declaration, *generation, xml) : QString();
}

QString write(const Declaration& declaration, const Generation& generation, QsXml& xml)
{
    // writerFor() does not return such a generation, so only a caller that picks one itself gets
    // here.
    if (!generation.writer)
        throw Error(QStringLiteral("curToXmlMf(): Generacja %1 nie jest zapisywana.").arg(generation.name));
    Writer(declaration, xml).writeRoot(*generation.writer);
    return xml.getXml();
}

void read(Declaration& declaration, QsXml& xml, bool identificationOnly)
{
    const Form& form = declaration.form();
    xml.selectRoot();
    const QString nameSpace = xml.hasCurrentNode() ? xml.nodeNamespace() : QString();
    const Generation* generation = form.ministryXml() ? form.ministryXml()->readerFor(nameSpace) : nullptr;
    // The document chooses its own prefix, so only the local name is compared: "x:Name" counts as
    // "Name". These tests come before anything in the declaration is touched.
    if (!generation || !xml.hasCurrentNode() || xml.nodeName().section(u':', -1) != generation->rootElement)
        throw Error(
            QStringLiteral("xmlToCurMf(): Dokument nie jest deklaracją %1 (%2) w żadnej ze znanych wersji schematu.")
                .arg(form.info().type)
                .arg(form.info().version));
    declaration.atomically([&] { Reader(declaration, xml, identificationOnly).readRoot(*generation); });
}

void import(Declaration& declaration, QsXml& xml)
{
    // Removing the sheets and reading form one unit, although read() calls atomically() again
    // inside. Otherwise a document that read() refuses would leave the declaration without its
    // sheets.
    declaration.atomically([&] {
        declaration.removeAllSheets();
        read(declaration, xml, false);
    });
}

namespace {

// Compiles each expression and drops the result; only the Error for an unknown name matters. No
// data is needed, so branches whose condition seldom holds are checked too.
void check(const Node& node, const Resolver& resolver)
{
    const auto compile = [&](const std::optional<Expr>& expr) {
        if (expr)
            expr->compile(resolver);
    };
    switch (node.kind()) {
    case Node::Kind::Slots:
        resolver.cursorOfKind(node.sheetKind());
        // Every slot is checked by itself, as a field may exist for slot 1 and be missing for slot
        // 4. The general checks below are skipped, since "{}" names resolve only inside a slot.
        for (const int slot : node.slotNumbers()) {
            const SlotResolver inSlot(resolver, slot);
            node.condition()->compile(inSlot);
            for (const Node& child : node.children())
                check(child, inSlot);
        }
        return;
    case Node::Kind::Sheets:
        resolver.cursorOfKind(node.sheetKind());
        break;
    default:
        break;
    }
    compile(node.condition());
    compile(node.content());
    for (const auto& attribute : node.attributes())
        compile(attribute.second);
    for (const Node& child : node.children())
        check(child, resolver);
}

} // namespace

// Follows the same structure as Reader::read(), without a document. The cursor is the one whose
// row the steps would fill, so it changes at Sheets and Slots but not at Present and Absent.
void check(const std::vector<Read>& steps, const Resolver& resolver, int cursor)
{
    for (const Read& step : steps) {
        switch (step.kind()) {
        case Read::Kind::Field:
            resolver.field(cursor, step.field_);
            break;
        case Read::Kind::Set:
            resolver.field(cursor, step.field_);
            step.value_->compile(resolver);
            break;
        case Read::Kind::Present:
        case Read::Kind::Absent:
            check(step.steps_, resolver, cursor);
            break;
        case Read::Kind::Sheets:
            check(step.steps_, resolver, resolver.cursorOfKind(step.sheetKind_));
            break;
        case Read::Kind::Slots:
            for (const int slot : step.slots_)
                check(step.steps_, SlotResolver(resolver, slot), resolver.cursorOfKind(step.sheetKind_));
            break;
        // A function cannot be looked into, so field names used in a custom step are not checked
        // here.
        case Read::Kind::Custom:
            break;
        }
    }
}

void check(const MinistryXml& ministry, const Resolver& resolver)
{
    for (const Generation& generation : ministry.generations()) {
        // The resolver's Error does not know the generation, so its name is put in front before
        // the Error goes on.
        try {
            if (generation.writtenWhen)
                generation.writtenWhen->compile(resolver);
            if (generation.writer)
                check(*generation.writer, resolver);
            check(generation.reader, resolver, Document::mainCursor);
        } catch (const Error& error) {
            throw Error(QStringLiteral("generacja %1: %2").arg(generation.name, error.message()));
        }
    }
}

} // namespace tarvo::declaration::ministry
