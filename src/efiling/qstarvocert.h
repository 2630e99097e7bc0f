// The certificate wrapper: choosing, showing, describing and validating signing certificates.
#pragma once

#include "efiling/certificatestore.h"

#include <QDateTime>

#include <optional>

namespace tarvo::efiling {

/// The dialogs that choose and show certificates; the user interface implements them.
class CertificateDialogs {
public:
    virtual ~CertificateDialogs() = default;
    /// The thumbprint of the certificate chosen among those offered; empty when the user cancelled.
    virtual QString choose(const QList<CertificateEntry>& offered) = 0;
    virtual void show(const Certificate& certificate) = 0;
};

/// Keeps a current certificate between calls, as its callers rely on.
class QsTarvoCert {
public:
    explicit QsTarvoCert(EfilingSettings settings = EfilingSettings::load(), CertificateDialogs* dialogs = nullptr);

    /// What a choice offers: every certificate, or the qualified ones only.
    QList<CertificateEntry> certificates(bool qualifiedOnly = false);

    QString selectCertificate();
    QString selectQualifiedCertificate();
    void displayCertificate(const QString& thumbprint = {});
    QString getCertificateSubject(const QString& thumbprint = {});
    QString getCertificateSummary(const QString& thumbprint = {});
    QString getCertificateSubjectName(const QString& thumbprint = {});
    /// "Ok", or the whole reason why the certificate cannot sign at the moment (now when none is given). A
    /// thumbprint that no source holds raises.
    QString validateCertificate(const QString& thumbprint = {}, const QDateTime& moment = {});

    /// Makes current a certificate that a signature carried.
    void loadCertificate(const std::optional<Certificate>& certificate);
    const std::optional<Certificate>& current() const { return current_; }

    CertificateStore& store() { return store_; }

private:
    void findIfGiven(const QString& thumbprint);
    const Certificate& currentOrRaise(const char* operation) const;
    QString choose(bool qualifiedOnly);

    CertificateStore store_;
    CertificateDialogs* dialogs_;
    std::optional<Certificate> current_;
};

} // namespace tarvo::efiling
