// Algorithms of XML signatures.
#include "efiling/xmldsig.h"

#include <QCryptographicHash>

namespace tarvo::efiling::xmldsig {

// Algorithms are compared as exact strings. Their prefixes follow no single pattern: SHA-256 and
// SHA-512 are named under xmlenc, SHA-384 under xmldsig-more.
std::optional<QByteArray> digest(const QString& algorithm, const QByteArray& bytes)
{
    std::optional<QCryptographicHash::Algorithm> method;
    if (algorithm == "http://www.w3.org/2000/09/xmldsig#sha1")
        method = QCryptographicHash::Sha1;
    else if (algorithm == sha256)
        method = QCryptographicHash::Sha256;
    else if (algorithm == "http://www.w3.org/2001/04/xmldsig-more#sha384")
        method = QCryptographicHash::Sha384;
    else if (algorithm == "http://www.w3.org/2001/04/xmlenc#sha512")
        method = QCryptographicHash::Sha512;
    if (!method)
        return std::nullopt;
    return QCryptographicHash::hash(bytes, *method);
}

// Expects the URI of a SignatureMethod; that of a plain digest, such as xmlenc#sha256, gives null.
const char* rsaDigestName(const QString& algorithm)
{
    if (algorithm == "http://www.w3.org/2000/09/xmldsig#rsa-sha1")
        return "SHA1";
    if (algorithm == rsaSha256)
        return "SHA256";
    if (algorithm == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha384")
        return "SHA384";
    if (algorithm == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512")
        return "SHA512";
    return nullptr;
}

QString escaped(const QString& text)
{
    QString out = text;
    // "&" must be replaced first, or "<" would end as "&amp;lt;". A carriage return is written as
    // a reference because a parser turns a literal one into a line feed.
    out.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;").replace('\r', "&#xD;");
    return out;
}

} // namespace tarvo::efiling::xmldsig
