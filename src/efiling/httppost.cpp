// A small HTTP/1.1 client: the request with "Connection: close", and an answer of a given length, chunked, or up to
// the close of the connection.
#include "efiling/httppost.h"

#include "core/error.h"

#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <optional>

namespace tarvo::efiling {
namespace {

/// No answer of the gateway comes near this; a larger one is no answer of the gateway.
constexpr qsizetype largestAnswer = 64 * 1024 * 1024;

/// What has been read of an answer, and whether it is whole.
class AnswerReader {
public:
    // Sends one POST and gathers its answer within a single call of httpPost. The socket's signals
    // are handled inside a local event loop: the handlers pass the bytes to AnswerReader, set
    // flags shared with httpPost and quit the loop. AnswerReader parses all it holds from the
    // start each time, so it keeps no state but the bytes. After the loop httpPost asks the reader
    // for the answer and, when there is none, uses the flags to choose the error.
    void append(const QByteArray& bytes) { data_ += bytes; }
    qsizetype size() const { return data_.size(); }

    /// The answer when it is whole; at the close of the connection an answer without length ends there.
    std::optional<HttpAnswer> whole(bool closed) const
    {
        const qsizetype headerEnd = data_.indexOf("\r\n\r\n");
        // The blank line that ends the headers has not come yet.
        if (headerEnd < 0)
            return std::nullopt;
        const QList<QByteArray> lines = data_.left(headerEnd).split('\n');
        const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
        HttpAnswer answer;
        bool number = false;
        // "HTTP/1.1 200 OK" splits into three parts, the second being the status, 200.
        answer.status = statusLine.size() >= 2 ? statusLine[1].toInt(&number) : 0;
        // An answer with status 0 means "not HTTP"; httpPost turns it into an error. Returning
        // nothing instead would keep the loop waiting for more.
        if (!statusLine.front().startsWith("HTTP/1.") || !number)
            return HttpAnswer{};
        // Optional, so that a length of 0, which makes the answer whole at once, differs from no
        // length at all.
        std::optional<qsizetype> length;
        bool chunked = false;
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            // Header names are compared in lower case, because HTTP does not tell their cases
            // apart.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
            else if (name == "content-type")
                answer.contentType = value.toLower();
        }
        const QByteArray rest = data_.mid(headerEnd + 4);
        // Chunks are looked at before the length, so a Content-Length beside them has no effect.
        if (chunked) {
            qsizetype at = 0;
            while (true) {
                const qsizetype lineEnd = rest.indexOf("\r\n", at);
                if (lineEnd < 0)
                    return std::nullopt;
                bool hex = false;
                // The size is hexadecimal and may be followed by extensions after a semicolon:
                // "1A;x" means 26 bytes.
                const qsizetype size = rest.mid(at, lineEnd - at).split(';').front().trimmed().toLongLong(&hex, 16);
                if (!hex)
                    return HttpAnswer{};
                // The chunk of size 0 ends the body; trailing headers are not waited for.
                if (size == 0)
                    return answer;
                // For "4\r\nabcd\r\n" lineEnd is 1 and the size 4, so 1 + 2 + 4 + 2 = 9 bytes must
                // be there. The data starts at 3 and the next chunk at 9.
                if (rest.size() < lineEnd + 2 + size + 2)
                    return std::nullopt;
                answer.body += rest.mid(lineEnd + 2, size);
                at = lineEnd + 2 + size + 2;
            }
        }
        if (length) {
            if (rest.size() < *length)
                return std::nullopt;
            // Bytes beyond the stated length are dropped.
            answer.body = rest.left(*length);
            return answer;
        }
        if (!closed)
            return std::nullopt;
        answer.body = rest;
        return answer;
    }

private:
    QByteArray data_;
};

} // namespace

HttpAnswer httpPost(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body,
    int timeoutSeconds, const QString& operation)
{
    const bool secure = url.scheme() == "https";
    const QString host = url.host();
    // An address without a port gets 443 for https and 80 otherwise.
    const quint16 port = quint16(url.port(secure ? 443 : 80));

    QByteArray request = "POST " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (url.path().isEmpty())
        request += '/';
    request += " HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1();
    // The Host header names the port only when the address does.
    if (url.port() != -1)
        request += ':' + QByteArray::number(port);
    request += "\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    // The length is counted in bytes of the encoded body, and the blank line must come right
    // before the body.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;

    QSslSocket socket;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    AnswerReader reader;
    bool timedOut = false;
    bool closed = false;
    bool tooLarge = false;
    QString failure;

    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    const auto send = [&] { socket.write(request); };
    // With TLS the request waits for encrypted, which comes after the handshake and the check of
    // the peer; at connected it would be too early.
    if (secure)
        QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
    else
        QObject::connect(&socket, &QSslSocket::connected, &loop, send);
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
        reader.append(socket.readAll());
        // The limit covers all bytes received, headers and chunk sizes included.
        if (reader.size() > largestAnswer) {
            tooLarge = true;
            loop.quit();
        } else if (reader.whole(false)) {
            // A server may hold the connection open in spite of "Connection: close", so a whole
            // answer ends the wait by itself.
            loop.quit();
        }
    });
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, [&] {
        closed = true;
        loop.quit();
    });
    QObject::connect(&socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts << error.errorString();
        // Does not quit the loop: as the errors are not ignored, the handshake fails and
        // errorOccurred follows. That handler keeps this text, which says more than its own.
        failure = "nie można potwierdzić tożsamości serwera: " + texts.join("; ");
    });
    QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        // An ordinary close by the server is reported as an error too; the disconnected signal
        // that goes with it ends the loop.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        if (failure.isEmpty())
            failure = socket.errorString();
        loop.quit();
    });

    // One deadline for the whole call, from connecting to the last byte, not one for each step.
    deadline.start(timeoutSeconds * 1000);
    if (secure) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(host, port);
    } else {
        socket.connectToHost(host, port);
    }
    // User input is held back while waiting, so the user cannot start a second send from the same
    // window.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Takes what is still buffered before abort() throws it away.
    if (socket.bytesAvailable())
        reader.append(socket.readAll());
    socket.abort();

    if (tooLarge)
        throw Error(operation + "(): Odpowiedź bramki jest zbyt duża.");
    // Asked before the time-out and the failure are looked at, so a whole answer is returned even
    // if one of them was noted as well.
    if (const std::optional<HttpAnswer> answer = reader.whole(closed)) {
        if (answer->status == 0)
            throw Error(operation + "(): Serwer " + host + " nie odpowiedział jak serwer HTTP.");
        return *answer;
    }
    if (timedOut)
        throw Error(
            QString("%1(): Bramka %2 nie odpowiedziała w ciągu %3 s.").arg(operation, host).arg(timeoutSeconds));
    // The connection is blamed only when not a single byte came; after a partial answer the last
    // message applies.
    if (!failure.isEmpty() && reader.size() == 0)
        throw Error(QString("%1(): Nie można połączyć się z bramką %2: %3").arg(operation, host, failure));
    throw Error(operation + "(): Odpowiedź bramki jest niepełna: połączenie zostało zerwane.");
}

} // namespace tarvo::efiling
