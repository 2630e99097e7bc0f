// Signing keys kept in PKCS#12 files, protected by a pass phrase.
#pragma once

#include "efiling/signer.h"

#include <QString>

#include <memory>

namespace tarvo::efiling {

/// Reads the certificate of the file's key; the pass phrase is asked for when the given one is empty. A wrong or
/// cancelled pass phrase raises a PinError.
Certificate readPkcs12Certificate(const QString& file, const QString& passPhrase, PinSource* pins);

/// Opens the key of the file for signing, and checks that it still belongs to the certificate expected.
std::unique_ptr<Signer> openPkcs12Signer(
    const QString& file, const Certificate& expected, const QString& passPhrase, PinSource* pins);

} // namespace tarvo::efiling
