// The document wrapper: loading, signing and sending declarations, and checking a stored signed declaration.
#pragma once

#include "efiling/gatewayclient.h"
#include "efiling/qstarvocert.h"
#include "efiling/signatureverification.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace tarvo::efiling {

/// One wrapper serves one sending run or one check. It keeps the results of its last send and of its last check
/// until the next one of the same kind; the signing key, once opened, serves every signature of the run.
class QsTarvoDoc {
public:
    explicit QsTarvoDoc(EfilingSettings settings = EfilingSettings::load(), CertificateDialogs* dialogs = nullptr,
        PinSource* pins = nullptr);
    ~QsTarvoDoc();

    void connect();
    /// Opens the key of the certificate; an empty PIN is asked for through the PIN source. The PIN is kept nowhere
    /// but, for a card that asks at every signature, in the open key until the wrapper goes.
    void setCertificate(const QString& thumbprint, const QString& pin);
    void loadDoc(const QString& documentXml);
    /// Checks the loaded document against one schema file; raises with the summary of the errors.
    void validateDoc(const QString& schemaFile);
    QString getDoc() const { return document_; }

    /// Each returns the signed document, which the next send sends.
    QString signDoc();
    QString signDaDummy();
    QString signDaSig_2008_v2_0(const AuthorisingData& data);
    QString signZipB64();
    QString signDaZipB64(const AuthorisingData& data);

    /// Each checks the gate letter ("P" or "T") before anything else, then sets the send results.
    void sendDoc(const QString& gate);
    void sendUnsignedDoc(const QString& gate);
    void sendDocWithAttach(const QByteArray& attachment, const QString& gate);
    void sendUnsignedVapDoc(const QString& gate);
    void sendDokumentZbiorczy(const QString& gate);
    void sendNiepodpisanyDokumentZbiorczy(const QString& gate);

    int status() const { return answer_.status; }
    QString statusInfo() const { return answer_.statusInfo; }
    QString refId() const { return answer_.refId; }

    void loadSignedDoc(const QString& signedXml);
    bool verifyDoc();
    bool veryficationStatus() const { return verified_.valid || !checked_; }
    QString veryficationStatusDescription() const { return verified_.description; }
    QDateTime getSigningTime() const { return verified_.signingTime; }
    QString getCertificateSubject() { return certificates_.getCertificateSubject(); }
    QString getCertificateSubjectName() { return certificates_.getCertificateSubjectName(); }
    void displayCertificate() { certificates_.displayCertificate(); }

private:
    QChar checkedGate(const QString& gate) const;
    GatewayClient& client(const char* operation);
    const QString& loaded(const char* operation) const;
    void send(const QString& gate, const soap::Request& request);

    EfilingSettings settings_;
    PinSource* pins_;
    QsTarvoCert certificates_;
    std::unique_ptr<GatewayClient> client_;
    std::unique_ptr<Signer> signer_;
    QString document_;
    QString signed_;
    SendAnswer answer_;
    SignatureVerification verified_;
    bool checked_ = false;
};

} // namespace tarvo::efiling
