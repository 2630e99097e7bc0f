#include "app/data/signing_certificates.h"

#include "app/efiling/certificate_dialogs.h"
#include "efiling/qstarvocert.h"

#include <QApplication>

namespace tarvo::app {
namespace {

class WrappedCertificates : public SigningCertificates {
public:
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
        // Over the window that asks, which is the options dialog.
        dialogs_ = std::make_unique<CertificateDialogs>(QApplication::activeWindow());
        wrapper_ = std::make_unique<efiling::QsTarvoCert>(efiling::EfilingSettings::load(), dialogs_.get());
        return *wrapper_;
    }

    std::unique_ptr<CertificateDialogs> dialogs_;
    std::unique_ptr<efiling::QsTarvoCert> wrapper_;
};

} // namespace

std::unique_ptr<SigningCertificates> shownSigningCertificates()
{
    return std::make_unique<WrappedCertificates>();
}

} // namespace tarvo::app
