// The windows' side of certificates and PINs: the choice among signing certificates, a certificate's details and
// the question for a PIN or pass phrase, each a small dialog shown through the modal seam.
#pragma once

#include "efiling/qstarvocert.h"
#include "efiling/signer.h"

#include <QWidget>

namespace tarvo::app {

class CertificateDialogs : public efiling::CertificateDialogs, public efiling::PinSource {
public:
    explicit CertificateDialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }

    QString choose(const QList<efiling::CertificateEntry>& offered) override;
    void show(const efiling::Certificate& certificate) override;
    std::optional<QString> pin(const efiling::PinRequest& request) override;

private:
    QWidget* parent_;
};

} // namespace tarvo::app
