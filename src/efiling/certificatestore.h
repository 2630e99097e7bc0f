// Every signing certificate at hand, from cards and tokens and from registered key files.
#pragma once

#include "efiling/pkcs11.h"
#include "efiling/settings.h"

#include <QList>

#include <memory>
#include <optional>

namespace tarvo::efiling {

struct CertificateEntry {
    Certificate certificate;
    /// The card's label or the key file, for the user.
    QString keyStore;
    std::optional<TokenCertificate> token;
    QString pkcs12File;
};

class CertificateStore {
public:
    explicit CertificateStore(EfilingSettings settings);

    /// With qualifiedOnly, those whose certificate says it is qualified.
    QList<CertificateEntry> certificates(bool qualifiedOnly = false);
    /// Raises "FindCertificate(): Nie znaleziono certyfikatu: " and the thumbprint.
    CertificateEntry find(const QString& thumbprint);
    /// Opens the key of the certificate for signing; see Pkcs11Modules::openSigner.
    std::unique_ptr<Signer> openSigner(const QString& thumbprint, const QString& pin, PinSource* pins);

    /// Reads the certificate of a key file once, with its pass phrase, and keeps the file among the settings.
    Certificate registerPkcs12File(const QString& file, PinSource* pins);

private:
    Pkcs11Modules& modules();

    EfilingSettings settings_;
    std::unique_ptr<Pkcs11Modules> modules_;
};

} // namespace tarvo::efiling
