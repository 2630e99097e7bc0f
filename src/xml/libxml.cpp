#include "xml/libxml.h"

#include "core/error.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>
#include <libxml/xpathInternals.h>

#include <climits>
#include <mutex>

namespace tarvo::xml {
namespace {

using Buffer = std::unique_ptr<xmlBuffer, Releaser<xmlBufferFree>>;

thread_local ExternalSource* innermostSource = nullptr;
xmlExternalEntityLoader libraryLoader = nullptr;

void ignoreGeneric(void*, const char*, ...) {}

/// What one parse needs to know inside the library's callbacks.
struct ParseState {
    ErrorLog* log = nullptr;
    QString refusal;
};

ParseState& stateOf(void* context)
{
    return *static_cast<ParseState*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void parserReport(void* context, xmlErrorPtr error)
{
    ErrorLog::structured(stateOf(context).log, error);
}

void refuse(void* context, const xmlChar* name)
{
    ParseState& state = stateOf(context);
    if (state.refusal.isEmpty())
        state.refusal = QString("External entity not allowed: %1").arg(text(name));
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void checkedEntityDecl(
    void* context, const xmlChar* name, int type, const xmlChar* publicId, const xmlChar* systemId, xmlChar* content)
{
    if (type == XML_INTERNAL_GENERAL_ENTITY || type == XML_INTERNAL_PARAMETER_ENTITY)
        xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
    else
        refuse(context, name);
}

void refuseUnparsedEntity(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, const xmlChar*)
{
    refuse(context, name);
}

bool isBlank(const xmlChar* content)
{
    for (; content && *content; ++content)
        if (!IS_BLANK_CH(*content))
            return false;
    return true;
}

QByteArray saved(xmlNodePtr node)
{
    Buffer buffer(xmlBufferCreate());
    xmlSaveCtxtPtr context = xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_NO_DECL);
    if (!context)
        throw Error("Brak pamięci dla dokumentu XML.");
    if (node->type == XML_DOCUMENT_NODE)
        xmlSaveDoc(context, reinterpret_cast<xmlDocPtr>(node));
    else
        xmlSaveTree(context, node);
    xmlSaveClose(context);
    return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
}

} // namespace

Document standalone(xmlNodePtr element)
{
    Document document(xmlNewDoc(BAD_CAST "1.0"));
    xmlNodePtr copy = xmlDocCopyNode(element, document.get(), 1);
    if (!copy)
        throw Error("Brak pamięci dla dokumentu XML.");
    xmlDocSetRootElement(document.get(), copy);
    if (xmlNsPtr* inScope = xmlGetNsList(element->doc, element)) {
        for (xmlNsPtr* ns = inScope; *ns; ++ns) {
            if (!(*ns)->href || !*(*ns)->href)
                continue;
            bool declared = false;
            for (xmlNsPtr own = copy->nsDef; own && !declared; own = own->next)
                declared = xmlStrEqual(own->prefix, (*ns)->prefix);
            if (!declared)
                xmlNewNs(copy, (*ns)->href, (*ns)->prefix);
        }
        xmlFree(inScope);
    }
    return document;
}

QString takeText(xmlChar* chars)
{
    const QString result = text(chars);
    xmlFree(chars);
    return result;
}

Report::Report(const xmlError& error)
    : domain(error.domain)
    , code(error.code)
    , level(error.level)
    , message(QString::fromUtf8(error.message).trimmed())
    , file(QString::fromUtf8(error.file))
    , line(error.line)
    , column(error.int2)
    , strings{QString::fromUtf8(error.str1), QString::fromUtf8(error.str2), QString::fromUtf8(error.str3)}
    , number(error.int1)
    , node(static_cast<xmlNodePtr>(error.node))
{
}

QString Report::described() const
{
    return line > 0 ? QString("%1 (wiersz %2)").arg(message).arg(line) : message;
}

ErrorLog::ErrorLog()
    : previousStructured_(xmlStructuredError)
    , previousStructuredContext_(xmlStructuredErrorContext)
    , previousGeneric_(xmlGenericError)
    , previousGenericContext_(xmlGenericErrorContext)
{
    xmlSetStructuredErrorFunc(this, &ErrorLog::structured);
    xmlSetGenericErrorFunc(nullptr, &ignoreGeneric);
}

ErrorLog::~ErrorLog()
{
    xmlSetStructuredErrorFunc(previousStructuredContext_, previousStructured_);
    xmlSetGenericErrorFunc(previousGenericContext_, previousGeneric_);
}

void ErrorLog::structured(void* log, xmlErrorPtr error)
{
    if (log && error)
        static_cast<ErrorLog*>(log)->reports_.emplace_back(*error);
}

QString ErrorLog::firstError() const
{
    for (const Report& report : reports_)
        if (report.isError())
            return report.described();
    return {};
}

void ErrorLog::clear()
{
    reports_.clear();
}

ExternalSource::ExternalSource(Lookup lookup)
    : lookup_(std::move(lookup))
    , outer_(innermostSource)
{
    // Put back in front whenever someone else in the process has set a loader of their own since.
    static std::mutex installing;
    const std::lock_guard lock(installing);
    if (xmlExternalEntityLoader current = xmlGetExternalEntityLoader(); current != &ExternalSource::load) {
        libraryLoader = current;
        xmlSetExternalEntityLoader(&ExternalSource::load);
    }
    innermostSource = this;
}

ExternalSource::~ExternalSource()
{
    innermostSource = outer_;
}

xmlParserInputPtr ExternalSource::load(const char* address, const char* id, xmlParserCtxtPtr context)
{
    ExternalSource* source = innermostSource;
    // Others in the process keep the library's own loading.
    if (!source)
        return libraryLoader ? libraryLoader(address, id, context) : nullptr;
    const QString name = QString::fromUtf8(address);
    const std::optional<QByteArray> content = source->lookup_ ? source->lookup_(name) : std::nullopt;
    if (!content || content->size() > INT_MAX) {
        source->refused_.append(name);
        return nullptr;
    }
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateMem(content->constData(), int(content->size()), XML_CHAR_ENCODING_NONE);
    if (!buffer)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    input->filename = reinterpret_cast<const char*>(xmlStrdup(BAD_CAST address));
    return input;
}

Document parse(const QByteArray& bytes, const ParseOptions& options, QString& reason, int* code)
{
    if (code)
        *code = XML_ERR_DOCUMENT_EMPTY;
    if (bytes.isEmpty() || bytes.size() > INT_MAX) {
        reason = bytes.isEmpty() ? "Document is empty" : "Document is too large";
        return {};
    }
    ExternalSource nothing;
    ErrorLog log;
    ParseState state{&log, {}};
    ParserContext context(xmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size())));
    if (!context) {
        reason = log.firstError();
        return {};
    }
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOENT | (options.utf8 ? XML_PARSE_IGNORE_ENC : 0));
    // Whatever defaults others in the process have set: never load a DTD, never validate against one.
    context->loadsubset = 0;
    context->validate = 0;
    context->_private = &state;
    context->sax->serror = &parserReport;
    context->sax->entityDecl = &checkedEntityDecl;
    context->sax->unparsedEntityDecl = &refuseUnparsedEntity;
    context->sax->externalSubset = nullptr;
    if (!options.address.isEmpty()) {
        const QByteArray address = options.address.toUtf8();
        context->input->filename = reinterpret_cast<const char*>(xmlStrdup(chars(address)));
    }
    xmlParseDocument(context.get());
    Document document(context->myDoc);
    context->myDoc = nullptr;
    if (!state.refusal.isEmpty() || !context->wellFormed || !document) {
        reason = !state.refusal.isEmpty() ? state.refusal : log.firstError();
        if (reason.isEmpty())
            reason = "Document is not well-formed";
        if (code) {
            *code = XML_ERR_USER_STOP;
            for (const Report& report : log.reports())
                if (report.isError()) {
                    *code = report.code;
                    break;
                }
        }
        return {};
    }
    if (!options.keepBlankText)
        dropBlankText(reinterpret_cast<xmlNodePtr>(document.get()));
    return document;
}

void dropBlankText(xmlNodePtr node)
{
    for (xmlNodePtr child = node->children; child;) {
        xmlNodePtr next = child->next;
        if (child->type == XML_TEXT_NODE && isBlank(child->content) && xmlNodeGetSpacePreserve(node) != 1) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE) {
            dropBlankText(child);
        }
        child = next;
    }
}

QByteArray markup(xmlNodePtr node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE: {
        const Document own = standalone(node);
        return saved(xmlDocGetRootElement(own.get()));
    }
    case XML_ATTRIBUTE_NODE:
        return saved(node).trimmed();
    default:
        return saved(node);
    }
}

XPathObject evaluate(xmlDocPtr document, xmlNodePtr context, const QString& expression,
    const std::vector<Binding>& bindings, const char* operation)
{
    ErrorLog log;
    XPathContext xpath(xmlXPathNewContext(document));
    if (!xpath)
        throw Error(QString("%1(): Brak pamięci dla wyrażenia XPath.").arg(operation));
    xpath->node = context ? context : reinterpret_cast<xmlNodePtr>(document);
    xpath->error = &ErrorLog::structured;
    xpath->userData = &log;
    for (const Binding& binding : bindings)
        xmlXPathRegisterNs(xpath.get(), chars(binding.prefix.toUtf8()), chars(binding.uri.toUtf8()));
    XPathObject result(xmlXPathEvalExpression(chars(expression.toUtf8()), xpath.get()));
    if (!result) {
        const QString reason = log.firstError();
        throw Error(
            QString("%1(): %2: %3").arg(operation, reason.isEmpty() ? "Invalid expression" : reason, expression));
    }
    return result;
}

std::vector<xmlNodePtr> nodesOf(xmlXPathObjectPtr result)
{
    std::vector<xmlNodePtr> nodes;
    if (result->type != XPATH_NODESET || !result->nodesetval)
        return nodes;
    xmlXPathNodeSetSort(result->nodesetval);
    for (int i = 0; i < result->nodesetval->nodeNr; ++i)
        if (xmlNodePtr node = result->nodesetval->nodeTab[i]; node->type != XML_NAMESPACE_DECL)
            nodes.push_back(node);
    return nodes;
}

} // namespace tarvo::xml
