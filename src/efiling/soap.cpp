// Writing and reading the gateway's messages.
#include "efiling/soap.h"

#include "core/error.h"
#include "efiling/xmldsig.h"
#include "xml/qsxml.h"

namespace tarvo::efiling::soap {
namespace {

using xmldsig::escaped;

// The body goes in as markup, so callers escape any free text before they pass it. All four values
// are filled in one arg() call, so a "%1" inside the body is left alone. The default xmlns puts
// the operation and its unprefixed children in the gateway's namespace.
QByteArray envelope(const QString& operation, const QString& body)
{
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"%1\">"
                   "<soapenv:Body><%2 xmlns=\"%3\">%4</%2></soapenv:Body></soapenv:Envelope>")
        .arg(envelopeNamespace, operation, gateNamespace, body)
        .toUtf8();
}

// Does not escape the text: Base64 needs no escaping, other values go through escaped() first.
QString element(const QString& name, const QString& text)
{
    return QString("<%1>%2</%1>").arg(name, text);
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

/// The answer element of the operation, current in the document; raises for a fault and for any other text.
void openAnswer(QsXml& message, const QString& operation, const QByteArray& answer)
{
    // Only for messages: "sendDocument" is shown as "SendDocument". The response element below is
    // looked up by the unchanged operation name.
    const QString name = operation.left(1).toUpper() + operation.mid(1);
    try {
        // A parser error would mean little to the user, so it is replaced by one that names the
        // operation and tells an empty answer from a broken one.
        message.loadXml(QString::fromUtf8(answer));
    } catch (const Error&) {
        throw Error(name + "(): Bramka nie odpowiedziała komunikatem SOAP: "
            + (answer.trimmed().isEmpty() ? QString("odpowiedź jest pusta.")
                                          : QString("odpowiedź jest niepełna lub nie jest XML.")));
    }
    // These prefixes belong to the XPath expressions here; the answer may use others for the same
    // namespaces. They must be set before the first lookup.
    message.setSelectionNamespaces(QString("xmlns:soapenv='%1' xmlns:gate='%2'").arg(envelopeNamespace, gateNamespace));
    if (!message.nodeExists("/soapenv:Envelope/soapenv:Body"))
        throw Error(name + "(): Bramka nie odpowiedziała komunikatem SOAP.");
    // Checked before the response element, so that the gateway's own fault text reaches the user
    // instead of the general message below.
    if (message.nodeExists("/soapenv:Envelope/soapenv:Body/soapenv:Fault"))
        throw Error(name + "(): Bramka zgłosiła błąd: "
            + message.getNodeText("/soapenv:Envelope/soapenv:Body/soapenv:Fault/faultstring").text().trimmed());
    // Besides checking the answer, this makes the response element the current node. The relative
    // "gate:" paths in statusOf() and in both readers depend on it.
    if (!message.selectNode(QString("/soapenv:Envelope/soapenv:Body/gate:%1Response").arg(operation)))
        throw Error(name + "(): Odpowiedź bramki nie jest odpowiedzią na " + operation + '.');
}

int statusOf(const QsXml& message, const QString& operation)
{
    bool number = false;
    // toInt() gives 0 for text that is no number, so the flag is what separates a real status 0
    // from an unreadable one.
    const int status = message.getNodeText("gate:status").text().trimmed().toInt(&number);
    if (!number || !message.nodeExists("gate:statusOpis"))
        throw Error(
            operation.left(1).toUpper() + operation.mid(1) + "(): Odpowiedź bramki nie zawiera statusu dokumentu.");
    return status;
}

} // namespace

Request sendDocument(const QByteArray& document)
{
    return {"sendDocument", envelope("sendDocument", element("document", base64(document)))};
}

Request sendUnsignDocument(const QByteArray& document, const QString& signatureType)
{
    return {"sendUnsignDocument",
        envelope("sendUnsignDocument",
            element("document", base64(document)) + element("language", "pl")
                + element("signatureType", escaped(signatureType)))};
}

Request sendDocumentWithAttachment(const QByteArray& document, const QByteArray& attachment)
{
    // An empty attachment yields no element at all, rather than an empty one.
    const QString attached = attachment.isEmpty() ? QString() : element("attachment", base64(attachment));
    return {"sendDocumentWithAttachment",
        envelope("sendDocumentWithAttachment", attached + element("document", base64(document)))};
}

Request requestUpo(const QString& refId)
{
    return {"requestUPO", envelope("requestUPO", element("refId", escaped(refId)) + element("language", "pl"))};
}

SendAnswer readSendAnswer(const QString& operation, const QByteArray& answer)
{
    QsXml message;
    openAnswer(message, operation, answer);
    SendAnswer read;
    read.status = statusOf(message, operation);
    read.statusInfo = message.getNodeText("gate:statusOpis").text();
    // Unlike the status and its description, the reference number is not checked for presence
    // here.
    read.refId = message.getNodeText("gate:refId").text().trimmed();
    return read;
}

ReceiptAnswer readReceiptAnswer(const QByteArray& answer)
{
    QsXml message;
    // Must come before openAnswer() loads the text, so that whitespace in the answer is kept; the
    // receipt is then taken below without trimming.
    message.setPreserveWhitespace(true);
    openAnswer(message, "requestUPO", answer);
    ReceiptAnswer read;
    read.status = statusOf(message, "requestUPO");
    read.statusInfo = message.getNodeText("gate:statusOpis").text();
    read.upo = message.getNodeText("gate:upo").text();
    return read;
}

} // namespace tarvo::efiling::soap
