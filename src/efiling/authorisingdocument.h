// The forms of a declaration sent without a qualified signature: with the signer's authorising data, and packed as
// a zip in Base64 for the collective documents.
#pragma once

#include "declaration/hosts.h"
#include "efiling/sendroad.h"

#include <QByteArray>
#include <QString>

namespace tarvo::efiling {

/// The namespace of `DaneAutoryzujace`.
inline QString podpisNamespace()
{
    return declaration::hosts::signatureNamespace();
}

/// The document in canonical form under an XML declaration, as the gateway takes it.
QString gatewayForm(const QString& documentXml);

/// The document with `DaneAutoryzujace` as the last child of its root: NIP when it is given, otherwise PESEL.
/// Raises when neither is given.
QString withAuthorisingData(const QString& documentXml, const AuthorisingData& data);

/// A zip holding the document as "Dokument.xml".
QByteArray zipped(const QString& documentXml);

} // namespace tarvo::efiling
