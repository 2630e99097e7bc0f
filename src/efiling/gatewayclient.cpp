// HTTP posts to the gateway with Qt Network.
#include "efiling/gatewayclient.h"

#include "core/error.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace tarvo::efiling {
namespace {

/// No answer of the gateway comes near this; a larger one is no answer of the gateway.
constexpr qint64 largestAnswer = 64 * 1024 * 1024;

QString operationName(const QString& operation)
{
    return operation.left(1).toUpper() + operation.mid(1);
}

} // namespace

GatewayClient::GatewayClient(EfilingSettings settings)
    : settings_(std::move(settings))
    , network_(std::make_unique<QNetworkAccessManager>())
{
}

GatewayClient::~GatewayClient() = default;

QByteArray GatewayClient::post(QChar gate, const soap::Request& request)
{
    const QUrl address = settings_.gateAddress(gate);
    const QString name = operationName(request.operation);

    QNetworkRequest http(address);
    http.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    http.setRawHeader("SOAPAction", ("\"urn:" + request.operation + "\"").toUtf8());
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    http.setTransferTimeout(settings_.timeoutSeconds * 1000);
    if (address.scheme() == "https") {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        http.setSslConfiguration(tls);
    }

    std::unique_ptr<QNetworkReply> reply(network_->post(http, request.envelope));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > largestAnswer)
            reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(settings_.timeoutSeconds * 1000);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        throw Error(QString("%1(): Bramka %2 nie odpowiedziała w ciągu %3 s.")
                        .arg(name, address.host())
                        .arg(settings_.timeoutSeconds));
    const QByteArray body = reply->readAll();
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A SOAP fault comes with status 500 and is read as such; any other failure has no answer to read.
    if (error != QNetworkReply::NoError && !(httpStatus == 500 && !body.isEmpty()))
        throw Error(
            QString("%1(): Nie można połączyć się z bramką %2: %3").arg(name, address.host(), reply->errorString()));
    if (httpStatus != 200 && httpStatus != 500)
        throw Error(QString("%1(): Bramka odpowiedziała kodem HTTP %2.").arg(name).arg(httpStatus));
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (type.contains("html", Qt::CaseInsensitive))
        throw Error(name + "(): Bramka odpowiedziała stroną WWW zamiast komunikatu SOAP.");
    return body;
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
    if (gate != 'P' && gate != 'T')
        throw Error("niewłaściwy typ bramki");
    throw Error(operation
        + "(): Wysyłka dokumentów zbiorczych nie jest dostępna: protokół bramki dokumentów zbiorczych nie został "
          "opublikowany. Dokument nie został wysłany.");
}

} // namespace tarvo::efiling
