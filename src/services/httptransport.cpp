#include "services/httptransport.h"

#include "core/error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace tarvo::services {
namespace {

/// The proxies that the user set for the system, asked anew for each request, as a browser of the same user does.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

} // namespace

HttpTransport::HttpTransport()
    : manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager_->setProxyFactory(new SystemProxies);
}

HttpTransport::~HttpTransport() = default;

void HttpTransport::setCaCertificates(const QList<QSslCertificate>& certificates)
{
    caCertificates_ = certificates;
}

std::unique_ptr<QNetworkReply> HttpTransport::start(const HttpRequest& request)
{
    const QString scheme = request.url.scheme().toLower();
    if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw Error(QStringLiteral("Nieobsługiwany adres serwera: ") + request.url.toDisplayString());

    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(int(timeout_.count()));
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!request.contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caCertificates_)
        tls.setCaCertificates(*caCertificates_);
    networkRequest.setSslConfiguration(tls);

    QNetworkReply* reply = request.body.isEmpty() && request.method == "GET"
        ? manager_->get(networkRequest)
        : manager_->sendCustomRequest(networkRequest, request.method, request.body);
    return std::unique_ptr<QNetworkReply>(reply);
}

HttpReply HttpTransport::call(const HttpRequest& request)
{
    if (running_)
        throw Error(QStringLiteral("Poprzednie połączenie z serwerem jeszcze trwa."));
    const std::unique_ptr<QNetworkReply> reply = start(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    running_ = reply.get();
    cancelled_ = false;
    deadline.start(request.deadline.value_or(timeout_));
    if (!reply->isFinished())
        loop.exec();
    running_ = nullptr;

    if (cancelled_)
        throw Error(QStringLiteral("Połączenie z serwerem zostało przerwane."));
    if (timedOut || reply->error() == QNetworkReply::OperationCanceledError)
        throw Error(QStringLiteral("Serwer nie odpowiedział w wyznaczonym czasie: ") + request.url.host());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw Error(failureText(*reply));
    return {status.toInt(), reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), reply->readAll()};
}

void HttpTransport::cancel()
{
    if (running_) {
        cancelled_ = true;
        running_->abort();
    }
}

QString HttpTransport::failureText(QNetworkReply& reply)
{
    return QStringLiteral("Błąd połączenia z serwerem ") + reply.url().host() + QStringLiteral(":\r")
        + reply.errorString();
}

QString httpErrorText(const HttpReply& reply)
{
    return QStringLiteral("HTTP Error ") + QString::number(reply.status) + QStringLiteral(" - ") + reply.reason;
}

} // namespace tarvo::services
