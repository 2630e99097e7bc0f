// The check that an update package is the maker's: a detached signature that verifies with the configured key.
#pragma once

#include <QByteArray>

namespace tarvo::services {

/// Raises unless the signature of the package verifies with the public key (PEM). An Ed25519 or Ed448 key verifies
/// the package itself, any other key its SHA-256 digest. Without a key nothing verifies.
void verifyPackageSignature(const QByteArray& package, const QByteArray& signature, const QByteArray& publicKeyPem);

} // namespace tarvo::services
