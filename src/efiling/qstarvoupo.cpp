// The receipt wrapper over the gateway client and the signature check.
#include "efiling/qstarvoupo.h"

#include "efiling/receipt.h"

namespace tarvo::efiling {

// Fetches or loads a signed receipt and reads its validity, signing time, content and arrival
// time. The receipt text sits in current_, and the getters share one lazily made check of it in
// cached_, so whatever replaces the text must also reset the cache.
QsTarvoUpo::QsTarvoUpo(EfilingSettings settings, CertificateDialogs* dialogs)
    : settings_(settings)
    , certificates_(std::move(settings), dialogs)
{
}

QsTarvoUpo::~QsTarvoUpo() = default;

void QsTarvoUpo::connect()
{
    client_ = std::make_unique<GatewayClient>(settings_);
}

void QsTarvoUpo::requestUpo(const QString& refId, const QString& gate)
{
    if (gate != "P" && gate != "T" && gate != "U" && gate != "X")
        throw Error("Niewłaściwy typ bramki");
    if (!client_)
        throw Error("RequestUPO(): Brak połączenia z bramką.");
    // For "U" the collective call gets 'P' and for "X" it gets 'T'; if it returns, requestUpo
    // still receives the original letter.
    if (gate == "U" || gate == "X")
        client_->sendCollective("RequestUbdUpo", gate == "U" ? 'P' : 'T');
    answer_ = client_->requestUpo(gate.front(), refId);
    current_ = answer_.upo;
    cached_.reset();
}

void QsTarvoUpo::loadSignedUpo(const QString& signedXml)
{
    current_ = signedXml;
    cached_.reset();
}

const SignatureVerification& QsTarvoUpo::verification()
{
    if (!cached_) {
        // A blank receipt gives a default result with a description instead of a raise, so the
        // getters can be called before anything is loaded.
        if (current_.trimmed().isEmpty()) {
            cached_ = SignatureVerification{};
            cached_->description = "Brak dokumentu UPO";
        } else {
            cached_ = verifySignature(current_, settings_.trustedIssuers);
        }
    }
    return *cached_;
}

bool QsTarvoUpo::verifyUpo()
{
    verified_ = verification();
    checked_ = true;
    certificates_.loadCertificate(verified_.signer);
    return verified_.valid;
}

QDateTime QsTarvoUpo::getSigningTime()
{
    return verification().signingTime;
}

QString QsTarvoUpo::getUpo()
{
    return verification().content;
}

QDateTime QsTarvoUpo::upoDataWplyniecia()
{
    const QString receipt = getUpo();
    // Without content there is nothing to parse, and the caller gets an invalid QDateTime.
    return receipt.isEmpty() ? QDateTime() : arrivalTime(receipt);
}

ReceiptCheck QsTarvoUpo::check(const QString& signedUpo)
{
    // Loading comes first because it drops the cached check; verifyUpo then makes a new one, which
    // upoDataWplyniecia reuses.
    loadSignedUpo(signedUpo);
    const bool valid = verifyUpo();
    return {valid, veryficationStatusDescription(), upoDataWplyniecia()};
}

} // namespace tarvo::efiling
