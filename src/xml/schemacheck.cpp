#include "xml/schemacheck.h"

#include "core/error.h"
#include "xml/qsxmlstate.h"

#include <libxml/uri.h>

#include <QRegularExpression>

namespace tarvo::xml {
namespace {

using ValidationContext = std::unique_ptr<xmlSchemaValidCtxt, Releaser<xmlSchemaFreeValidCtxt>>;
using SchemaParserContext = std::unique_ptr<xmlSchemaParserCtxt, Releaser<xmlSchemaFreeParserCtxt>>;

constexpr auto schemaNamespace = "http://www.w3.org/2001/XMLSchema";

QString hexCode(int code)
{
    return QString::number(uint(code), 16).toUpper().rightJustified(8, u'0');
}

QString facetName(int code)
{
    switch (code) {
    case XML_SCHEMAV_CVC_LENGTH_VALID:
        return "length";
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
        return "minLength";
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        return "maxLength";
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
        return "minInclusive";
    case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
        return "maxInclusive";
    case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
        return "minExclusive";
    case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID:
        return "maxExclusive";
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
        return "totalDigits";
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
        return "fractionDigits";
    case XML_SCHEMAV_CVC_PATTERN_VALID:
        return "pattern";
    case XML_SCHEMAV_CVC_ENUMERATION_VALID:
        return "enumeration";
    default:
        return {};
    }
}

bool breaksTheContentModel(int code)
{
    switch (code) {
    case XML_SCHEMAV_ELEMENT_CONTENT:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
    case XML_SCHEMAV_CVC_ELT_1:
    case XML_SCHEMAV_DOCUMENT_ELEMENT_MISSING:
        return true;
    default:
        return false;
    }
}

bool isDataTypeError(int code)
{
    return code == XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1 || code == XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2
        || code == XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3;
}

/// The value that the validator quotes first in its message: "… The value 'x' is …" or "'x' is not a valid …".
QString quotedValue(const QString& message)
{
    static const QRegularExpression value(
        R"((?:The value |^Element '[^']*'(?:, attribute '[^']*')?: )'((?:[^']|'(?! ))*)')");
    const QRegularExpressionMatch match = value.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

/// The node in error: the validator names an attribute in its message, but reports the element that carries it.
xmlNodePtr nodeInError(const Report& report)
{
    static const QRegularExpression attribute(R"(^Element '[^']*', attribute '(?:\{[^}]*\})?([^']*)')");
    xmlNodePtr node = report.node;
    const QRegularExpressionMatch match = attribute.match(report.message);
    if (!node || node->type != XML_ELEMENT_NODE || !match.hasMatch())
        return node;
    const QByteArray name = match.captured(1).toUtf8();
    for (xmlAttrPtr each = node->properties; each; each = each->next)
        if (xmlStrEqual(each->name, chars(name)))
            return reinterpret_cast<xmlNodePtr>(each);
    return node;
}

/// The type that a data-type message names, as "prefix:name" or "{namespace}name".
QString quotedType(const QString& message)
{
    static const QRegularExpression type(R"(atomic type '([^']*)')");
    const QRegularExpressionMatch match = type.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString nodePath(xmlNodePtr node)
{
    if (node->type == XML_ATTRIBUTE_NODE)
        return text(node->name);
    QString path;
    for (; node && node->type == XML_ELEMENT_NODE; node = node->parent)
        path.prepend(u'/' + text(node->name));
    return path;
}

Document parseForCheck(const QString& text, XmlValidationError& failure)
{
    int code = 0;
    Document document =
        parse(text.toUtf8(), {.keepBlankText = true, .utf8 = true, .address = {}}, failure.reason, &code);
    if (!document)
        failure.code = hexCode(code);
    return document;
}

SchemaSetCheck::SchemaSetCheck(const SchemaSource& source, const QString& address, const SchemaMessages& messages)
{
    try {
        collect(source, address, messages);
        ErrorLog log;
        ExternalSource served([this](const QString& wanted) -> std::optional<QByteArray> {
            const auto found = texts_.find(wanted.toLower());
            return found == texts_.end() ? std::nullopt : std::optional(found->second);
        });
        SchemaParserContext parser(xmlSchemaNewDocParserCtxt(documents_.at(address.toLower()).get()));
        if (!parser)
            throw Error("Brak pamięci dla schemy.");
        xmlSchemaSetParserStructuredErrors(parser.get(), &ErrorLog::structured, &log);
        schema_.reset(xmlSchemaParse(parser.get()));
        if (!schema_) {
            if (!served.refused().isEmpty())
                throw Error(messages.notFound + served.refused().first().toLower());
            throw Error(log.firstError());
        }
    } catch (const Error& error) {
        throw Error(messages.loading + "\r" + error.message());
    }
}

void SchemaSetCheck::collect(const SchemaSource& source, const QString& address, const SchemaMessages& messages)
{
    const QString key = address.toLower();
    if (documents_.contains(key))
        return;
    const std::optional<QByteArray> text = source.schemaText(address);
    if (!text)
        throw Error(messages.notFound + key);
    QString reason;
    Document document = parse(*text, {.keepBlankText = true, .utf8 = false, .address = address}, reason);
    if (!document)
        throw Error(messages.doesNotParse + key);
    schemaList_ += key + "\r";
    xmlDocPtr parsed = document.get();
    documents_.emplace(key, std::move(document));

    // Depth first: what this schema names is loaded before the next location of the schema that named it.
    const XPathObject locations = evaluate(parsed, nullptr,
        "//xs:include/@schemaLocation | //xs:import/@schemaLocation | //xs:redefine/@schemaLocation",
        {{"xs", schemaNamespace}}, "LoadSchema");
    for (xmlNodePtr location : nodesOf(locations.get())) {
        const QByteArray relative = textOf(location).trimmed().toUtf8();
        QString resolved = takeText(xmlBuildURI(chars(relative), chars(address.toUtf8())));
        if (resolved.isEmpty())
            resolved = QString::fromUtf8(relative);
        if (resolved.toLower() == key) {
            // Including itself adds nothing, but would stop the library.
            xmlNodePtr include = location->parent;
            xmlUnlinkNode(include);
            xmlFreeNode(include);
            continue;
        }
        collect(source, resolved, messages);
    }
    // The library reads what this schema includes or imports again by itself: from the text as it is now.
    texts_.emplace(key, markup(reinterpret_cast<xmlNodePtr>(parsed)));
}

QList<XmlValidationError> SchemaSetCheck::check(xmlDocPtr document, xmlNodePtr element) const
{
    ErrorLog log;
    ExternalSource nothing;
    ValidationContext context(xmlSchemaNewValidCtxt(schema_.get()));
    if (!context)
        throw Error("Brak pamięci dla weryfikacji.");
    xmlSchemaSetValidStructuredErrors(context.get(), &ErrorLog::structured, &log);
    const int result =
        element ? xmlSchemaValidateOneElement(context.get(), element) : xmlSchemaValidateDoc(context.get(), document);
    if (result < 0)
        throw Error(log.firstError());
    QList<XmlValidationError> errors;
    for (const Report& report : log.reports())
        if (report.isError())
            errors.append(record(report));
    return errors;
}

QString SchemaSetCheck::builtInBase(const QString& qualifiedType, const QString& contextNamespace) const
{
    QString nameSpace = contextNamespace;
    QString local = qualifiedType;
    if (qualifiedType.startsWith(u'{')) {
        nameSpace = qualifiedType.section(u'}', 0, 0).mid(1);
        local = qualifiedType.section(u'}', 1);
    } else if (qualifiedType.contains(u':')) {
        local = qualifiedType.section(u':', 1);
        nameSpace = qualifiedType.section(u':', 0, 0) == u"xs" ? QString(schemaNamespace) : nameSpace;
    }
    // Follows the bases through the set, a bounded number of steps against a circular derivation.
    for (int step = 0; step < 32 && nameSpace != QLatin1String(schemaNamespace); ++step) {
        bool found = false;
        for (const auto& [address, schema] : documents_) {
            xmlNodePtr root = xmlDocGetRootElement(schema.get());
            const QString target = takeText(xmlGetProp(root, BAD_CAST "targetNamespace"));
            if (target != nameSpace && !target.isEmpty())
                continue;
            const XPathObject bases = evaluate(schema.get(), nullptr,
                QString("/xs:schema/xs:simpleType[@name='%1']/xs:restriction/@base").arg(local),
                {{"xs", schemaNamespace}}, "ValidationError");
            const std::vector<xmlNodePtr> nodes = nodesOf(bases.get());
            if (nodes.empty())
                continue;
            const QString base = textOf(nodes.front()).trimmed();
            const QString prefix = base.contains(u':') ? base.section(u':', 0, 0) : QString();
            xmlNsPtr ns =
                xmlSearchNs(schema.get(), nodes.front()->parent, prefix.isEmpty() ? nullptr : chars(prefix.toUtf8()));
            nameSpace = ns ? text(ns->href) : target;
            local = base.section(u':', -1);
            found = true;
            break;
        }
        if (!found)
            break;
    }
    return local;
}

XmlValidationError SchemaSetCheck::record(const Report& report) const
{
    XmlValidationError error;
    error.reason = report.message;
    const QString facet = facetName(report.code);
    if (!facet.isEmpty()) {
        error.code = errorcode::facet;
        // A length facet does not quote the value.
        const QString value = quotedValue(report.message);
        error.params = {value.isEmpty() && report.node ? textOf(report.node).simplified() : value, facet};
    } else if (isDataTypeError(report.code)) {
        error.code = errorcode::dataType;
        const QString nodeNamespace = report.node && report.node->ns ? text(report.node->ns->href) : QString();
        error.params = {quotedValue(report.message), builtInBase(quotedType(report.message), nodeNamespace)};
    } else if (report.code == XML_SCHEMAV_CVC_IDC && report.message.contains(u"Duplicate")) {
        error.code = errorcode::unique;
    } else if (breaksTheContentModel(report.code)) {
        error.code = errorcode::contentModel;
    } else {
        error.code = hexCode(report.code);
        for (const QString& string : report.strings)
            if (!string.isEmpty())
                error.params.append(string);
    }
    if (xmlNodePtr node = nodeInError(report);
        node && (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE)) {
        error.xpath = takeText(xmlGetNodePath(node));
        error.nodename = text(node->name);
        error.nodepath = nodePath(node);
        error.nodetext = textOf(node);
    }
    return error;
}

} // namespace tarvo::xml
