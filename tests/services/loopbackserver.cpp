#include "loopbackserver.h"

#include "core/files.h"
#include "support/folders.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace tarvo::test {
namespace {

/// Whether the bytes hold a whole request; fills it when they do.
bool parseRequest(const QByteArray& bytes, ReceivedRequest& request)
{
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (bytes.size() < headerEnd + 4 + length)
        return false;
    request.body = bytes.mid(headerEnd + 4, length);
    return true;
}

} // namespace

LoopbackServer::LoopbackServer(std::function<Answer(const ReceivedRequest&)> handler, Security security)
    : handler_(std::move(handler))
    , security_(security)
{
    if (security == Security::Tls) {
        auto tlsServer = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate());
        tls.setPrivateKey(
            QSslKey(readFile(sourceFile(QStringLiteral("tests/services/fixtures/loopback.key"))), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        tlsServer->setSslConfiguration(tls);
        server_ = std::move(tlsServer);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // A TLS server hands its connections over once they are encrypted; a plain one at once.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            serve(socket);
    });
    if (!server_->listen(QHostAddress::LocalHost))
        throw std::runtime_error("the loopback server cannot listen");
}

LoopbackServer::~LoopbackServer() = default;

QUrl LoopbackServer::url(const QString& path) const
{
    QUrl url;
    url.setScheme(security_ == Security::Tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(server_->serverPort());
    url.setPath(path);
    return url;
}

QSslCertificate LoopbackServer::certificate()
{
    return QSslCertificate(readFile(sourceFile(QStringLiteral("tests/services/fixtures/loopback.crt"))));
}

void LoopbackServer::serve(QTcpSocket* socket)
{
    socket->setParent(server_.get());
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        ReceivedRequest request;
        if (!parseRequest(*received, request))
            return;
        received->clear();
        requests_.append(request);
        const Answer answer = handler_(request);
        if (answer.silent)
            return;
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
        if (!answer.contentType.isEmpty())
            bytes += "Content-Type: " + answer.contentType + "\r\n";
        for (const auto& [name, value] : answer.headers)
            bytes += name + ": " + value + "\r\n";
        bytes += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(bytes + answer.body);
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

QMap<QString, QString> formFields(const QByteArray& body)
{
    QMap<QString, QString> fields;
    for (const auto& [name, value] : QUrlQuery(QString::fromUtf8(body)).queryItems(QUrl::FullyDecoded))
        fields.insert(name, value);
    return fields;
}

} // namespace tarvo::test
