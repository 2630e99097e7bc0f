/*
 * Sends SOAP calls over HTTP and turns each reply into a parsed document or an error. connect()
 * checks an address and fixes it for later calls, and soapCall() posts there. Changing the default
 * address does not move a client that is already connected until connect() runs again.
 */
#include "services/qswebservice.h"

#include "core/error.h"
#include "xml/qsxml.h"

namespace tarvo::services {

QsWebService::QsWebService(QUrl address)
    : defaultAddress_(std::move(address))
{
}

QsWebService::~QsWebService() = default;

void QsWebService::connect(const QUrl& address)
{
    const QUrl chosen = address.isEmpty() ? defaultAddress_ : address;
    const QString scheme = chosen.scheme().toLower();
    // The check comes before the assignment, so a refused address leaves the former one in use.
    if (!chosen.isValid() || chosen.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        throw Error(
            QStringLiteral("Connect(): Błąd podczas łączenia się z serwerem usług.\rNieprawidłowy adres usługi: ")
            + chosen.toDisplayString());
    address_ = chosen;
}

std::unique_ptr<QsXml> QsWebService::soapCall(const QString& operation, const QString& bodyElement)
{
    // The first call connects by itself, and may therefore raise the Connect() error.
    if (address_.isEmpty())
        connect();
    const QString envelope = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"")
        + QString::fromLatin1(soapEnvelopeNamespace) + QStringLiteral("\"><soap:Body>") + bodyElement
        + QStringLiteral("</soap:Body></soap:Envelope>");
    const HttpReply reply = transport_.call({.url = address_,
        .method = "POST",
        .contentType = "text/xml; charset=utf-8",
        .body = envelope.toUtf8(),
        .headers = {{"SOAPAction", "\"\""}}});

    auto answer = std::make_unique<QsXml>();
    bool parsed = false;
    try {
        parsed = !reply.body.trimmed().isEmpty() && answer->loadXml(QString::fromUtf8(reply.body));
    } catch (const Error&) {
        // Noted rather than raised, so that an HTML error page is reported by its HTTP status
        // below.
        parsed = false;
    }
    // SOAP 1.1 faults arrive with HTTP status 500; testing the status first would hide the fault's
    // own text.
    if (parsed) {
        answer->addSelectionNamespace(QStringLiteral("soap"), QString::fromLatin1(soapEnvelopeNamespace));
        const QString fault = QStringLiteral("/soap:Envelope/soap:Body/soap:Fault");
        if (answer->nodeExists(fault))
            throw Error(answer->getNodeText(fault + QStringLiteral("/faultstring")).text());
    }
    if (!reply.ok())
        throw Error(httpErrorText(reply));
    if (!parsed || !answer->nodeExists(QStringLiteral("/soap:Envelope/soap:Body")))
        throw Error(QStringLiteral("Nieprawidłowa odpowiedź usługi na ") + operation + u'.');
    return answer;
}

} // namespace tarvo::services
