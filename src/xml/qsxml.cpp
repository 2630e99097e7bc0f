/*
 * Loads, builds, edits and writes one XML document as a libxml2 tree held by the shared state.
 * Loading parses into a separate document and swaps it in whole, while the builder methods hang
 * new nodes under the current element and move that position and the indentation level along. The
 * state's raw node pointers aim into the tree it owns, so they are cleared before the document is
 * swapped and moved upwards before a subtree is freed. The subclass hooks frame this: setData runs
 * before the tree is written out, getData after a load, clearData after emptying.
 */
#include "xml/qsxmlstate.h"

#include "core/error.h"
#include "core/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/xmlsave.h>

namespace tarvo {
namespace {

using xml::chars;

constexpr xmlChar carriageReturn[] = "\r";

// An allocated document without a root stands for "nothing loaded", so callers get a usable
// document or an Error, not null.
xml::Document emptyDocument()
{
    xml::Document document(xmlNewDoc(BAD_CAST "1.0"));
    if (!document)
        throw Error("Nie można utworzyć instancji parsera XML: libxml2");
    return document;
}

QString nativeName(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

void checkName(const QString& name, const char* operation)
{
    // The validator returns 0 for a valid name, and its second argument of 0 refuses blanks around
    // it. The temporary UTF-8 bytes live until the end of the full expression, which is long
    // enough for the call.
    if (xmlValidateQName(chars(name.toUtf8()), 0) != 0)
        throw Error(QString("%1(): Nieprawidłowa nazwa w XML: \"%2\"").arg(operation, name));
}

// The level may be below zero, because closeElement lowers it even when no node is current; such a
// level gives no blanks.
QString blanks(int level)
{
    return QString(qMax(level, 0), u' ');
}

// The text is taken literally, so "&" and "<" are stored as they are and escaped when written out.
// When the parent's last child is already a text node, the library merges the new one into it and
// frees it, so do not keep a pointer to the added node.
void appendText(xmlNodePtr parent, const QString& text)
{
    xmlAddChild(parent, xmlNewDocText(parent->doc, chars(text.toUtf8())));
}

/// The namespace of an element about to be added under the parent (null for the document), declared where the
/// rules of namespaces in XML need it: a prefix that is not in scope with that URI, or a default namespace other
/// than the one in scope (an element in no namespace under a default one gets xmlns="").
void placeInNamespace(
    xmlNodePtr element, xmlNodePtr parent, const QString& prefix, const QString& uri, const char* operation)
{
    xmlDocPtr document = element->doc;
    const QByteArray uriBytes = uri.toUtf8();
    if (!prefix.isEmpty()) {
        const QByteArray prefixBytes = prefix.toUtf8();
        xmlNsPtr inScope = parent ? xmlSearchNs(document, parent, chars(prefixBytes)) : nullptr;
        // A prefix without a URI can only refer to a declaration made higher up; there is nothing
        // to declare it with.
        if (uri.isEmpty()) {
            if (!inScope)
                throw Error(QString("%1(): Nieznany prefiks przestrzeni nazw: %2").arg(operation, prefix));
            xmlSetNs(element, inScope);
        } else if (inScope && xmlStrEqual(inScope->href, chars(uriBytes))) {
            xmlSetNs(element, inScope);
        } else {
            // The prefix is unbound or bound to another URI here, so a declaration on the element
            // itself hides the outer one for this subtree only.
            xmlSetNs(element, xmlNewNs(element, chars(uriBytes), chars(prefixBytes)));
        }
        return;
    }
    xmlNsPtr inScope = parent ? xmlSearchNs(document, parent, nullptr) : nullptr;
    const QString defaultInScope = inScope ? xml::text(inScope->href) : QString();
    // With "urn:a" as the default in scope, "urn:a" reuses that declaration, "" adds xmlns="" and
    // "urn:b" adds a new default. With no default in scope, an empty URI matches the empty text
    // and the element stays in no namespace.
    if (uri == defaultInScope)
        xmlSetNs(element, uri.isEmpty() ? nullptr : inScope);
    else if (uri.isEmpty())
        xmlNewNs(element, BAD_CAST "", nullptr);
    else
        xmlSetNs(element, xmlNewNs(element, chars(uriBytes), nullptr));
}

/// The encoding that the document's XML declaration names; UTF-8 without one.
QString declaredEncoding(xmlDocPtr document)
{
    // The declaration is looked for as a processing instruction named "xml" at the head of the
    // tree, which is the form addXmlPi gives it. From version='1.0' encoding='ISO-8859-2' the
    // expression captures ISO-8859-2.
    const xmlNodePtr first = document->children;
    if (!first || first->type != XML_PI_NODE || !xmlStrEqual(first->name, BAD_CAST "xml"))
        return "UTF-8";
    static const QRegularExpression encoding(R"(encoding\s*=\s*['"]([^'"]*)['"])");
    const QRegularExpressionMatch match = encoding.match(xml::text(first->content));
    return match.hasMatch() ? match.captured(1) : QString("UTF-8");
}

QByteArray documentBytes(xmlDocPtr document, const QString& encoding)
{
    using Buffer = std::unique_ptr<xmlBuffer, xml::Releaser<xmlBufferFree>>;
    Buffer buffer(xmlBufferCreate());
    // The declaration is a node of the tree, so the library is told not to write one of its own;
    // otherwise the output could carry two. A null context is how an unknown encoding shows
    // itself.
    xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer.get(), encoding.toUtf8().constData(), XML_SAVE_NO_DECL);
    if (!context)
        throw Error("Nieznane kodowanie: " + encoding);
    const long written = xmlSaveDoc(context, document);
    // Closing flushes the remaining output into the buffer and frees the context, so it comes
    // before the buffer is read and before the failure check can throw.
    xmlSaveClose(context);
    if (written < 0)
        throw Error("Nie można zapisać dokumentu w kodowaniu " + encoding);
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
}

// The name is pasted between single quotes by addXmlPi; allowing only letters, digits, dots,
// underscores and hyphens keeps a quote from ending the value early.
bool isEncodingName(const QString& encoding)
{
    static const QRegularExpression name("^[A-Za-z][A-Za-z0-9._-]*$");
    return name.match(encoding).hasMatch();
}

} // namespace

namespace xml {

// Walks the UTF-16 units and throws at the first character outside the range of XML 1.0. Tab, line
// feed and carriage return are the only control characters below U+0020 that pass. Callers run it
// before they store the text, so a refused value does not enter the tree.
void checkCharacters(const QString& text, const char* operation, const QString& where)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        char32_t character = unit;
        bool allowed = unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit < 0xD800)
            || (unit >= 0xE000 && unit <= 0xFFFD);
        // A surrogate is refused alone but accepted as a pair: D83D followed by DE00 is U+1F600,
        // and the extra step skips the second half. A high surrogate at the end of the text has no
        // partner and is refused.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            allowed = true;
            ++i;
        }
        // The caller's text is filled in last, so a "%1" inside it is not taken for a placeholder.
        // A vertical tab is reported as U+000B.
        if (!allowed)
            throw Error(QString("%1(): Znak, którego nie może zawierać dokument XML (U+%2), w: %3")
                            .arg(operation)
                            .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, u'0'))
                            .arg(where));
    }
}

// A document node is read through its root element, and an empty document gives empty text. The
// library allocates the content string, and takeText takes it over.
QString textOf(xmlNodePtr node)
{
    if (node->type == XML_DOCUMENT_NODE) {
        const xmlNodePtr root = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(node));
        return root ? textOf(root) : QString();
    }
    return takeText(xmlNodeGetContent(node));
}

// Replaces the content of a node according to its type, without checking the characters. For an
// element, all child nodes are freed, so a caller must first move the state's pointers out of them
// with forgetBelow, as setTag does.
void setText(xmlNodePtr node, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    switch (node->type) {
    case XML_ATTRIBUTE_NODE:
        // An attribute is set again through its owner element under the same name and namespace,
        // which replaces the value it had.
        xmlSetNsProp(node->parent, node->ns, node->name, chars(bytes));
        break;
    case XML_ELEMENT_NODE:
        while (node->children) {
            xmlNodePtr child = node->children;
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
        appendText(node, value);
        break;
    default:
        // Text, CDATA, comments and processing instructions hold their content as it stands.
        xmlNodeSetContent(node, nullptr);
        xmlNodeAddContent(node, chars(bytes));
        break;
    }
}

} // namespace xml

QsXml::State::State()
    : document(emptyDocument())
{
}

void QsXml::State::replace(xml::Document next)
{
    // These pointers lead into the old document, which the assignment below frees, so they are
    // dropped first. The indentation level and the default namespace stay as they were.
    current = nullptr;
    walk.reset();
    suspended.clear();
    document = std::move(next);
}

// The current node need not be an element: it may be a text node, or the document itself once
// closeElement has left the root. Methods that add content go through this check.
xmlNodePtr QsXml::State::currentElement(const char* operation) const
{
    if (!current || current->type != XML_ELEMENT_NODE)
        throw Error(QString("%1(): Brak bieżącego elementu dokumentu XML.").arg(operation));
    return current;
}

// Must run before the children of the node are freed: the current node and the positions of the
// running and suspended walks that lie below it are moved to the node itself. A pointer to the
// node itself is left alone, as the search begins at the parent of the pointer, so a caller that
// frees the node too has to deal with that case.
void QsXml::State::forgetBelow(xmlNodePtr node)
{
    const auto below = [node](xmlNodePtr other) {
        for (xmlNodePtr up = other ? other->parent : nullptr; up; up = up->parent)
            if (up == node)
                return true;
        return false;
    };
    const auto rescue = [&](xmlNodePtr& pointer) {
        if (below(pointer))
            pointer = node;
    };
    rescue(current);
    if (walk) {
        rescue(walk->start);
        rescue(walk->previous);
    }
    for (Walk& each : suspended) {
        rescue(each.start);
        rescue(each.previous);
    }
}

QsXml::QsXml()
    : d_(std::make_unique<State>())
{
}

QsXml::~QsXml() = default;

bool QsXml::loadXml(const QString& source)
{
    // Emptied before parsing, so that a throw below leaves an empty document instead of the former
    // one.
    d_->replace(emptyDocument());
    QString reason;
    xml::Document parsed =
        xml::parse(source.toUtf8(), {.keepBlankText = d_->preserveWhitespace, .utf8 = true, .address = {}}, reason);
    if (!parsed)
        throw Error("Błąd podczas odczytu danych XML: " + reason);
    d_->replace(std::move(parsed));
    getData();
    return true;
}

bool QsXml::loadFile(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        throw Error("Brak pliku: " + nativeName(file));
    d_->replace(emptyDocument());
    QString reason;
    xml::Document parsed;
    // A failure to read is turned into a reason like a failure to parse, so both end in the one
    // message below, which names the file.
    try {
        parsed =
            xml::parse(readFile(file), {.keepBlankText = d_->preserveWhitespace, .utf8 = false, .address = {}}, reason);
    } catch (const Error& error) {
        reason = error.message();
    }
    if (!parsed)
        throw Error(QString("Błąd podczas odczytu pliku %1: %2").arg(nativeName(file), reason));
    d_->replace(std::move(parsed));
    getData();
    return true;
}

void QsXml::loadNew()
{
    d_->replace(emptyDocument());
    clearData();
}

QString QsXml::getXml()
{
    // The hook comes first because a subclass may put its data, even the root element, into the
    // tree here.
    setData();
    const xmlNodePtr root = xmlDocGetRootElement(d_->doc());
    if (!root)
        throw Error("GetXml(): Dokument XML nie ma elementu głównego.");
    return QString::fromUtf8(xml::markup(root));
}

void QsXml::save(const QString& file, const QString& encoding)
{
    if (file.isEmpty())
        throw Error("Brak podaje nazwy pliku.");
    setData();
    try {
        // The encoding reaches the output only through the declaration: it is stored in the tree
        // here and read back by declaredEncoding below, so this step has to come first.
        if (!encoding.isEmpty())
            addXmlPi(encoding);
        if (!xmlDocGetRootElement(d_->doc()))
            throw Error("Dokument XML nie ma elementu głównego.");
        xml::ErrorLog log;
        // The bytes are complete before writeFile is called, so a document that cannot be
        // serialised does not touch the file. The log lives until the end of the block and keeps
        // the library from printing its messages meanwhile.
        writeFile(file, documentBytes(d_->doc(), declaredEncoding(d_->doc())));
    } catch (const Error& error) {
        throw Error(QString("Błąd podczas zapisu do pliku: %1\r%2").arg(nativeName(file), error.message()));
    }
}

void QsXml::addXmlPi(const QString& encoding)
{
    if (!encoding.isEmpty() && !isEncodingName(encoding))
        throw Error("AddXmlPi(): Nieprawidłowa nazwa kodowania: " + encoding);
    QString data = "version='1.0'";
    if (!encoding.isEmpty())
        data += " encoding='" + encoding + "'";
    xmlNodePtr declaration = xmlNewDocPI(d_->doc(), BAD_CAST "xml", chars(data.toUtf8()));
    xmlNodePtr first = d_->doc()->children;
    if (first && first->type == XML_PI_NODE) {
        // The old node is about to be freed, so a current node below it or equal to it must not
        // survive. Replacing only unlinks the node; freeing it is a separate step.
        d_->forgetBelow(first);
        if (d_->current == first)
            d_->current = nullptr;
        xmlReplaceNode(first, declaration);
        xmlFreeNode(first);
    } else if (first) {
        xmlAddPrevSibling(first, declaration);
    } else {
        xmlAddChild(d_->documentNode(), declaration);
    }
}

// Builds the new document aside and swaps it in at the end, so an invalid name or unknown prefix
// leaves the present one untouched. The root is attached before its namespace is settled, so the
// new document owns and frees it if that step throws.
void QsXml::createDocument(const QString& name, const QString& nameSpace)
{
    checkName(name, "CreateDocument");
    xml::Document next = emptyDocument();
    const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) : QString();
    const QString local = name.section(u':', -1);
    xmlNodePtr root = xmlNewDocNode(next.get(), nullptr, chars(local.toUtf8()), nullptr);
    xmlDocSetRootElement(next.get(), root);
    placeInNamespace(root, nullptr, prefix, nameSpace.isEmpty() ? d_->defaultNamespace : nameSpace, "CreateDocument");
    d_->replace(std::move(next));
    d_->current = root;
    // Children of the root are indented by one blank.
    d_->level = 1;
}

// Adds the element on a line of its own and makes it current. Just after createDocument the level
// is 1, so the first element follows "\r" and one blank, and its own children follow "\r" and two.
// Each call is meant to be matched by closeElement, which takes back both the level and the
// position.
void QsXml::addElement(const QString& name, const QString& nameSpace)
{
    checkName(name, "AddElement");
    xmlNodePtr parent = d_->currentElement("AddElement");
    appendText(parent, "\r" + blanks(d_->level));
    const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) : QString();
    xmlNodePtr element = xmlNewDocNode(d_->doc(), nullptr, chars(name.section(u':', -1).toUtf8()), nullptr);
    xmlAddChild(parent, element);
    placeInNamespace(element, parent, prefix, nameSpace.isEmpty() ? d_->defaultNamespace : nameSpace, "AddElement");
    d_->current = element;
    ++d_->level;
}

// Adds a complete element with its text; the current node and the level stay as they were, so no
// closeElement belongs to it. The value is converted and checked before the tree is touched.
void QsXml::addTextElement(const QString& name, const XmlValue& value, const QString& nameSpace)
{
    checkName(name, "AddTextElement");
    const QString text = xmlText(value);
    xml::checkCharacters(text, "AddTextElement", name);
    xmlNodePtr parent = d_->currentElement("AddTextElement");
    xmlAddChild(parent, xmlNewDocText(d_->doc(), carriageReturn));
    appendText(parent, blanks(d_->level));
    const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) : QString();
    xmlNodePtr element = xmlNewDocNode(d_->doc(), nullptr, chars(name.section(u':', -1).toUtf8()), nullptr);
    xmlAddChild(parent, element);
    try {
        placeInNamespace(
            element, parent, prefix, nameSpace.isEmpty() ? d_->defaultNamespace : nameSpace, "AddTextElement");
    } catch (...) {
        // The element already hangs in the tree, so it is unlinked before it is freed; otherwise
        // the parent would keep a pointer to freed memory.
        xmlUnlinkNode(element);
        xmlFreeNode(element);
        throw;
    }
    appendText(element, text);
}

namespace {

/// The first element of that local name among the children of the document element; none without one.
xmlNodePtr tagElement(xmlDocPtr document, const QString& name, const char* operation)
{
    const QByteArray bytes = name.toUtf8();
    // This kind of name has no colon or slash, so prefixed names and paths raise even when the
    // document is empty. Element names in the tree are stored without their prefix, so the
    // comparison below ignores namespaces.
    if (xmlValidateNCName(chars(bytes), 0) != 0)
        throw Error(QString("%1(): Nieprawidłowa nazwa w XML: \"%2\"").arg(operation, name));
    const xmlNodePtr root = document ? xmlDocGetRootElement(document) : nullptr;
    for (xmlNodePtr child = root ? root->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, chars(bytes)))
            return child;
    return nullptr;
}

} // namespace

QString QsXml::getTag(const QString& name) const
{
    const xmlNodePtr element = tagElement(d_->doc(), name, "GetTag");
    return element ? xml::textOf(element) : QString();
}

void QsXml::setTag(const QString& name, const QString& value)
{
    xmlNodePtr element = tagElement(d_->doc(), name, "SetTag");
    xml::checkCharacters(value, "SetTag", name);
    if (element) {
        // Setting the text frees the children of the element, so the state's pointers have to
        // leave them first.
        d_->forgetBelow(element);
        xml::setText(element, value);
        return;
    }
    const xmlNodePtr root = d_->doc() ? xmlDocGetRootElement(d_->doc()) : nullptr;
    if (!root)
        throw Error("SetTag(): Brak dokumentu XML.");
    // A new entry goes last, on a line of its own before the line that closes the document element, in the
    // namespace of the document element.
    const xmlNodePtr indent = xmlNewDocText(d_->doc(), chars(("\r" + blanks(1)).toUtf8()));
    element = xmlNewDocNode(d_->doc(), root->ns, chars(name.toUtf8()), nullptr);
    // The text is added separately because the content argument of the call above would interpret
    // entity references; this way "&amp;" in a value stays those five characters.
    appendText(element, value);
    const xmlNodePtr closing = root->last;
    // The blank text before the closing tag is kept as the last line: root content "\r <a/>\r"
    // becomes "\r <a/>\r <b/>\r". Without such text the line break is added after the new element.
    if (closing && closing->type == XML_TEXT_NODE && xmlIsBlankNode(closing)) {
        // The element first: a text node put next to another text node is merged into it.
        xmlAddPrevSibling(closing, element);
        xmlAddPrevSibling(element, indent);
    } else {
        xmlAddChild(root, indent);
        xmlAddChild(root, element);
        appendText(root, QStringLiteral("\r"));
    }
}

void QsXml::addText(const XmlValue& value)
{
    const QString text = xmlText(value);
    xmlNodePtr element = d_->currentElement("AddText");
    xml::checkCharacters(text, "AddText", xml::text(element->name));
    appendText(element, text);
}

void QsXml::addAttribute(const QString& name, const XmlValue& value)
{
    checkName(name, "AddAttribute");
    const QString text = xmlText(value);
    xml::checkCharacters(text, "AddAttribute", name);
    xmlNodePtr element = d_->currentElement("AddAttribute");
    const QByteArray bytes = text.toUtf8();
    const QString prefix = name.contains(u':') ? name.section(u':', 0, 0) : QString();
    const QString local = name.section(u':', -1);

    // The library keeps namespace declarations apart from attributes, so they are handled here.
    // "xmlns" leaves the prefix empty and means the default namespace; "xmlns:etd" declares "etd".
    if (name == u"xmlns" || prefix == u"xmlns") {
        const QByteArray declared = prefix.isEmpty() ? QByteArray() : local.toUtf8();
        const xmlChar* declaredPrefix = prefix.isEmpty() ? nullptr : chars(declared);
        // Repeating a declaration that the element already carries is accepted and changes
        // nothing; the same prefix with another URI raises, as it would alter the names already
        // bound to it.
        for (xmlNsPtr own = element->nsDef; own; own = own->next) {
            if (!xmlStrEqual(own->prefix, declaredPrefix))
                continue;
            if (!xmlStrEqual(own->href, chars(bytes)))
                throw Error(QString("AddAttribute(): Deklaracja %1 jest sprzeczna z przestrzenią nazw elementu: %2")
                                .arg(name, text));
            return;
        }
        if (prefix.isEmpty()) {
            // The default namespace of an element is the one it was made in.
            const QString own = element->ns && !element->ns->prefix ? xml::text(element->ns->href) : QString();
            if (own != text)
                throw Error(QString("AddAttribute(): Deklaracja %1 jest sprzeczna z przestrzenią nazw elementu: %2")
                                .arg(name, text));
        }
        xmlNewNs(element, chars(bytes), declaredPrefix);
        return;
    }
    if (prefix.isEmpty()) {
        // An attribute without a prefix is in no namespace, whatever default is in scope. Setting
        // a name again replaces its value.
        xmlSetNsProp(element, nullptr, chars(local.toUtf8()), chars(bytes));
        return;
    }
    // The search starts at the element itself, so a prefix declared on it by an earlier "xmlns:p"
    // call is found; the declaration has to come before the attributes that use it.
    xmlNsPtr ns = xmlSearchNs(d_->doc(), element, chars(prefix.toUtf8()));
    if (!ns)
        throw Error(QString("AddAttribute(): Nieznany prefiks przestrzeni nazw: %1").arg(prefix));
    xmlSetNsProp(element, ns, chars(local.toUtf8()), chars(bytes));
}

// The level drops before the line break is written, so the closing tag lines up with its opening
// tag. With inLine the break is left out, which keeps it out of the content of an element holding
// text. Closing the root makes the document node current, and closing once more leaves no current
// node.
void QsXml::closeElement(bool inLine)
{
    --d_->level;
    if (!d_->current)
        return;
    if (!inLine && d_->current->type == XML_ELEMENT_NODE)
        appendText(d_->current, "\r" + blanks(d_->level));
    d_->current = d_->current->parent;
}

void QsXml::addXmlElement(const QString& xml)
{
    if (xml.trimmed().isEmpty())
        return;
    xmlNodePtr parent = d_->currentElement("AddXmlElement");
    QString reason;
    const xml::Document fragment =
        xml::parse(xml.toUtf8(), {.keepBlankText = d_->preserveWhitespace, .utf8 = true, .address = {}}, reason);
    if (!fragment)
        throw Error("AddXmlElement(): Błąd podczas odczytu danych XML: " + reason);
    // The fragment frees its own nodes at the end of this method, so a deep copy made for this
    // document is attached instead. It is made before the indentation is added, so a failed copy
    // leaves the tree unchanged.
    xmlNodePtr copy = xmlDocCopyNode(xmlDocGetRootElement(fragment.get()), d_->doc(), 1);
    if (!copy)
        throw Error("AddXmlElement(): Brak pamięci dla dokumentu XML.");
    xmlAddChild(parent, xmlNewDocText(d_->doc(), carriageReturn));
    appendText(parent, blanks(d_->level));
    xmlAddChild(parent, copy);
}

// Takes effect for elements created later without a namespace of their own, prefixed ones
// included; nodes already in the tree keep theirs.
void QsXml::setDefaultNamespace(const QString& uri)
{
    d_->defaultNamespace = uri;
}

QString QsXml::defaultNamespace() const
{
    return d_->defaultNamespace;
}

int QsXml::poziom() const
{
    return d_->level;
}

bool QsXml::preserveWhitespace() const
{
    return d_->preserveWhitespace;
}

// Read when text is parsed, so it affects later loads and addXmlElement calls, not the tree
// already held.
void QsXml::setPreserveWhitespace(bool preserve)
{
    d_->preserveWhitespace = preserve;
}

} // namespace tarvo
