// HTTP posts to the gateway with Qt Network.
#include "efiling/gatewayclient.h"

#include "core/error.h"

#include "efiling/httppost.h"

namespace tarvo::efiling {
namespace {

// Carries SOAP requests to the gateway and hands back the answers read by the soap functions. send
// and requestUpo both go through post, which picks the address of the gate, makes the HTTP call
// and sorts out the answers that hold no SOAP message. sendCollective stays off the network and
// always raises.
QString operationName(const QString& operation)
{
    // The name opens the error messages: "sendX" becomes "SendX". An empty name stays empty.
    return operation.left(1).toUpper() + operation.mid(1);
}

} // namespace

GatewayClient::GatewayClient(EfilingSettings settings)
    : settings_(std::move(settings))
{
}

QByteArray GatewayClient::post(QChar gate, const soap::Request& request)
{
    const QUrl address = settings_.gateAddress(gate);
    const QString name = operationName(request.operation);
    const HttpAnswer answer = httpPost(address,
        {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", ("\"urn:" + request.operation + "\"").toUtf8()},
            {"User-Agent", "Tarvo"}},
        request.envelope, settings_.timeoutSeconds, name);
    // A SOAP fault comes with status 500 and is read as such; any other status has no answer to read.
    if (answer.status != 200 && !(answer.status == 500 && !answer.body.isEmpty()))
        throw Error(QString("%1(): Bramka odpowiedziała kodem HTTP %2.").arg(name).arg(answer.status));
    // httpPost gives the type in lower case, so one spelling is enough. This also catches a web
    // page that came with status 500.
    if (answer.contentType.contains("html"))
        throw Error(name + "(): Bramka odpowiedziała stroną WWW zamiast komunikatu SOAP.");
    return answer.body;
}

SendAnswer GatewayClient::send(QChar gate, const soap::Request& request)
{
    return soap::readSendAnswer(request.operation, post(gate, request));
}

ReceiptAnswer GatewayClient::requestUpo(QChar gate, const QString& refId)
{
    return soap::readReceiptAnswer(post(gate, soap::requestUpo(refId)));
}

void GatewayClient::sendCollective(const QString& operation, QChar gate)
{
    // The gate is checked first, so a wrong one gets its own message.
    if (gate != 'P' && gate != 'T')
        throw Error("niewłaściwy typ bramki");
    throw Error(operation
        + "(): Wysyłka dokumentów zbiorczych nie jest dostępna: protokół bramki dokumentów zbiorczych nie został "
          "opublikowany. Dokument nie został wysłany.");
}

} // namespace tarvo::efiling
