// The digest wrapping that raw RSA signatures share.
#include "efiling/signer.h"

namespace tarvo::efiling {

QByteArray sha256DigestInfo(const QByteArray& digest)
{
    // DER of DigestInfo { AlgorithmIdentifier { id-sha256, NULL }, OCTET STRING (32) }, RFC 8017 section 9.2.
    static const QByteArray prefix = QByteArray::fromHex("3031300d060960864801650304020105000420");
    return prefix + digest;
}

} // namespace tarvo::efiling
