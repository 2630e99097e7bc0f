// Verifying an enveloping XML signature: every reference, the signature value, and the signing certificate named in
// the signed properties. Nothing is fetched from outside.
#pragma once

#include "efiling/certificate.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvo::efiling {

struct SignatureVerification {
    bool valid = false;
    /// In Polish, for the user: the outcome, the reason of a failure, and whether the issuer is trusted.
    QString description;
    /// The certificate of ds:KeyInfo, when there was one.
    std::optional<Certificate> signer;
    bool issuerTrusted = false;
    QDateTime signingTime;
    /// The signed content, and only it: the element (or the text, for Base64 content) of the object that the
    /// document reference points to. Empty when no reference leads to an object.
    QString content;
};

/// The trusted issuers are those of the system and those of a PEM file, which may be empty.
SignatureVerification verifySignature(const QString& signedXml, const QString& trustedIssuersFile = {});

} // namespace tarvo::efiling
