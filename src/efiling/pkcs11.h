// Certificates and signing keys on cards and tokens, reached through PKCS#11 modules loaded by p11-kit.
#pragma once

#include "efiling/signer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvo::efiling {

/// Where a certificate of a token lies.
struct TokenCertificate {
    Certificate certificate;
    QString tokenLabel;
    QString module;
    unsigned long slot = 0;
    /// CKA_ID, which its private key shares.
    QByteArray id;
};

/// The modules of one listing or one signature; they are finalised when it goes.
class Pkcs11Modules {
public:
    /// Module files by path; with none, the modules registered with p11-kit. A module that cannot be loaded is
    /// left out, so that one broken driver does not hide the cards of the others.
    explicit Pkcs11Modules(const QStringList& modulePaths = {});
    ~Pkcs11Modules();
    Pkcs11Modules(const Pkcs11Modules&) = delete;
    Pkcs11Modules& operator=(const Pkcs11Modules&) = delete;

    /// Every certificate of every token present that is no CA certificate.
    QList<TokenCertificate> certificates() const;

    /// Logs in to the token of the certificate and finds its private key. An empty PIN is asked for through the
    /// source, unless the reader has its own PIN pad. A wrong, locked or cancelled PIN raises a PinError.
    std::unique_ptr<Signer> openSigner(const TokenCertificate& where, const QString& pin, PinSource* pins);

    struct Module;

private:
    std::vector<std::shared_ptr<Module>> modules_;
};

} // namespace tarvo::efiling
