// One HTTP/1.1 POST over a socket of its own: sent once, never repeated behind the caller's back, since repeating a
// send to the gateway could file a declaration twice.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace tarvo::efiling {

struct HttpAnswer {
    int status = 0;
    /// The Content-Type header, in lower case.
    QByteArray contentType;
    QByteArray body;
};

/// Posts the body and waits, in a local event loop, for the whole answer. HTTPS verifies the peer against the
/// system's authorities and its name, with TLS 1.2 at least. Raises, after the operation's name, when the
/// connection fails, when the answer does not come whole within the time-out, or when it is too large.
HttpAnswer httpPost(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body,
    int timeoutSeconds, const QString& operation);

} // namespace tarvo::efiling
