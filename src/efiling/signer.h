// A signing key as the signature code sees it: a certificate, and a signature of a digest made with its key.
#pragma once

#include "core/error.h"
#include "efiling/certificate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvo::efiling {

class Signer {
public:
    virtual ~Signer() = default;
    virtual Certificate certificate() const = 0;
    /// The RSA PKCS#1 v1.5 signature of a SHA-256 digest.
    virtual QByteArray signSha256(const QByteArray& digest) = 0;
};

/// Whom a PIN or pass phrase is asked for.
struct PinRequest {
    /// The card or token, or the key file.
    QString keyStore;
    /// The common name of the certificate that is to sign.
    QString certificateName;
    /// A pass phrase of a key file rather than the PIN of a card.
    bool passPhrase = false;
    /// The card warns that few attempts are left, or that this is the last one.
    bool fewAttemptsLeft = false;
    bool lastAttempt = false;
};

/// Asks the user for a PIN; the user interface implements it. Nothing keeps what it returns longer than the login.
class PinSource {
public:
    virtual ~PinSource() = default;
    /// Empty when the user cancelled.
    virtual std::optional<QString> pin(const PinRequest& request) = 0;
};

/// A login that did not happen; it is never tried again by itself, so that a run cannot lock a card.
class PinError : public Error {
public:
    enum class Reason { Cancelled, Wrong, Locked };

    PinError(Reason reason, const QString& message, std::source_location where = std::source_location::current())
        : Error(message, where)
        , reason_(reason)
    {
    }
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

/// The DigestInfo of PKCS#1 that a raw RSA signature of a SHA-256 digest wraps it in.
QByteArray sha256DigestInfo(const QByteArray& digest);

} // namespace tarvo::efiling
