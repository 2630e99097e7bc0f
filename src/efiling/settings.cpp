// Reading and checking the e-filing options.
#include "efiling/settings.h"

#include "core/error.h"
#include "core/options.h"

#include <QHostAddress>

namespace tarvo::efiling {
namespace {

// Built at the first use and then shared by reading and saving, so both work on the same group of
// options.
const Options& options()
{
    static const Options main("mainform");
    return main;
}

QString option(const char* name)
{
    return options().get(QString("Efiling\\") + name);
}

} // namespace

EfilingSettings EfilingSettings::load()
{
    EfilingSettings settings;
    if (const QString value = option("ProductionAddress"); !value.isEmpty())
        settings.productionAddress = value;
    if (const QString value = option("TestAddress"); !value.isEmpty())
        settings.testAddress = value;
    // Empty parts are skipped, so an unset option gives an empty list.
    settings.pkcs11Modules = option("Pkcs11Modules").split('|', Qt::SkipEmptyParts);
    settings.pkcs12Files = option("Pkcs12Files").split('|', Qt::SkipEmptyParts);
    settings.pkcs12Certificates = option("Pkcs12Certificates").split('|', Qt::SkipEmptyParts);
    // A file and its certificate belong together by position. With two files and one certificate
    // there is no telling which file lacks its own, so both lists are dropped.
    if (settings.pkcs12Certificates.size() != settings.pkcs12Files.size()) {
        settings.pkcs12Files.clear();
        settings.pkcs12Certificates.clear();
    }
    settings.trustedIssuers = option("TrustedIssuers");
    // Text that is not a number converts to 0, so it keeps the default of 60 seconds just as zero
    // and negative values do.
    if (const int seconds = option("TimeoutSeconds").toInt(); seconds > 0)
        settings.timeoutSeconds = seconds;
    return settings;
}

// Both lists are written in the same order; an entry added to only one of them would make load()
// drop both.
void EfilingSettings::savePkcs12Files() const
{
    options().set("Efiling\\Pkcs12Files", pkcs12Files.join('|'));
    options().set("Efiling\\Pkcs12Certificates", pkcs12Certificates.join('|'));
}

QUrl EfilingSettings::gateAddress(QChar gate) const
{
    if (gate != 'P' && gate != 'T')
        throw Error("niewłaściwy typ bramki");
    const QUrl url(gate == 'P' ? productionAddress : testAddress, QUrl::StrictMode);
    const QString host = url.host();
    const bool loopback = host == "localhost" || QHostAddress(host).isLoopback();
    if (!url.isValid() || host.isEmpty() || !(url.scheme() == "https" || (url.scheme() == "http" && loopback)))
        throw Error("Connect(): Niedozwolony adres bramki: " + url.toString()
            + " (dozwolony jest adres https, a http tylko na tym komputerze).");
    return url;
}

} // namespace tarvo::efiling
