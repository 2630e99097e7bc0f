#include "app/data/signing_certificates.h"

#include "efiling/qstarvocert.h"

namespace tarvo::app {
namespace {

class WrappedCertificates : public SigningCertificates {
public:
    explicit WrappedCertificates(efiling::CertificateDialogs* dialogs)
        : dialogs_(dialogs)
    {
    }

    QString summary(const QString& hash) override { return wrapper().getCertificateSummary(hash); }
    QString choose(bool qualifiedOnly) override
    {
        return qualifiedOnly ? wrapper().selectQualifiedCertificate() : wrapper().selectCertificate();
    }
    void display(const QString& hash) override { wrapper().displayCertificate(hash); }

private:
    /// One wrapper a question: the certificates installed may change between two of them.
    efiling::QsTarvoCert& wrapper()
    {
        wrapper_ = std::make_unique<efiling::QsTarvoCert>(efiling::EfilingSettings::load(), dialogs_);
        return *wrapper_;
    }

    efiling::CertificateDialogs* dialogs_;
    std::unique_ptr<efiling::QsTarvoCert> wrapper_;
};

} // namespace

std::unique_ptr<SigningCertificates> signingCertificates(efiling::CertificateDialogs* dialogs)
{
    return std::make_unique<WrappedCertificates>(dialogs);
}

} // namespace tarvo::app
