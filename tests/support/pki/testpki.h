// Keys and certificates made with the openssl program for a test run, and a SoftHSM card that holds one of them.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tarvo::test {

/// One authority and the certificates it issued, in a folder that lives as long as the process.
class TestPki {
public:
    /// Made on first use: keys take a while.
    static const TestPki& instance();

    /// The authority's certificate, PEM.
    QString authority() const { return folder_.filePath("ca.pem"); }
    /// A qualified signing certificate (QcCompliance, non-repudiation) with its key: PEM, PKCS#8 and PKCS#12.
    QString signerCertificate() const { return folder_.filePath("signer.pem"); }
    QString signerKey() const { return folder_.filePath("signer.key"); }
    QString signerPkcs12() const { return folder_.filePath("signer.p12"); }
    /// A certificate that is not qualified, for key encipherment only.
    QString encipheringCertificate() const { return folder_.filePath("cipher.pem"); }
    QString encipheringPkcs12() const { return folder_.filePath("cipher.p12"); }
    /// A gateway's receipt certificate, not qualified, in PKCS#12.
    QString gatewayPkcs12() const { return folder_.filePath("gateway.p12"); }

    static constexpr const char* pkcs12Password = "tajne haslo";
    QString folder() const { return folder_.path(); }

    /// Runs openssl with the arguments in the folder; raises a test failure when it fails.
    void openssl(const QStringList& arguments) const;

private:
    TestPki();
    void issue(const QString& name, const QString& subject, const QString& extensions) const;

    QTemporaryDir folder_;
};

/// A SoftHSM token with the qualified signer's key and certificate, in a configuration folder of its own; it sets
/// SOFTHSM2_CONF for the process, so make it before any module is loaded.
class SoftHsmCard {
public:
    static const SoftHsmCard& instance();

    static constexpr const char* label = "Karta testowa";
    static constexpr const char* userPin = "4321";
    static constexpr const char* soPin = "87654321";
    /// The module file of SoftHSM.
    static QString module();

private:
    SoftHsmCard();
    QTemporaryDir folder_;
};

} // namespace tarvo::test
