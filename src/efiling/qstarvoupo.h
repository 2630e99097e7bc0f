// The receipt wrapper: requesting receipts, and verifying and reading a fetched or stored one.
#pragma once

#include "efiling/gatewayclient.h"
#include "efiling/qstarvocert.h"
#include "efiling/signatureverification.h"

#include <memory>

namespace tarvo::efiling {

/// One wrapper serves one receipt run or one window; the receipt of its last request or load is its current one.
class QsTarvoUpo {
public:
    explicit QsTarvoUpo(EfilingSettings settings = EfilingSettings::load(), CertificateDialogs* dialogs = nullptr);
    ~QsTarvoUpo();

    void connect();
    /// Gate P or T asks the gateway's receipt service, U or X that of collective documents; any other letter
    /// raises "Niewłaściwy typ bramki" before anything is asked. The reference number goes as given.
    void requestUpo(const QString& refId, const QString& gate);
    int status() const { return answer_.status; }
    QString statusInfo() const { return answer_.statusInfo; }
    /// The signed receipt of the last request; empty when the answer had none.
    QString upo() const { return answer_.upo; }

    void loadSignedUpo(const QString& signedXml);
    bool verifyUpo();
    bool veryficationStatus() const { return verified_.valid || !checked_; }
    QString veryficationStatusDescription() const { return verified_.description; }
    QDateTime getSigningTime();
    /// The receipt itself, as far as its signature covers it.
    QString getUpo();
    QString getSignedUpo() const { return current_; }
    /// The arrival time of the current receipt, read anew each time.
    QDateTime upoDataWplyniecia();
    QString getCertificateSubject() { return certificates_.getCertificateSubject(); }
    QString getCertificateSubjectName() { return certificates_.getCertificateSubjectName(); }
    void displayCertificate() { certificates_.displayCertificate(); }

    /// The check that the receipt table of the road asks for, of a receipt just fetched.
    ReceiptCheck check(const QString& signedUpo);

private:
    const SignatureVerification& verification();

    EfilingSettings settings_;
    QsTarvoCert certificates_;
    std::unique_ptr<GatewayClient> client_;
    ReceiptAnswer answer_;
    QString current_;
    std::optional<SignatureVerification> cached_;
    SignatureVerification verified_;
    bool checked_ = false;
};

} // namespace tarvo::efiling
