// Enveloping XAdES-BES signatures in the gateway's profile: the signed document stands in a ds:Object "Dokument".
#pragma once

#include "efiling/signer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tarvo::efiling {

/// Signs an XML document: its canonical form goes into the object, which is signed with RSA-SHA256 after inclusive
/// canonicalisation, together with the signed properties that name the signing certificate. The result is UTF-8
/// text with an XML declaration.
QString signXmlEnveloping(const QString& documentXml, Signer& signer, const QDateTime& signingTime);

/// Signs bytes that are no XML, such as a zip: they go into the object in Base64, with their MIME type.
QString signBinaryEnveloping(
    const QByteArray& content, const QString& mimeType, Signer& signer, const QDateTime& signingTime);

} // namespace tarvo::efiling
