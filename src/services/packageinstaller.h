// What the updater needs of the system's package installer, so that a system without one can say so.
#pragma once

#include <QString>

#include <memory>

namespace tarvo::services {

/// The Windows Installer operations that update packages and the update tool are installed with.
class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;

    /// Logs the next installation into the file, with the installer's log mode letters.
    virtual void enableLog(const QString& mode, const QString& logFile) = 0;
    /// Installs a product package (".msi").
    virtual void installProduct(const QString& package) = 0;
    /// Applies a patch package (".msp") to the installed products it names.
    virtual void applyPatch(const QString& patch, const QString& commandLine) = 0;
    /// The installed version of the product, or empty text when it is not installed or cannot be asked.
    virtual QString productVersion(const QString& productCode) = 0;
};

/// The installer of this system. Where there is no Windows Installer it knows no product and raises for every
/// installation with "Instalator Windows nie jest dostępny w tym systemie: pakietu nie można zainstalować.".
std::unique_ptr<PackageInstaller> systemInstaller();

} // namespace tarvo::services
