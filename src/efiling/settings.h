// The options of the e-filing room: gateway addresses, card drivers, key files, trusted issuers and time-outs.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tarvo::efiling {

inline constexpr const char* productionGateway = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
inline constexpr const char* testGateway = "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty";

struct EfilingSettings {
    /// The gateway's addresses for the gates P and T.
    QString productionAddress = productionGateway;
    QString testAddress = testGateway;
    /// PKCS#11 module files; with none, those registered with p11-kit.
    QStringList pkcs11Modules;
    /// Registered PKCS#12 files, each with its certificate in Base64, so that listing them needs no pass phrase.
    QStringList pkcs12Files;
    QStringList pkcs12Certificates;
    /// A PEM file of further issuers that verification trusts beside those of the system.
    QString trustedIssuers;
    int timeoutSeconds = 60;

    /// The options "Efiling\…" of the main window; an option that is not set keeps its default.
    static EfilingSettings load();
    /// Keeps the registered key files.
    void savePkcs12Files() const;

    /// The address of gate P or T; raises "niewłaściwy typ bramki" for another letter and refuses an address that
    /// is neither HTTPS nor plain HTTP on this computer.
    QUrl gateAddress(QChar gate) const;
};

} // namespace tarvo::efiling
