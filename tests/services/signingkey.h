// Keys made for a test, to sign update packages as the maker would.
#pragma once

#include <QByteArray>

#include <memory>

namespace tarvo::test {

class SigningKey {
public:
    /// "ED25519", or "EC" on the curve P-256.
    explicit SigningKey(const char* type = "ED25519");
    ~SigningKey();

    QByteArray publicKeyPem() const;
    QByteArray sign(const QByteArray& content) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

} // namespace tarvo::test
