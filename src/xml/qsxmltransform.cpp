// XSLT of QsXml, kept from reading or writing anything outside the two documents.
#include "xml/qsxmlstate.h"

#include "core/error.h"

#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>

namespace tarvo {
namespace {

using Stylesheet = std::unique_ptr<xsltStylesheet, xml::Releaser<xsltFreeStylesheet>>;
using TransformContext = std::unique_ptr<xsltTransformContext, xml::Releaser<xsltFreeTransformContext>>;
using SecurityPrefs = std::unique_ptr<xsltSecurityPrefs, xml::Releaser<xsltFreeSecurityPrefs>>;

constexpr auto xsltNamespace = "http://www.w3.org/1999/XSL/Transform";

void collectMessage(void* messages, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    *static_cast<QString*>(messages) += QString::fromUtf8(text);
}

/// The stylesheet library reports through a handler of its own: it goes to the messages while this lives.
class StylesheetMessages {
public:
    StylesheetMessages()
        : previous_(xsltGenericError)
        , previousContext_(xsltGenericErrorContext)
    {
        xsltSetGenericErrorFunc(&text, &collectMessage);
    }
    ~StylesheetMessages() { xsltSetGenericErrorFunc(previousContext_, previous_); }
    StylesheetMessages(const StylesheetMessages&) = delete;
    StylesheetMessages& operator=(const StylesheetMessages&) = delete;

    QString text;

private:
    xmlGenericErrorFunc previous_;
    void* previousContext_;
};

[[noreturn]] void fail(const QString& reason)
{
    throw Error("Transform(): " + reason.trimmed());
}

} // namespace

QString QsXml::transform(const QString& xslt) const
{
    QString reason;
    xml::Document sheet = xml::parse(xslt.toUtf8(), {.keepBlankText = true, .utf8 = true, .address = {}}, reason);
    if (!sheet)
        fail("Błąd podczas odczytu arkusza XSLT: " + reason);
    const xml::XPathObject linked =
        xml::evaluate(sheet.get(), nullptr, "//x:import | //x:include", {{"x", xsltNamespace}}, "Transform");
    if (!xml::nodesOf(linked.get()).empty())
        fail("Arkusz XSLT nie może dołączać innych arkuszy.");

    xml::ExternalSource nothing;
    xml::ErrorLog log;
    StylesheetMessages messages;
    Stylesheet style(xsltParseStylesheetDoc(sheet.get()));
    if (!style)
        fail("Nieprawidłowy arkusz XSLT: " + messages.text + log.firstError());
    sheet.release(); // the stylesheet owns it now

    xmlNodePtr node = d_->current ? d_->current : d_->documentNode();
    xml::Document input =
        node->type == XML_ELEMENT_NODE ? xml::standalone(node) : xml::Document(xmlCopyDoc(d_->doc(), 1));
    TransformContext context(xsltNewTransformContext(style.get(), input.get()));
    SecurityPrefs prefs(xsltNewSecurityPrefs());
    if (!input || !context || !prefs)
        fail("Brak pamięci dla przekształcenia.");
    for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
             XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(prefs.get(), option, xsltSecurityForbid);
    xsltSetCtxtSecurityPrefs(prefs.get(), context.get());
    xsltSetTransformErrorFunc(context.get(), &messages.text, &collectMessage);

    const xml::Document result(
        xsltApplyStylesheetUser(style.get(), input.get(), nullptr, nullptr, nullptr, context.get()));
    if (!result || context->state != XSLT_STATE_OK)
        fail("Błąd przekształcenia XSLT: " + messages.text + log.firstError());
    xmlChar* output = nullptr;
    int size = 0;
    if (xsltSaveResultToString(&output, &size, result.get(), style.get()) < 0)
        fail("Błąd zapisu wyniku przekształcenia XSLT.");
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(output), size);
    xmlFree(output);
    return text;
}

} // namespace tarvo
