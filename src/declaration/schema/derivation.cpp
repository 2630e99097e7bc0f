// The derivation of a generation's schemas: a model of its elements from the writer, written out as XSD.
#include "declaration/schema/derivation.h"

#include "core/error.h"
#include "declaration/dictionaries.h"
#include "declaration/document.h"
#include "declaration/registry.h"
#include "declaration/resolver.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/contentmodel.h"
#include "xml/xmlvalue.h"

#include <QXmlStreamWriter>

#include <map>

namespace tarvo::declaration::schema {
namespace {

using ministry::Format;
using ministry::Generation;
using ministry::Node;

// Takes the part after the last colon, so "tns:NIP" gives "NIP" and a name without a prefix comes
// back whole.
QString localName(const QString& name)
{
    return name.section(u':', -1);
}

/// The identifiers that the Ministry's documents name alike in every form.
std::optional<QString> identifierType(const QString& element)
{
    // The names are matched whole and by case, without a namespace prefix. The values carry no
    // "t:" yet; simpleOf() puts it in front.
    static const std::map<QString, QString> byName{{"NIP", types::nip}, {"REGON", types::regon},
        {"PESEL", types::pesel}, {"KodUrzedu", types::taxOffice}, {"KodKraju", types::country},
        {"DataUrodzenia", types::date}};
    const auto found = byName.find(element);
    return found == byName.end() ? std::nullopt : std::optional(found->second);
}

// The "t" must stay the prefix that deriveSchemas() binds to typesNamespace(). It ends up inside
// attribute values, where QXmlStreamWriter does not adjust prefixes.
QString typeOf(const char* name)
{
    return QStringLiteral("t:") + QLatin1String(name);
}

/// No dictionary at all: a lookup of a constant code reads empty, and so counts as no constant.
class NoDictionaries : public Dictionaries {
public:
    QString find(const QString&, const QString&, const QString&) const override { return {}; }
};

// What a node inherits from those around it. particlesOf() takes it by value, so what a node
// changes reaches its descendants but not its siblings.
struct Place {
    int cursor = Document::mainCursor;
    /// The slot whose fields stand for all of a flattened list's; 0 outside one.
    int slot = 0;
    QString nameSpace;
    /// The format that a node around it takes, which its elements without one of their own write in.
    Format format = Format::Natural;
};

// Walks the writer's tree without the data of any filled document and returns what it could write
// as particles. particlesOf() handles the structure, elementContent() the inside of one element,
// and simpleOf() its text; the first two call each other down the tree.
class Builder {
public:
    explicit Builder(const Form& form)
        : resolver_(form)
        , document_(form.layouts())
    {
    }

    Particle root(const Node& writer)
    {
        // The walk starts with no namespace, the natural format and no slot; the nodes themselves
        // set these on the way down.
        const std::vector<Particle> particles = particlesOf(writer, {}, false);
        // A group at the top may give several elements or none, and a list may give a sequence.
        // None of these can be the root of an XML document.
        if (particles.size() != 1 || particles.front().sequence)
            throw Error(QStringLiteral("Dokument nie ma jednego elementu głównego."));
        return particles.front();
    }

    /// The text of a formula that reads nothing, as the writer writes it; nothing for any other.
    std::optional<QString> constantText(const Expr& expr, Format format) const
    {
        // A formula with inputs depends on the filled form, so its result here would say nothing
        // about what a real document holds.
        if (!expr.inputs().empty())
            return std::nullopt;
        Value value;
        // The formula is compiled and run at once against a document that holds no entries of this
        // form's user. One that cannot be computed this way counts as not constant, so the schema
        // leaves the value open and the derivation goes on.
        try {
            static const NoDictionaries none;
            value = expr.compile(resolver_)(Scope{document_, Document::mainCursor, 0, &none});
        } catch (const Error&) {
            return std::nullopt;
        }
        // The number has to take the same form as in the written document, because the result may
        // become a fixed value. Formats without a case of their own keep as many decimal places as
        // the number itself has.
        if (value.isNumber()) {
            switch (format) {
            case Format::Amount:
                return xmlText(XmlValue::currency(value.number()));
            case Format::Integer:
                return xmlText(XmlValue(value.number().toUnits(0)));
            default:
                return xmlText(XmlValue::number(value.number(), value.number().places()));
            }
        }
        if (value.isDate())
            return xmlText(XmlValue(value.date()));
        if (value.isLogical())
            return xmlText(XmlValue(value.logical()));
        // An empty text counts as no constant. That covers dictionary lookups too, which
        // NoDictionaries answers with nothing, so no element is fixed to an empty value by
        // mistake.
        const QString text = value.text().trimmed();
        return text.isEmpty() ? std::nullopt : std::optional(text);
    }

private:
    // Gives a list, because one node may stand for no element, one or several. The flag optional
    // says that a condition on an enclosing group may leave the node out.
    std::vector<Particle> particlesOf(const Node& node, Place place, bool optional)
    {
        // An explicit lack of namespace wins over a stated one; a node that says neither keeps the
        // namespace of the node around it.
        if (node.noNamespace())
            place.nameSpace.clear();
        else if (!node.nameSpace().isEmpty())
            place.nameSpace = node.nameSpace();
        // Natural means that nothing is stated, so it cannot undo an inherited format: an element
        // marked Natural inside a node marked Amount is still typed as an amount.
        if (node.format() != Format::Natural)
            place.format = node.format();
        // The condition of a Slots node is left out here, since repeated() already gives its
        // result a minimum of 0.
        optional = optional || (node.kind() != Node::Kind::Slots && node.condition());
        switch (node.kind()) {
        case Node::Kind::Element:
            return {Particle{.name = localName(node.name()),
                .nameSpace = place.nameSpace,
                .min = optional ? 0 : 1,
                .content = elementContent(node, place)}};
        // A group writes no element of its own, so its children join the list of its parent. Its
        // condition passes to each of them: a conditional group of A and B makes both optional one
        // by one, so the schema also accepts A without B.
        case Node::Kind::Group: {
            std::vector<Particle> result;
            for (const Node& child : node.children())
                append(result, particlesOf(child, place, optional));
            return result;
        }
        // The slot goes back to 0, as the numbering of a list further out does not apply to the
        // fields of these sheets.
        case Node::Kind::Sheets:
            place.cursor = resolver_.cursorOfKind(node.sheetKind());
            place.slot = 0;
            return repeated(childrenOf(node, place), node.which() == ministry::Sheets::Each);
        // The first slot stands for the whole list: with slots 3, 4 and 5 the types are read from
        // the fields numbered 3, and the children appear once in the model, as a repeating
        // particle.
        case Node::Kind::Slots:
            place.cursor = resolver_.cursorOfKind(node.sheetKind());
            place.slot = node.slotNumbers().empty() ? 0 : node.slotNumbers().front();
            return repeated(childrenOf(node, place), true);
        }
        return {};
    }

    // The children start as required again: whether the whole list is there is stated by the
    // particle that repeated() builds, so they keep just their own conditions.
    std::vector<Particle> childrenOf(const Node& node, const Place& place)
    {
        std::vector<Particle> result;
        for (const Node& child : node.children())
            append(result, particlesOf(child, place, false));
        return result;
    }

    static void append(std::vector<Particle>& to, std::vector<Particle> more)
    {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }

    /// What a sheet writes, for no sheet, the first one, or each.
    static std::vector<Particle> repeated(std::vector<Particle> children, bool many)
    {
        // Without this check a list that writes nothing would become an empty sequence that
        // repeats without end.
        if (children.empty())
            return {};
        // A lone element carries the repetition itself and needs no sequence around it. Its
        // minimum becomes 0, since there may be no sheet; its maximum is replaced only when many
        // is set, so an unbounded one from an inner list survives.
        if (children.size() == 1 && !children.front().sequence) {
            Particle one = std::move(children.front());
            one.min = 0;
            if (many)
                one.max = unbounded;
            return {one};
        }
        // Several elements must repeat together: for A and B on each sheet the model is the pair
        // A, B any number of times, not a run of A followed by a run of B.
        return {Particle{.sequence = true, .min = 0, .max = many ? unbounded : 1, .children = std::move(children)}};
    }

    std::shared_ptr<const Content> elementContent(const Node& node, const Place& place)
    {
        auto content = std::make_shared<Content>();
        // Namespace declarations are not attributes in the eyes of XML Schema, which does not let
        // a schema declare them.
        for (const auto& [name, value] : node.attributes()) {
            if (name == u"xmlns" || name.startsWith(u"xmlns:"))
                continue;
            // The attribute stays required and of type xs:string, the defaults of its struct. The
            // format inherited by the element does not apply to it, so its constant is written as
            // Natural.
            Attribute attribute{.name = name};
            attribute.type.fixed = constantText(value, Format::Natural);
            content->attributes.push_back(std::move(attribute));
        }
        // A content formula decides the kind: the element is then typed as text, and its child
        // nodes are not visited.
        if (node.content()) {
            content->kind = Content::Kind::Simple;
            content->simple = simpleOf(node, place);
        } else {
            for (const Node& child : node.children())
                append(content->children, particlesOf(child, place, false));
            // Has to run after the last child is added, because it compares neighbours and all
            // uses of one name within this parent.
            normalise(*content);
        }
        return content;
    }

    // The first match decides the base: a known identifier name, then the format, then the field
    // behind the content, then a constant. If none applies, xs:string stays. An element named NIP
    // therefore gets its common type even when its field is a plain text with a width.
    Simple simpleOf(const Node& node, const Place& place) const
    {
        Simple simple;
        const Format format = place.format;
        const std::optional<QString> constant = constantText(*node.content(), format);
        const std::optional<QString> identifier = identifierType(localName(node.name()));
        if (identifier) {
            simple.base = QStringLiteral("t:") + *identifier;
        } else if (format == Format::Amount) {
            simple.base = typeOf(types::amount);
        } else if (format == Format::Integer) {
            simple.base = typeOf(types::integer);
        } else if (format == Format::Number) {
            simple.base = typeOf(types::number);
        } else if (node.contentField()) {
            // This replaces the whole struct, facets included, which is why the fixed value is set
            // after the chain and not before it.
            simple = fieldType(*node.contentField(), place);
        } else if (constant) {
            simple.base = typeOf(types::text);
        }
        // Codes are fixed; a text of several words may be written otherwise by another program and still be meant.
        if (constant && !constant->contains(u' '))
            simple.fixed = constant;
        return simple;
    }

    Simple fieldType(const FieldExpr& expr, const Place& place) const
    {
        const int cursor = resolver_.cursor(expr.cursor());
        // Inside a flattened list the expression names the field without its number, so the number
        // of the representative slot is added before the lookup. The other slots are taken to have
        // the same type.
        const QString name = place.slot > 0 ? numbered(expr.name(), place.slot) : expr.name();
        const Field& field = resolver_.layout(cursor).field(resolver_.field(cursor, name));
        const FieldType& type = field.type();
        Simple simple;
        switch (type.kind()) {
        // A text may be empty: which ones the Ministry requires filled, a definition does not say.
        case FieldType::Kind::Text:
            // A width of 0 leaves the length unlimited, because hasFacets() and restriction()
            // count a maxLength only above 0.
            simple.maxLength = type.width();
            break;
        case FieldType::Kind::Memo:
            break;
        case FieldType::Kind::Integer:
            simple.base = typeOf(types::integer);
            break;
        case FieldType::Kind::Date:
            simple.base = typeOf(types::date);
            break;
        case FieldType::Kind::Currency:
            simple.base = typeOf(types::amount);
            break;
        case FieldType::Kind::Number:
            simple.base = typeOf(types::number);
            // Zero places is a real facet here, one that allows no decimals; the absence of a
            // limit is -1.
            simple.fractionDigits = type.places();
            break;
        case FieldType::Kind::Logical:
            simple.base = QStringLiteral("xs:boolean");
            break;
        }
        // The codes go through xmlText() so that the listed values have the written form; a
        // numeric code is listed as a whole number.
        for (const Choice& choice : field.choices()) {
            const XmlValue value =
                choice.code.isNumber() ? XmlValue(choice.code.number().toUnits(0)) : XmlValue(choice.code.text());
            simple.enumeration.append(xmlText(value));
        }
        // The listed codes already bound the text, so a length limit beside them would add nothing
        // and could rule out a code longer than the field.
        if (!simple.enumeration.isEmpty())
            simple.maxLength = 0;
        return simple;
    }

    FormResolver resolver_;
    // Gives constant formulas a scope to run in. No method of this class writes to it.
    Document document_;
};

/// The first element of the name anywhere in the tree.
const Node* findElement(const Node& node, const QString& name)
{
    // Searches depth first and tests a node before its children, so an outer match wins over an
    // inner one. The result points into the tree and is valid only as long as that tree is.
    if (node.kind() == Node::Kind::Element && localName(node.name()) == name)
        return &node;
    for (const Node& child : node.children())
        if (const Node* found = findElement(child, name))
            return found;
    return nullptr;
}

constexpr auto xs = "http://www.w3.org/2001/XMLSchema";

/// Writes the schema of one namespace of a generation: its global elements, with the content of every element below
/// them that stays in the namespace, or has none.
class Emitter {
public:
    // The writer and the prefix map are kept by reference and must outlive the emitter. The map
    // needs an entry for each namespace that an element refers to, as qualified() looks it up with
    // at().
    Emitter(QXmlStreamWriter& writer, const QString& target, const std::map<QString, QString>& prefixes)
        : w_(writer)
        , target_(target)
        , prefixes_(prefixes)
    {
    }

    void global(const QString& name, const Content& content)
    {
        w_.writeStartElement(xs, "element");
        w_.writeAttribute("name", name);
        body(content);
        w_.writeEndElement();
    }

    /// The simple types that contents with attributes extend, written last: the order of a schema's parts is free.
    void namedTypes()
    {
        // Must run after the last global(), because baseOf() adds to the list while bodies are
        // being written, and before the schema element is closed.
        for (const auto& [name, simple] : named_) {
            w_.writeStartElement(xs, "simpleType");
            w_.writeAttribute("name", name);
            restriction(simple);
            w_.writeEndElement();
        }
    }

private:
    QString qualified(const QString& nameSpace, const QString& name) const
    {
        return nameSpace.isEmpty() ? name : prefixes_.at(nameSpace) + u':' + name;
    }

    void occurs(int min, int max)
    {
        // One is the default of XML Schema for both limits and is left out. Call this straight
        // after the start tag: QXmlStreamWriter takes no attributes once a child or text has been
        // written.
        if (min != 1)
            w_.writeAttribute("minOccurs", QString::number(min));
        if (max != 1)
            w_.writeAttribute("maxOccurs", max == unbounded ? QStringLiteral("unbounded") : QString::number(max));
    }

    void particle(const Particle& particle)
    {
        if (particle.sequence) {
            w_.writeStartElement(xs, "sequence");
            occurs(particle.min, particle.max);
            for (const Particle& child : particle.children)
                this->particle(child);
            w_.writeEndElement();
            return;
        }
        w_.writeStartElement(xs, "element");
        // An element of the target namespace, or of none, is declared in place. Since the schema
        // sets its elements to qualified, one without a namespace must say that it is unqualified;
        // a schema without a target needs no such mark.
        if (particle.nameSpace.isEmpty() || particle.nameSpace == target_) {
            w_.writeAttribute("name", particle.name);
            if (!target_.isEmpty())
                w_.writeAttribute("form", particle.nameSpace.isEmpty() ? "unqualified" : "qualified");
            occurs(particle.min, particle.max);
            body(*particle.content);
        } else {
            // A schema cannot declare an element of another namespace, so it refers to the global
            // one there. collectGlobals() makes the same distinction and ensures that the global
            // exists.
            w_.writeAttribute("ref", qualified(particle.nameSpace, particle.name));
            occurs(particle.min, particle.max);
        }
        w_.writeEndElement();
    }

    /// The attributes and children of an element declaration whose name is written.
    void body(const Content& content)
    {
        // Text without attributes needs no complex type. Without facets the base is named
        // directly; with them, as for a text of at most 20 characters, the restriction is written
        // in place. The fixed value comes first, being an attribute of the element.
        if (content.kind == Content::Kind::Simple && content.attributes.empty()) {
            if (content.simple.fixed)
                w_.writeAttribute("fixed", *content.simple.fixed);
            if (!content.simple.hasFacets()) {
                w_.writeAttribute("type", content.simple.base);
                return;
            }
            w_.writeStartElement(xs, "simpleType");
            restriction(content.simple);
            w_.writeEndElement();
            return;
        }
        // The fixed value belongs to the element declaration, so it has to be written before the
        // complexType opens.
        if (content.kind == Content::Kind::Simple && content.simple.fixed)
            w_.writeAttribute("fixed", *content.simple.fixed);
        w_.writeStartElement(xs, "complexType");
        switch (content.kind) {
        case Content::Kind::Simple:
            w_.writeStartElement(xs, "simpleContent");
            w_.writeStartElement(xs, "extension");
            // An extension can add attributes but no facets, so a restricted text must first exist
            // as a named type that it can extend.
            w_.writeAttribute("base", baseOf(content.simple));
            attributes(content.attributes);
            w_.writeEndElement();
            w_.writeEndElement();
            break;
        case Content::Kind::Open:
            w_.writeAttribute("mixed", "true");
            w_.writeStartElement(xs, "sequence");
            w_.writeStartElement(xs, "any");
            w_.writeAttribute("namespace", "##any");
            // With "skip" a validator does not look for declarations of what it finds, so unknown
            // elements and attributes pass.
            w_.writeAttribute("processContents", "skip");
            occurs(0, unbounded);
            w_.writeEndElement();
            w_.writeEndElement();
            w_.writeStartElement(xs, "anyAttribute");
            w_.writeAttribute("processContents", "skip");
            w_.writeEndElement();
            break;
        case Content::Kind::Complex:
            // Without children no model is written, and the element may then hold nothing but its
            // attributes.
            if (!content.children.empty()) {
                // A choice repeated from 0 times without end accepts the children in any order and
                // number, so the limits on the single children no longer bind.
                w_.writeStartElement(xs, content.anyOrder ? "choice" : "sequence");
                if (content.anyOrder)
                    occurs(0, unbounded);
                for (const Particle& child : content.children)
                    particle(child);
                w_.writeEndElement();
            }
            attributes(content.attributes);
            break;
        }
        w_.writeEndElement();
    }

    void attributes(const std::vector<Attribute>& attributes)
    {
        for (const Attribute& attribute : attributes) {
            w_.writeStartElement(xs, "attribute");
            w_.writeAttribute("name", attribute.name);
            w_.writeAttribute("use", attribute.required ? "required" : "optional");
            if (attribute.type.fixed)
                w_.writeAttribute("fixed", *attribute.type.fixed);
            w_.writeAttribute("type", baseOf(attribute.type));
            w_.writeEndElement();
        }
    }

    // Uses with equal facets share one named type. The fixed value is dropped before the
    // comparison, as each use writes its own, so two codes fixed differently over the same list
    // still meet in one type.
    QString baseOf(const Simple& simple)
    {
        if (!simple.hasFacets())
            return simple.base;
        const Simple plain = withoutFixed(simple);
        for (const auto& [name, known] : named_)
            if (known == plain)
                return qualified(target_, name);
        // Entries are not removed, so the count gives a fresh name each time: Wartosc1 for the
        // first, Wartosc2 for the next.
        const QString name = QStringLiteral("Wartosc%1").arg(named_.size() + 1);
        named_.emplace_back(name, plain);
        return qualified(target_, name);
    }

    void restriction(const Simple& simple)
    {
        w_.writeStartElement(xs, "restriction");
        w_.writeAttribute("base", simple.base);
        const auto facet = [&](const char* name, const QString& value) {
            w_.writeStartElement(xs, name);
            w_.writeAttribute("value", value);
            w_.writeEndElement();
        };
        if (simple.maxLength > 0)
            facet("maxLength", QString::number(simple.maxLength));
        if (simple.fractionDigits >= 0)
            facet("fractionDigits", QString::number(simple.fractionDigits));
        for (const QString& code : simple.enumeration)
            facet("enumeration", code);
        w_.writeEndElement();
    }

    QXmlStreamWriter& w_;
    QString target_;
    const std::map<QString, QString>& prefixes_;
    std::vector<std::pair<QString, Simple>> named_;
};

/// The elements of each namespace that others name by reference, with their contents merged over every use.
using Globals = std::map<QString, std::vector<std::pair<QString, std::shared_ptr<const Content>>>>;

// Keeps one entry per name in the order of first appearance. A further use widens the stored
// content, since a global element has a single declaration that must accept all its uses.
void addGlobal(Globals& globals, const Particle& element)
{
    auto& list = globals[element.nameSpace];
    const auto same = std::ranges::find(list, element.name, &std::pair<QString, std::shared_ptr<const Content>>::first);
    if (same == list.end())
        list.emplace_back(element.name, element.content);
    else
        same->second = merged(same->second, element.content);
}

// The target is the namespace of the schema that the content will be written in. Below a foreign
// element it changes to that element's namespace: with a root in A, a child in B and a grandchild
// in A, the grandchild becomes a global of A, because the schema of B can only refer to it.
void collectGlobals(const Content& content, const QString& target, Globals& globals)
{
    std::vector<const Particle*> elements;
    elementsOf(content.children, elements);
    for (const Particle* element : elements) {
        const bool local = element->nameSpace.isEmpty() || element->nameSpace == target;
        if (!local)
            addGlobal(globals, *element);
        collectGlobals(*element->content, local ? target : element->nameSpace, globals);
    }
}

QString moduleOf(const Form& form)
{
    return Registry::row(form).form;
}

// Compares addresses, not values, so the generation must be an element of the form's own list; a
// copy ends in the error. The position becomes part of generated addresses, and inserting a
// generation earlier in the list changes those of the later ones.
int indexOf(const Form& form, const Generation& generation)
{
    const auto& all = form.ministryXml()->generations();
    for (size_t i = 0; i < all.size(); ++i)
        if (&all[i] == &generation)
            return int(i);
    throw Error(QStringLiteral("Generacja %1 nie należy do formularza.").arg(generation.name));
}

} // namespace

// The stated location comes first, then a namespace that looks like a web folder, with a file name
// added. Otherwise the address is made from the module and the position, so the third generation
// of a form ends in ":2.xsd".
QString rootAddress(const Form& form, const Generation& generation)
{
    if (!generation.schemaLocation.isEmpty())
        return generation.schemaLocation;
    if (generation.nameSpace.startsWith(u"http") && generation.nameSpace.endsWith(u'/'))
        return generation.nameSpace + QStringLiteral("schemat.xsd");
    return QStringLiteral("urn:tarvo:schematy:%1:%2.xsd").arg(moduleOf(form)).arg(indexOf(form, generation));
}

// Gives one schema per namespace, the root's first. The model is built and its globals gathered
// before anything is written, because the schemas refer to one another by prefix and address.
std::vector<SchemaDocument> deriveSchemas(const Form& form, const Generation& generation)
{
    const QString title =
        QStringLiteral("%1 (%2), generacja %3").arg(form.info().type).arg(form.info().version).arg(generation.name);
    try {
        Builder builder(form);
        // A generation without a writer has just its root element known, so that element is
        // declared to take anything.
        Particle root = generation.writer
            ? builder.root(*generation.writer)
            : Particle{.name = generation.rootElement, .nameSpace = generation.nameSpace, .content = openContent()};

        Globals globals;
        // The root is added by hand, since collectGlobals() looks only at what lies below the
        // content it is given.
        addGlobal(globals, root);
        collectGlobals(*root.content, root.nameSpace, globals);

        // The root's namespace first: its schema is the one the documents name.
        std::vector<QString> spaces{root.nameSpace};
        for (const auto& [nameSpace, elements] : globals)
            if (nameSpace != root.nameSpace)
                spaces.push_back(nameSpace);
        std::map<QString, QString> prefixes;
        std::map<QString, QString> addresses;
        for (size_t i = 0; i < spaces.size(); ++i) {
            // The root's namespace gets n0 and the others n1, n2 and so on in the sorted order of
            // the map, so the same definition yields the same prefixes and addresses.
            prefixes[spaces[i]] = QStringLiteral("n%1").arg(i);
            addresses[spaces[i]] = i == 0 ? rootAddress(form, generation)
                                          : QStringLiteral("urn:tarvo:schematy:%1:%2:%3.xsd")
                                                .arg(moduleOf(form))
                                                .arg(indexOf(form, generation))
                                                .arg(i);
        }

        std::vector<SchemaDocument> documents;
        for (const QString& target : spaces) {
            QByteArray text;
            QXmlStreamWriter writer(&text);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(2);
            writer.writeStartDocument();
            writer.writeComment(QStringLiteral(" Tarvo's own schema of %1, made from its definition. ").arg(title));
            // Declared ahead of the start tag so that they land on the schema element. The
            // prefixes are used inside the values of type, base and ref, where the writer would
            // not notice that a declaration is needed.
            writer.writeNamespace(xs, "xs");
            writer.writeNamespace(typesNamespace(), "t");
            for (const QString& nameSpace : spaces)
                if (!nameSpace.isEmpty())
                    writer.writeNamespace(nameSpace, prefixes[nameSpace]);
            writer.writeStartElement(xs, "schema");
            // A schema for elements without a namespace must leave the attribute out; an empty
            // target namespace is not allowed.
            if (!target.isEmpty()) {
                writer.writeAttribute("targetNamespace", target);
                writer.writeAttribute("elementFormDefault", "qualified");
            }
            // XML Schema wants the imports before the declarations, so they are written ahead of
            // the emitter's output.
            writer.writeStartElement(xs, "import");
            writer.writeAttribute("namespace", typesNamespace());
            writer.writeAttribute("schemaLocation", typesAddress());
            writer.writeEndElement();
            for (const QString& nameSpace : spaces) {
                if (nameSpace == target || nameSpace.isEmpty())
                    continue;
                writer.writeStartElement(xs, "import");
                writer.writeAttribute("namespace", nameSpace);
                writer.writeAttribute("schemaLocation", addresses[nameSpace]);
                writer.writeEndElement();
            }
            // Each schema gets its own emitter, because the named types and their numbering belong
            // to one target namespace.
            Emitter emitter(writer, target, prefixes);
            for (const auto& [name, content] : globals[target])
                emitter.global(name, *content);
            emitter.namedTypes();
            writer.writeEndElement();
            writer.writeEndDocument();
            documents.push_back({.address = addresses[target], .text = text});
        }

        // The list has at least the root's schema, and nothing is added to it after this, so the
        // reference stays valid.
        SchemaDocument& main = documents.front();
        main.root = true;
        main.typ = form.info().type;
        // The version is padded to two digits: 5 becomes "05", while 12 stays as it is.
        main.wer = QStringLiteral("%1").arg(form.info().version, 2, 10, QChar(u'0'));
        // The values of the definition are the starting point. What the writer puts on
        // KodFormularza replaces them below, and an attribute there that is not constant leaves
        // the value empty.
        main.kod = generation.systemCode;
        main.wers = generation.schemaVersion;
        if (generation.writer)
            if (const Node* code = findElement(*generation.writer, QStringLiteral("KodFormularza")))
                for (const auto& [name, value] : code->attributes()) {
                    if (name == u"kodSystemowy")
                        main.kod = builder.constantText(value, Format::Natural).value_or(QString());
                    else if (name == u"wersjaSchemy")
                        main.wers = builder.constantText(value, Format::Natural).value_or(QString());
                }
        return documents;
    } catch (const Error& error) {
        // Adds the form and generation to the message, since errors from the builder do not say
        // which schema was being derived.
        throw Error(QStringLiteral("DeriveSchema(): %1: %2").arg(title, error.message()));
    }
}

std::vector<SchemaDocument> formSchemas(const Form& form)
{
    std::vector<SchemaDocument> documents;
    // A form without a ministry definition has no schemas, which is an empty list and not an
    // error.
    if (!form.ministryXml())
        return documents;
    // The written generations first: a document that names no schema version takes the first root schema of its
    // form that has none, and that should be one whose structure is known.
    for (const bool written : {true, false})
        for (const Generation& generation : form.ministryXml()->generations())
            if (bool(generation.writer) == written) {
                std::vector<SchemaDocument> more = deriveSchemas(form, generation);
                // Each generation's schemas stay together with the root schema at their head.
                documents.insert(documents.end(), more.begin(), more.end());
            }
    return documents;
}

} // namespace tarvo::declaration::schema
