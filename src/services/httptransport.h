// The one way the services reach a web server: HTTP and HTTPS requests with the peer verified and time-outs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvo::services {

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QByteArray contentType;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// The longest the whole call may take, for a large transfer; the transport's time-out when not given.
    std::optional<std::chrono::milliseconds> deadline;
};

/// An answer of the server, whatever its status.
struct HttpReply {
    int status = 0;
    QString reason;
    QByteArray body;

    bool ok() const { return status == 200; }
};

/// Only "http" and "https" addresses are taken. A server's certificate must verify against the system's
/// authorities (or those set for the transport); redirects never lead from HTTPS to plain HTTP.
class HttpTransport {
public:
    static constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(60);

    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// The longest a call may take, and the longest a transfer may stand still.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    /// The authorities that a server's certificate must lead to, in place of the system's.
    void setCaCertificates(const QList<QSslCertificate>& certificates);

    /// Sends the request and waits for the whole answer, running a local event loop so that the user-interface
    /// thread stays responsive. Raises when the server cannot be reached, the time runs out or cancel() is called.
    HttpReply call(const HttpRequest& request);
    /// Ends a running call(), which then raises; called from an event that its loop delivers.
    void cancel();

    /// Starts the request and leaves following it to the caller, who owns the reply. Raises for an address that is
    /// not taken.
    std::unique_ptr<QNetworkReply> start(const HttpRequest& request);

    /// The message for a reply that ended without an answer of the server.
    static QString failureText(QNetworkReply& reply);

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    std::chrono::milliseconds timeout_ = defaultTimeout;
    std::optional<QList<QSslCertificate>> caCertificates_;
    QNetworkReply* running_ = nullptr;
    bool cancelled_ = false;
};

/// The text of the answer's status, as the services report a status other than 200: "HTTP Error 404 - Not Found".
QString httpErrorText(const HttpReply& reply);

} // namespace tarvo::services
