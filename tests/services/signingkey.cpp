/*
 * Makes key pairs with OpenSSL, gives out the public half as PEM and signs bytes with the private
 * half.
 */
#include "signingkey.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstring>
#include <stdexcept>

namespace tarvo::test {

struct SigningKey::Key {
    EVP_PKEY* pkey = nullptr;
    // Also runs when the constructor throws, as key_ is complete by then; EVP_PKEY_free accepts
    // null.
    ~Key() { EVP_PKEY_free(pkey); }
};

SigningKey::SigningKey(const char* type)
    : key_(std::make_unique<Key>())
{
    // An EC key needs its curve as a further argument; other types take none.
    key_->pkey = std::strcmp(type, "EC") == 0 ? EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")
                                              : EVP_PKEY_Q_keygen(nullptr, nullptr, type);
    if (!key_->pkey)
        throw std::runtime_error("no test key");
}

// Defined here because unique_ptr needs the complete Key to delete it.
SigningKey::~SigningKey() = default;

QByteArray SigningKey::publicKeyPem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key_->pkey);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // Copied before BIO_free, since data points into the BIO's own buffer.
    QByteArray pem(data, size);
    BIO_free(bio);
    return pem;
}

QByteArray SigningKey::sign(const QByteArray& content) const
{
    const bool edwards = EVP_PKEY_is_a(key_->pkey, "ED25519");
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
    // Ed25519 hashes internally and must be given no digest.
    EVP_DigestSignInit_ex(context, nullptr, edwards ? nullptr : "SHA256", nullptr, nullptr, key_->pkey, nullptr);
    // Without a buffer this only reports the largest possible size. An EC signature may turn out
    // shorter, hence the resize below.
    EVP_DigestSign(context, nullptr, &size, bytes, std::size_t(content.size()));
    QByteArray signature(qsizetype(size), '\0');
    EVP_DigestSign(
        context, reinterpret_cast<unsigned char*>(signature.data()), &size, bytes, std::size_t(content.size()));
    signature.resize(qsizetype(size));
    EVP_MD_CTX_free(context);
    return signature;
}

} // namespace tarvo::test
