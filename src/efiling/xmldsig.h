// The algorithm names and namespaces of XML signatures, and the digests they stand for.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvo::efiling::xmldsig {

inline constexpr const char* dsNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* xadesNamespace = "http://uri.etsi.org/01903/v1.3.2#";
inline constexpr const char* signedPropertiesType = "http://uri.etsi.org/01903#SignedProperties";
inline constexpr const char* objectType = "http://www.w3.org/2000/09/xmldsig#Object";
inline constexpr const char* c14n = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char* c14nWithComments = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments";
inline constexpr const char* excC14n = "http://www.w3.org/2001/10/xml-exc-c14n#";
inline constexpr const char* excC14nWithComments = "http://www.w3.org/2001/10/xml-exc-c14n#WithComments";
inline constexpr const char* rsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr const char* sha256 = "http://www.w3.org/2001/04/xmlenc#sha256";
inline constexpr const char* base64Encoding = "http://www.w3.org/2000/09/xmldsig#base64";

/// The digest of the bytes by a DigestMethod's algorithm; empty for an algorithm that is not supported.
std::optional<QByteArray> digest(const QString& algorithm, const QByteArray& bytes);

/// The OpenSSL name of the digest of a SignatureMethod's RSA algorithm; null for one that is not supported.
const char* rsaDigestName(const QString& algorithm);

/// Text for an element's content or an attribute's value.
QString escaped(const QString& text);

} // namespace tarvo::efiling::xmldsig
