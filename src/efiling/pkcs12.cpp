// PKCS#12 files read with OpenSSL; the key stays in memory only as long as its signer.
#include "efiling/pkcs12.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>

namespace tarvo::efiling {
namespace {

// Turns a PKCS#12 file into a certificate or a signer. Both entry points go through open(), which
// reads and decodes the file, settles the pass phrase and returns key and certificate in owning
// handles. openPkcs12Signer then compares the certificate with the expected one and moves the
// handles into a FileSigner, which holds the key until it is destroyed.
struct Contents {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
    X509Handle certificate;
};

Contents open(const QString& file, const QString& given, PinSource* pins, const char* operation)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        throw Error(QString("%1(): Nie można odczytać pliku klucza %2: %3").arg(operation, file, input.errorString()));
    const QByteArray bytes = input.readAll();
    // d2i_PKCS12 moves the pointer it is handed past the bytes it decoded, so it works on p and
    // leaves the buffer's own pointer alone.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> parsed(d2i_PKCS12(nullptr, &p, bytes.size()), &PKCS12_free);
    if (!parsed)
        throw Error(QString("%1(): Plik %2 nie jest plikiem klucza PKCS#12.").arg(operation, file));

    QByteArray secret = given.toUtf8();
    // A pass phrase passed in wins, and only an empty one leads to the PinSource. No source, or a
    // source that returns nothing, ends in a Cancelled PinError, while an empty phrase that was
    // really entered goes on to the parse.
    if (given.isEmpty()) {
        std::optional<QString> asked;
        if (pins)
            asked = pins->pin({file, {}, true, false, false});
        if (!asked)
            throw PinError(PinError::Reason::Cancelled, QString("%1(): Nie podano hasła klucza.").arg(operation));
        secret = asked->toUtf8();
    }
    Contents contents;
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    const int parsedWell = PKCS12_parse(parsed.get(), secret.constData(), &key, &certificate, nullptr);
    // Wiped before the result is looked at, so that this UTF-8 copy is cleared on the failing path
    // too.
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    ERR_clear_error();
    if (!parsedWell)
        throw PinError(PinError::Reason::Wrong, QString("%1(): Nieprawidłowe hasło klucza %2.").arg(operation, file));
    // The handles take ownership before the check below, so that a file with only a key or only a
    // certificate still has that half freed when the throw leaves.
    contents.key.reset(key);
    contents.certificate.reset(certificate);
    if (!key || !certificate)
        throw Error(QString("%1(): Plik %2 nie zawiera klucza z certyfikatem.").arg(operation, file));
    return contents;
}

class FileSigner : public Signer {
public:
    FileSigner(Contents contents)
        : contents_(std::move(contents))
        , certificate_(Certificate::fromHandle(contents_.certificate.get()))
    {
    }

    Certificate certificate() const override { return certificate_; }

    // Expects the finished SHA-256 digest, since EVP_PKEY_sign does not hash its input. Setting
    // the signature digest makes the PKCS#1 v1.5 block name SHA-256 beside the hash. A key that is
    // not RSA, such as an EC key, fails at the padding step and ends in the first error.
    QByteArray signSha256(const QByteArray& digest) override
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new(contents_.key.get(), nullptr), &EVP_PKEY_CTX_free);
        size_t size = 0;
        const auto* data = reinterpret_cast<const unsigned char*>(digest.constData());
        if (!context || EVP_PKEY_sign_init(context.get()) <= 0
            || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0
            || EVP_PKEY_CTX_set_signature_md(context.get(), EVP_sha256()) <= 0
            || EVP_PKEY_sign(context.get(), nullptr, &size, data, size_t(digest.size())) <= 0) {
            ERR_clear_error();
            throw Error("SignDoc(): Klucz z pliku nie jest kluczem RSA, którym można podpisać.");
        }
        // The call without a buffer reported the largest size, for example 256 bytes for a
        // 2048-bit key. The next call reads size as the capacity and writes back the length used,
        // which the truncate then applies.
        QByteArray signature(qsizetype(size), '\0');
        if (EVP_PKEY_sign(
                context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, data, size_t(digest.size()))
            <= 0) {
            ERR_clear_error();
            throw Error("SignDoc(): Podpisanie kluczem z pliku nie powiodło się.");
        }
        signature.truncate(qsizetype(size));
        return signature;
    }

private:
    // Must stay declared before certificate_: members are initialised in declaration order, and
    // certificate_ is built from the handle in here.
    Contents contents_;
    Certificate certificate_;
};

} // namespace

Certificate readPkcs12Certificate(const QString& file, const QString& passPhrase, PinSource* pins)
{
    const Contents contents = open(file, passPhrase, pins, "ReadCertificate");
    return Certificate::fromHandle(contents.certificate.get());
}

std::unique_ptr<Signer> openPkcs12Signer(
    const QString& file, const Certificate& expected, const QString& passPhrase, PinSource* pins)
{
    Contents contents = open(file, passPhrase, pins, "SetCertificate");
    // Compared before a signer exists, so on a mismatch the key is freed together with contents.
    if (!(Certificate::fromHandle(contents.certificate.get()) == expected))
        throw Error("SetCertificate(): Plik " + file + " zawiera już inny certyfikat.");
    return std::make_unique<FileSigner>(std::move(contents));
}

} // namespace tarvo::efiling
