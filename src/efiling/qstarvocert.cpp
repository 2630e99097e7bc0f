// The certificate wrapper over the certificate store.
#include "efiling/qstarvocert.h"

#include "core/clock.h"

namespace tarvo::efiling {

// Answers questions about one current certificate, held in current_ between calls. A call with a
// thumbprint looks it up in the store and makes it current; a call without one uses what an
// earlier lookup, choice or loadCertificate left, and raises when there is nothing. The dialogs
// are a borrowed pointer that may be null, in which case choosing and showing raise.
QsTarvoCert::QsTarvoCert(EfilingSettings settings, CertificateDialogs* dialogs)
    : store_(std::move(settings))
    , dialogs_(dialogs)
{
}

QList<CertificateEntry> QsTarvoCert::certificates(bool qualifiedOnly)
{
    return store_.certificates(qualifiedOnly);
}

QString QsTarvoCert::choose(bool qualifiedOnly)
{
    if (!dialogs_)
        throw Error("SelectCertificate(): Wybór certyfikatu nie jest tu dostępny.");
    const QString chosen = dialogs_->choose(certificates(qualifiedOnly));
    // A cancelled choice returns an empty thumbprint and leaves the previous certificate current.
    if (!chosen.isEmpty())
        findIfGiven(chosen);
    return chosen;
}

QString QsTarvoCert::selectCertificate()
{
    return choose(false);
}

QString QsTarvoCert::selectQualifiedCertificate()
{
    return choose(true);
}

void QsTarvoCert::findIfGiven(const QString& thumbprint)
{
    // The lookup finishes before the assignment, so if it raises, the earlier certificate stays
    // current.
    if (!thumbprint.isEmpty())
        current_ = store_.find(thumbprint).certificate;
}

// The reference points into current_, so it holds only until the next lookup or loadCertificate.
const Certificate& QsTarvoCert::currentOrRaise(const char* operation) const
{
    if (!current_)
        throw Error(QString("%1(): Nie wskazano certyfikatu.").arg(operation));
    return *current_;
}

void QsTarvoCert::displayCertificate(const QString& thumbprint)
{
    findIfGiven(thumbprint);
    const Certificate& certificate = currentOrRaise("DisplayCertificate");
    if (!dialogs_)
        throw Error("DisplayCertificate(): Wyświetlanie certyfikatu nie jest tu dostępne.");
    dialogs_->show(certificate);
}

QString QsTarvoCert::getCertificateSubject(const QString& thumbprint)
{
    findIfGiven(thumbprint);
    return currentOrRaise("GetCertificateSubject").subject();
}

QString QsTarvoCert::getCertificateSummary(const QString& thumbprint)
{
    findIfGiven(thumbprint);
    return currentOrRaise("GetCertificateSummary").summary();
}

QString QsTarvoCert::getCertificateSubjectName(const QString& thumbprint)
{
    findIfGiven(thumbprint);
    return currentOrRaise("GetCertificateSubjectCName").commonName();
}

QString QsTarvoCert::validateCertificate(const QString& thumbprint, const QDateTime& moment)
{
    findIfGiven(thumbprint);
    // An invalid moment, which is the default argument, means the present time; an empty reason
    // means that no problem was found.
    QString reason = currentOrRaise("VerifyCertificate").problemAt(moment.isValid() ? moment : now());
    if (reason.isEmpty())
        return "Ok";
    reason.replace("..", "");
    return reason;
}

void QsTarvoCert::loadCertificate(const std::optional<Certificate>& certificate)
{
    // An empty optional clears the current certificate, after which calls without a thumbprint
    // raise.
    current_ = certificate;
}

} // namespace tarvo::efiling
