// A small web server on the loopback interface that answers the services' requests in tests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace tarvo::test {

struct ReceivedRequest {
    QByteArray method;
    /// The path and query as sent.
    QByteArray target;
    /// Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    QUrl url() const { return QUrl(QString::fromUtf8(target)); }
};

struct Answer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray contentType = "application/xml; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// Never answer: the connection stays open until the client gives up.
    bool silent = false;
};

/// Answers every request with what the handler gives, and keeps the requests. Its events are delivered by whatever
/// event loop runs, such as the local loop of a waiting call.
class LoopbackServer {
public:
    enum class Security { Plain, Tls };

    explicit LoopbackServer(std::function<Answer(const ReceivedRequest&)> handler, Security security = Security::Plain);
    ~LoopbackServer();

    /// The server's address with this path: "http://127.0.0.1:port/path", or "https://" for a TLS server.
    QUrl url(const QString& path = QStringLiteral("/")) const;
    const QList<ReceivedRequest>& requests() const { return requests_; }

    /// The certificate that a TLS server shows, which a client must be told to trust.
    static QSslCertificate certificate();

private:
    void serve(QTcpSocket* socket);

    std::function<Answer(const ReceivedRequest&)> handler_;
    std::unique_ptr<QTcpServer> server_;
    Security security_;
    QList<ReceivedRequest> requests_;
};

/// A form-encoded body read back into its fields.
QMap<QString, QString> formFields(const QByteArray& body);

} // namespace tarvo::test
