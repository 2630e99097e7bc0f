// Navigation, reading by path, the readNext walk and canonical XML of QsXml.
#include "xml/qsxmlstate.h"

#include "core/error.h"

#include <libxml/c14n.h>
#include <libxml/xmlIO.h>

namespace tarvo {
namespace {

using xml::chars;

[[noreturn]] void noCurrentNode(const char* operation)
{
    throw Error(QString("%1(): Brak bieżącego węzła dokumentu XML.").arg(operation));
}

QString qualifiedName(xmlNodePtr node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
        const QString local = xml::text(node->name);
        return node->ns && node->ns->prefix ? xml::text(node->ns->prefix) + u':' + local : local;
    }
    case XML_TEXT_NODE:
        return "#text";
    case XML_CDATA_SECTION_NODE:
        return "#cdata-section";
    case XML_COMMENT_NODE:
        return "#comment";
    case XML_DOCUMENT_NODE:
        return "#document";
    default:
        return xml::text(node->name);
    }
}

/// What a walk of readNext looks for from its last hit.
QString walkStep(const QString& path)
{
    return "descendant::" + path + "|following-sibling::" + path;
}

/// What a canonical form shows of the document: the subtree below the top node, its attributes and the namespace
/// nodes of its elements; never the XML declaration, which the document holds as its first child.
int visibleInCanonical(void* top, xmlNodePtr node, xmlNodePtr parent)
{
    if (node && node->type == XML_PI_NODE && node->parent && node->parent->type == XML_DOCUMENT_NODE
        && xmlStrEqual(node->name, BAD_CAST "xml"))
        return 0;
    for (xmlNodePtr up = node && node->type == XML_NAMESPACE_DECL ? parent : node; up; up = up->parent)
        if (up == top)
            return 1;
    return 0;
}

} // namespace

QString QsXml::State::prefixed(const QString& path) const
{
    return defaultPrefix.isEmpty() ? path : addNsPrefix(path, defaultPrefix);
}

std::vector<xmlNodePtr> QsXml::State::select(const QString& path, const char* operation, xmlNodePtr from) const
{
    const xml::XPathObject result = xml::evaluate(doc(), from ? from : current, path, bindings, operation);
    if (result->type != XPATH_NODESET)
        throw Error(QString("%1(): Wyrażenie nie wskazuje węzłów dokumentu XML: %2").arg(operation, path));
    return xml::nodesOf(result.get());
}

xmlNodePtr QsXml::State::first(const QString& path, const char* operation) const
{
    const std::vector<xmlNodePtr> nodes = select(prefixed(path), operation);
    return nodes.empty() ? nullptr : nodes.front();
}

bool QsXml::selectNode(const QString& path)
{
    xmlNodePtr node = d_->first(path, "SelectNode");
    if (!node)
        return false;
    d_->current = node;
    return true;
}

bool QsXml::selectRoot()
{
    d_->current = xmlDocGetRootElement(d_->doc());
    return true;
}

bool QsXml::nodeExists(const QString& path) const
{
    return d_->first(path, "NodeExists") != nullptr;
}

XmlValue QsXml::getNodeText(const QString& path, const QString& type) const
{
    const xmlNodePtr node = d_->first(path, "GetNodeText");
    return xmlValue(node ? xml::textOf(node) : QString(), type);
}

XmlValue QsXml::getNodeText(const QString& path, const QString& type, const XmlValue& defaultValue) const
{
    const xmlNodePtr node = d_->first(path, "GetNodeText");
    return node ? xmlValue(xml::textOf(node), type) : defaultValue;
}

bool QsXml::setNodeText(const QString& path, const XmlValue& value)
{
    xmlNodePtr node = d_->first(path, "SetNodeText");
    if (!node)
        return false;
    if (node->type == XML_DOCUMENT_NODE && !(node = xmlDocGetRootElement(d_->doc())))
        return false;
    const QString text = xmlText(value);
    xml::checkCharacters(text, "SetNodeText", path);
    d_->forgetBelow(node);
    xml::setText(node, text);
    return true;
}

bool QsXml::removeNode(const QString& path)
{
    const xmlNodePtr node = d_->first(path, "RemoveNode");
    if (!node || node->type != XML_ELEMENT_NODE || !node->parent || node->parent->type != XML_ELEMENT_NODE)
        return false;
    const xmlNodePtr parent = node->parent;
    d_->forgetBelow(node);
    const auto rescue = [node, parent](xmlNodePtr& pointer) {
        if (pointer == node)
            pointer = parent;
    };
    rescue(d_->current);
    if (d_->walk) {
        rescue(d_->walk->start);
        rescue(d_->walk->previous);
    }
    for (State::Walk& each : d_->suspended) {
        rescue(each.start);
        rescue(each.previous);
    }
    xmlUnlinkNode(node);
    xmlFreeNode(node);
    return true;
}

XmlValue QsXml::getAttribute(const QString& name, const QString& type) const
{
    xmlNodePtr element = d_->current;
    if (!element || element->type != XML_ELEMENT_NODE)
        throw Error(QString("Błąd odczytu wartości atrybutu: %1\rBieżący węzeł nie może mieć atrybutów.").arg(name));
    const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) : QString();
    const QByteArray local = name.section(u':', -1).toUtf8();
    xmlChar* value = nullptr;
    if (prefix.isEmpty()) {
        value = xmlGetNoNsProp(element, chars(local));
    } else if (xmlNsPtr ns = xmlSearchNs(d_->doc(), element, chars(prefix.toUtf8()))) {
        value = xmlGetNsProp(element, chars(local), ns->href);
    }
    return xmlValue(xml::takeText(value), type);
}

QString QsXml::getNodeXml(const QString& path) const
{
    const xmlNodePtr node = d_->first(path, "GetNodeXml");
    return node ? QString::fromUtf8(xml::markup(node)) : QString();
}

bool QsXml::readNext(const QString& path)
{
    const QString full = d_->prefixed(path);
    const auto start = [this, &full] {
        xmlNodePtr from = d_->current ? d_->current : d_->documentNode();
        d_->walk = State::Walk{full, from, from};
    };
    if (!d_->walk) {
        start();
    } else if (d_->walk->path != full) {
        for (const State::Walk& suspended : d_->suspended)
            if (suspended.path == d_->walk->path)
                throw Error("ReadNext(): Przeglądanie elementów " + d_->walk->path + " jest już wstrzymane.");
        d_->suspended.push_back(*d_->walk);
        start();
    }
    const std::vector<xmlNodePtr> found = d_->select(walkStep(full), "ReadNext", d_->walk->previous);
    if (!found.empty()) {
        d_->walk->previous = d_->current = found.front();
        return true;
    }
    d_->current = d_->walk->start;
    if (d_->suspended.empty()) {
        d_->walk.reset();
    } else {
        d_->walk = d_->suspended.back();
        d_->suspended.pop_back();
    }
    return false;
}

bool QsXml::selectNextElement()
{
    xmlNodePtr node = d_->current ? d_->current : d_->documentNode();
    xmlNodePtr next = node->type != XML_ATTRIBUTE_NODE ? node->children : nullptr;
    for (xmlNodePtr up = node; !next && up && up->type != XML_DOCUMENT_NODE; up = up->parent)
        next = up->next;
    if (!next)
        return false;
    d_->current = next;
    return true;
}

bool QsXml::hasCurrentNode() const
{
    return d_->current != nullptr;
}

QString QsXml::nodeName() const
{
    if (!d_->current)
        noCurrentNode("NodeName");
    return qualifiedName(d_->current);
}

QString QsXml::nodeText() const
{
    if (!d_->current)
        noCurrentNode("NodeText");
    const xmlNodePtr child = d_->current->children;
    if (d_->current->type == XML_DOCUMENT_NODE || !child || child->next || child->type != XML_TEXT_NODE)
        return {};
    return xml::text(child->content);
}

void QsXml::assignNodeText(const XmlValue& value)
{
    xmlNodePtr node = d_->current;
    if (!node)
        noCurrentNode("AssignNodeText");
    if (node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE)
        throw Error("AssignNodeText(): Element nie ma wartości węzła: " + qualifiedName(node));
    const QString text = xmlText(value);
    xml::checkCharacters(text, "AssignNodeText", qualifiedName(node));
    xml::setText(node, text);
}

QString QsXml::nodeXml() const
{
    if (!d_->current)
        noCurrentNode("NodeXml");
    return QString::fromUtf8(xml::markup(d_->current));
}

QString QsXml::nodeNamespace() const
{
    if (!d_->current)
        noCurrentNode("NodeNamespace");
    const xmlNodePtr node = d_->current;
    if ((node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns)
        return xml::text(node->ns->href);
    return {};
}

QByteArray QsXml::canonicalXml(Canonical form, const QString& path, const QStringList& inclusivePrefixes) const
{
    xmlNodePtr top = d_->documentNode();
    if (!path.isEmpty() && !(top = d_->first(path, "CanonicalXml")))
        throw Error("CanonicalXml(): Brak węzła " + path);
    const bool exclusive = form == Canonical::Exclusive || form == Canonical::ExclusiveWithComments;
    const bool comments = form == Canonical::InclusiveWithComments || form == Canonical::ExclusiveWithComments;

    std::vector<QByteArray> prefixes;
    std::vector<xmlChar*> prefixList;
    for (const QString& prefix : inclusivePrefixes)
        prefixes.push_back(prefix.toUtf8());
    for (QByteArray& prefix : prefixes)
        prefixList.push_back(reinterpret_cast<xmlChar*>(prefix.data()));
    prefixList.push_back(nullptr);

    xml::ErrorLog log;
    using Output = std::unique_ptr<xmlOutputBuffer, xml::Releaser<xmlOutputBufferClose>>;
    Output output(xmlAllocOutputBuffer(nullptr));
    const int written =
        xmlC14NExecute(d_->doc(), &visibleInCanonical, top, exclusive ? XML_C14N_EXCLUSIVE_1_0 : XML_C14N_1_0,
            exclusive ? prefixList.data() : nullptr, comments ? 1 : 0, output.get());
    if (written < 0 || !output)
        throw Error("CanonicalXml(): " + log.firstError());
    return QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(output.get())),
        qsizetype(xmlOutputBufferGetSize(output.get())));
}

} // namespace tarvo
