// One X.509 certificate: what it says of its subject and issuer, its validity and whether it is qualified.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <openssl/x509.h>

#include <memory>

namespace tarvo::efiling {

struct X509Release {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using X509Handle = std::unique_ptr<X509, X509Release>;

class Certificate {
public:
    /// Raises "Certificate(): Niepoprawny certyfikat" for bytes that are no DER certificate.
    static Certificate fromDer(const QByteArray& der);
    /// The same for the Base64 text of ds:X509Certificate; blanks and line breaks are allowed.
    static Certificate fromBase64(const QString& base64);
    /// Takes its own reference to the handle.
    static Certificate fromHandle(X509* certificate);

    QByteArray der() const { return der_; }
    /// The SHA-1 of the DER form in upper-case hexadecimal: the thumbprint by which the options keep it.
    QString thumbprint() const;
    QByteArray digest(const char* algorithm) const;

    /// The subject as "CN=…, O=…, C=…", most specific first.
    QString subject() const;
    QString commonName() const;
    QString issuer() const;
    /// The issuer in the form of XML signatures (RFC 2253).
    QString issuerRfc2253() const;
    /// The serial number in decimal.
    QString serialNumber() const;
    QDateTime notBefore() const;
    QDateTime notAfter() const;

    /// The certificate says it is qualified: its qcStatements hold QcCompliance.
    bool isQualified() const;
    /// Its key usage allows signing (digital signature or non-repudiation), or it has no key usage.
    bool maySign() const;
    /// Empty when it may sign at the moment; otherwise the reason, in Polish.
    QString problemAt(const QDateTime& moment) const;

    /// A few lines for the user: subject, issuer, validity, serial number, qualified or not, thumbprint.
    QString summary() const;

    X509* handle() const { return handle_.get(); }
    bool operator==(const Certificate& other) const { return der_ == other.der_; }

private:
    explicit Certificate(X509Handle handle);

    std::shared_ptr<X509> handle_;
    QByteArray der_;
};

} // namespace tarvo::efiling
