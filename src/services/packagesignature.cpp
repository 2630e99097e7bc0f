#include "services/packagesignature.h"

#include "core/error.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace tarvo::services {
namespace {

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const QByteArray& pem)
{
    const std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

} // namespace

void verifyPackageSignature(const QByteArray& package, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    if (publicKeyPem.trimmed().isEmpty())
        throw Error(QStringLiteral("Brak klucza, którym można sprawdzić podpis pakietu aktualizacji."));
    const auto key = readPublicKey(publicKeyPem);
    if (!key) {
        ERR_clear_error();
        throw Error(QStringLiteral("Klucz do sprawdzania podpisu pakietu aktualizacji jest nieprawidłowy."));
    }

    // Keys of the Edwards curves sign the message itself and take no digest.
    const bool edwards = EVP_PKEY_is_a(key.get(), "ED25519") || EVP_PKEY_is_a(key.get(), "ED448");
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    const bool verified = context
        && EVP_DigestVerifyInit_ex(
               context.get(), nullptr, edwards ? nullptr : "SHA256", nullptr, nullptr, key.get(), nullptr)
            == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               std::size_t(signature.size()), reinterpret_cast<const unsigned char*>(package.constData()),
               std::size_t(package.size()))
            == 1;
    if (!verified) {
        // What OpenSSL queued is ours; leave nothing behind for the next user of the library in this thread.
        ERR_clear_error();
        throw Error(QStringLiteral("Podpis pakietu aktualizacji jest nieprawidłowy."));
    }
}

} // namespace tarvo::services
