// Listing and opening the signing certificates of every source.
#include "efiling/certificatestore.h"

#include "efiling/pkcs12.h"

#include <QFileInfo>

namespace tarvo::efiling {

// Brings the certificates of tokens and of registered key files into one list and opens the key
// behind a chosen one. certificates() builds the list anew at each call, find() searches it by
// thumbprint, and openSigner() goes by the entry found to the token or to the file.
// registerPkcs12File adds to the settings from which the list is built.
CertificateStore::CertificateStore(EfilingSettings settings)
    : settings_(std::move(settings))
{
}

Pkcs11Modules& CertificateStore::modules()
{
    // The modules are loaded at the first need and kept from then on.
    if (!modules_)
        modules_ = std::make_unique<Pkcs11Modules>(settings_.pkcs11Modules);
    return *modules_;
}

QList<CertificateEntry> CertificateStore::certificates(bool qualifiedOnly)
{
    QList<CertificateEntry> found;
    // Tokens come first, so find() prefers a token to a file that holds the same certificate.
    for (const TokenCertificate& token : modules().certificates())
        found.push_back({token.certificate, token.tokenLabel, token, {}});
    for (qsizetype i = 0; i < settings_.pkcs12Files.size(); ++i) {
        // A file that is missing now, perhaps on a removed drive, is passed over but stays in the
        // settings.
        if (!QFileInfo::exists(settings_.pkcs12Files[i]))
            continue;
        try {
            // The two lists run in parallel: the certificate at i belongs to the file at i. It
            // comes from the settings, so listing needs no pass phrase.
            found.push_back({Certificate::fromBase64(settings_.pkcs12Certificates[i]), settings_.pkcs12Files[i],
                std::nullopt, settings_.pkcs12Files[i]});
        } catch (const Error&) {
            // A damaged entry of the options lists nothing.
        }
    }
    if (qualifiedOnly)
        found.removeIf([](const CertificateEntry& entry) { return !entry.certificate.isQualified(); });
    return found;
}

CertificateEntry CertificateStore::find(const QString& thumbprint)
{
    for (const CertificateEntry& entry : certificates())
        if (entry.certificate.thumbprint().compare(thumbprint.trimmed(), Qt::CaseInsensitive) == 0)
            return entry;
    throw Error("FindCertificate(): Nie znaleziono certyfikatu: " + thumbprint);
}

std::unique_ptr<Signer> CertificateStore::openSigner(const QString& thumbprint, const QString& pin, PinSource* pins)
{
    const CertificateEntry entry = find(thumbprint);
    if (entry.token)
        return modules().openSigner(*entry.token, pin, pins);
    return openPkcs12Signer(entry.pkcs12File, entry.certificate, pin, pins);
}

Certificate CertificateStore::registerPkcs12File(const QString& file, PinSource* pins)
{
    // Read before anything is changed, so a failure leaves the settings as they were.
    const Certificate certificate = readPkcs12Certificate(file, {}, pins);
    const QString path = QFileInfo(file).absoluteFilePath();
    const qsizetype known = settings_.pkcs12Files.indexOf(path);
    const QString encoded = QString::fromLatin1(certificate.der().toBase64());
    // A file already known has its certificate replaced at its own index; a new one is added to
    // both lists, which keeps them in step.
    if (known >= 0) {
        settings_.pkcs12Certificates[known] = encoded;
    } else {
        settings_.pkcs12Files << path;
        settings_.pkcs12Certificates << encoded;
    }
    settings_.savePkcs12Files();
    return certificate;
}

} // namespace tarvo::efiling
