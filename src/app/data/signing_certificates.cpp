#include "app/data/signing_certificates.h"

#include "app/efiling/certificate_dialogs.h"
#include "efiling/qstarvocert.h"

#include <QApplication>

namespace tarvo::app {
namespace {

class WrappedCertificates : public SigningCertificates {
public:
    explicit WrappedCertificates(efiling::CertificateDialogs* dialogs)
        : dialogs_(dialogs)
    {
    }
    WrappedCertificates()
        : WrappedCertificates(nullptr)
    {
        ownDialogs_ = true;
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
        if (ownDialogs_) {
            // Over the window that asks, which is the options dialog.
            shownDialogs_ = std::make_unique<CertificateDialogs>(QApplication::activeWindow());
            dialogs_ = shownDialogs_.get();
        }
        wrapper_ = std::make_unique<efiling::QsTarvoCert>(efiling::EfilingSettings::load(), dialogs_);
        return *wrapper_;
    }

    efiling::CertificateDialogs* dialogs_;
    bool ownDialogs_ = false;
    std::unique_ptr<CertificateDialogs> shownDialogs_;
    std::unique_ptr<efiling::QsTarvoCert> wrapper_;
};

} // namespace

std::unique_ptr<SigningCertificates> signingCertificates(efiling::CertificateDialogs* dialogs)
{
    return std::make_unique<WrappedCertificates>(dialogs);
}

std::unique_ptr<SigningCertificates> shownSigningCertificates()
{
    return std::make_unique<WrappedCertificates>();
}

} // namespace tarvo::app
