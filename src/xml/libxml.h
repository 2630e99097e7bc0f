// The XML library as this folder uses it: owned handles, safe parsing, errors kept per operation.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvo::xml {

template <auto release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle* handle) const
    {
        release(handle);
    }
};

using Document = std::unique_ptr<xmlDoc, Releaser<xmlFreeDoc>>;
using ParserContext = std::unique_ptr<xmlParserCtxt, Releaser<xmlFreeParserCtxt>>;
using XPathContext = std::unique_ptr<xmlXPathContext, Releaser<xmlXPathFreeContext>>;
using XPathObject = std::unique_ptr<xmlXPathObject, Releaser<xmlXPathFreeObject>>;
using Node = std::unique_ptr<xmlNode, Releaser<xmlFreeNode>>;

inline const xmlChar* chars(const QByteArray& utf8)
{
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

inline QString text(const xmlChar* chars)
{
    return chars ? QString::fromUtf8(reinterpret_cast<const char*>(chars)) : QString();
}

/// Takes over a string that the library allocated.
QString takeText(xmlChar* chars);

/// What the library reported, copied out of its own record, which lives only as long as the report.
struct Report {
    int domain = 0;
    int code = 0;
    xmlErrorLevel level = XML_ERR_NONE;
    QString message;
    QString file;
    int line = 0;
    int column = 0;
    QStringList strings;
    int number = 0;
    /// The node that the report is about, in the document being worked on; may be null.
    xmlNodePtr node = nullptr;

    explicit Report(const xmlError& error);
    bool isError() const { return level >= XML_ERR_ERROR; }
    /// The message with the line that it names.
    QString described() const;
};

/// Collects what the library reports while it lives, and keeps the library's process-wide handlers from printing it;
/// the handlers that were there come back when it goes.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    static void structured(void* log, xmlErrorPtr error);

    /// Every error and warning, in the order reported.
    const std::vector<Report>& reports() const { return reports_; }
    /// The first error (warnings do not count), described; empty when there was none.
    QString firstError() const;
    void clear();

private:
    std::vector<Report> reports_;
    xmlStructuredErrorFunc previousStructured_;
    void* previousStructuredContext_;
    xmlGenericErrorFunc previousGeneric_;
    void* previousGenericContext_;
};

/// Whatever the library is about to read from outside a text it was given (a DTD, an entity, an included schema)
/// goes through the innermost live source on this thread; there is always one while this folder parses, so nothing
/// is read on a document's say-so. A source that returns nothing refuses the address.
class ExternalSource {
public:
    using Lookup = std::function<std::optional<QByteArray>(const QString& address)>;

    explicit ExternalSource(Lookup lookup = {});
    ~ExternalSource();
    ExternalSource(const ExternalSource&) = delete;
    ExternalSource& operator=(const ExternalSource&) = delete;

    /// The addresses asked for and refused, in order.
    const QStringList& refused() const { return refused_; }

private:
    static xmlParserInputPtr load(const char* address, const char* id, xmlParserCtxtPtr context);

    Lookup lookup_;
    QStringList refused_;
    ExternalSource* outer_;
};

struct ParseOptions {
    bool keepBlankText = false;
    /// The bytes are UTF-8 whatever an XML declaration says: they came from text, not from a file.
    bool utf8 = false;
    /// The base address of the document; relative references inside it are resolved against it.
    QString address;
};

/// Parses a document that may come from anyone: no network, no DTD loaded, no external entity (its declaration
/// refuses the document), internal entities replaced within the library's limits on expansion. Raises nothing: a
/// document that does not parse gives null, the reason and, when asked for, the library's number for it.
Document parse(const QByteArray& bytes, const ParseOptions& options, QString& reason, int* code = nullptr);

/// Removes the text nodes of blanks alone below the node, but where xml:space says to keep them.
void dropBlankText(xmlNodePtr node);

/// A copy of the element in a document of its own, with every namespace in scope declared on it.
Document standalone(xmlNodePtr element);

/// The node in UTF-8 markup; an element carries every namespace that is in scope for it, so that its text reads on
/// its own. The document gives all its top-level nodes.
QByteArray markup(xmlNodePtr node);

/// The namespace declarations in scope, prefix to URI; empty prefix for the default namespace.
struct Binding {
    QString prefix;
    QString uri;
};

/// Evaluates an XPath expression relative to the node, with the bindings (later ones win); raises the library's
/// message, after the operation's name, when the expression is malformed.
XPathObject evaluate(xmlDocPtr document, xmlNodePtr context, const QString& expression,
    const std::vector<Binding>& bindings, const char* operation);

/// The nodes of a node-set result in document order; empty for any other result.
std::vector<xmlNodePtr> nodesOf(xmlXPathObjectPtr result);

} // namespace tarvo::xml
